// Native objects that receive menu actions in tests: they answer every action they are given,
// record each one with its sender's tag, and validate or answer check-mark queries as told.
#pragma once

#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/objc/Message.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace menu_testing {

struct Sent {
  std::string selector;
  std::int64_t tag;
  bool operator==(const Sent&) const = default;
};

struct Validation {
  bool validateMenuItem = false;    // implements validateMenuItem:
  bool validateUserInterface = false;  // implements validateUserInterfaceItem:
  bool queries = false;             // implements the check-mark queries
  bool undoManager = false;         // implements undoManager
};

// What the responders answer and what they saw; reset by each Stage.
struct Answers {
  bool menuItemValid = true;
  bool userInterfaceValid = true;
  bool query = true;
  id undoManager = nullptr;
  std::vector<Sent> sent;
  std::vector<std::int64_t> validatedTags;
};
Answers& answers();

// An instance of a class that answers `actions` and `queries` and has the given validation.
id makeResponder(const std::vector<std::string>& actions, const std::vector<std::string>& queries,
                 const Validation& validation);
// An undo manager whose canRedo answers `canRedo`.
id makeUndoManager(bool canRedo);

// An application whose menu bar holds one "Edit" menu; `responder` becomes the application's
// delegate, the last object the responder chain offers an action to.
class Stage {
 public:
  Stage();
  ~Stage();
  void delegate(id responder);
  MenuItem& edit() { return *edit_; }
  std::shared_ptr<MenuItem> bar() { return bar_; }
  // The native item of the Edit menu titled `title`; nil for none.
  id nativeItem(const std::string& title);

 private:
  Application app_;
  std::shared_ptr<MenuItem> bar_;
  std::shared_ptr<MenuItem> edit_;
};

std::string actionOf(id nativeItem);

}  // namespace menu_testing
