// A native toolbar item. Besides passing its attributes through, the wrapper keeps the enabled state
// the program gives it: the platform learns it only by asking the item's validator, which answers
// Enabled.
#pragma once

#include "native/core/MakeDelegateClass.h"
#include "native/core/NSObject.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {
class NSImage;
class NSMenuItem;
}  // namespace Cocoa

namespace CocoaToolbar {

// The handler of a toolbar and of its items: the identifier of the item used and the menu item the
// use came through (always nullptr from the toolbar's own classes).
using ActionDelegate = std::function<void(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item)>;

// Items that carry a handler. Every implementer is an NSToolbarItem.
class NSToolbarItemInterface {
 public:
  virtual ~NSToolbarItemInterface() = default;
  virtual ActionDelegate ActionHandler() const = 0;
  // Both implementers keep their first handler and ignore an empty one.
  virtual void ActionHandler(ActionDelegate value) = 0;
};

class NSToolbarItem : public Cocoa::NSObject {
 public:
  enum class NSToolbarItemVisibilityPriority : std::int64_t { Standard = 0, Low = -1000, High = 1000, User = 2000 };

  using Cocoa::NSObject::NSObject;
  // A new native item of that identifier, owned by the wrapper.
  explicit NSToolbarItem(const std::string& identifier);

  // The program's state of the item; assigning it (even to the same value) asks for validation.
  virtual bool Enabled() const { return mEnabled; }
  virtual void Enabled(bool value);
  // Always a wrapper, around nil for an item without image.
  virtual std::shared_ptr<Cocoa::NSImage> Image() const;
  // NilObjectException for nullptr; nothing is sent then.
  virtual void Image(const std::shared_ptr<Cocoa::NSImage>& image);
  // Whether an item of this identifier is among the visible items of the item's toolbar.
  virtual bool IsVisible() const;
  virtual std::string ItemLabel() const;
  virtual void ItemLabel(const std::string& value);
  // The native toolbar holding the item, not retained; nil for none.
  virtual ::id ItemToolbar() const;
  virtual void Validate();

  SEL Action() const;
  void Action(SEL value);
  bool Autovalidates() const;
  void Autovalidates(bool value);
  std::string ItemIdentifier() const;
  Cocoa::NSSize MaxSize() const;
  void MaxSize(Cocoa::NSSize value);
  // Pointers pass unretained both ways.
  ::id MenuFormRepresentation() const;
  void MenuFormRepresentation(::id value);
  Cocoa::NSSize MinSize() const;
  void MinSize(Cocoa::NSSize value);
  std::string PaletteLabel() const;
  void PaletteLabel(const std::string& value);
  std::int64_t Tag() const;
  void Tag(std::int64_t value);
  ::id Target() const;
  void Target(::id value);
  std::string ToolTip() const;
  void ToolTip(const std::string& value);
  ::id View() const;
  void View(::id value);
  NSToolbarItemVisibilityPriority VisibilityPriority() const;
  void VisibilityPriority(NSToolbarItemVisibilityPriority value);

 private:
  bool mEnabled = true;
};

// A run-time class for the native objects of an item class, or nil when it cannot be made; the
// failure is silent, and the items then go without.
Class makeItemClass(const std::string& className, const std::string& superclassName,
                    const std::vector<Cocoa::MethodDescription>& methods);

// Whether a wrapper is there and holds a native object.
inline bool isLive(const Cocoa::NSObject* wrapper) { return wrapper != nullptr && wrapper->Id() != nullptr; }

}  // namespace CocoaToolbar
