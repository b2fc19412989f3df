/*
 * Builds Objective-C classes at run time whose methods are the plain functions here. These share
 * one Answers object: a test writes the replies into it and reads back what was sent and
 * validated. A method is added only when asked for, so code that checks whether a receiver
 * responds sees the difference.
 */
#include "tests/native/menuitems/FakeResponder.h"

#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

namespace menu_testing {

namespace {

// Serves all actions: the selector it was called with tells which one was sent.
void performed(id, SEL action, id sender) {
  answers().sent.push_back({sel_getName(action), objc::send<long, "tag">(sender)});
}
BOOL query(id, SEL) { return answers().query; }
BOOL validateMenuItem(id, SEL, id item) {
  answers().validatedTags.push_back(objc::send<long, "tag">(item));
  return answers().menuItemValid;
}
BOOL validateUserInterface(id, SEL, id) { return answers().userInterfaceValid; }
id undoManager(id, SEL) { return answers().undoManager; }
BOOL canRedoYes(id, SEL) { return 1; }
BOOL canRedoNo(id, SEL) { return 0; }

// Class names must be unique in the runtime, so both makers draw from this counter:
// GRFakeResponder1, then GRFakeUndoManager2.
int classCount = 0;

}  // namespace

Answers& answers() {
  static Answers state;
  return state;
}

id makeResponder(const std::vector<std::string>& actions, const std::vector<std::string>& queries,
                 const Validation& validation) {
  objc::ClassBuilder builder("GRFakeResponder" + std::to_string(++classCount), "NSObject");
  for (const auto& action : actions)
    if (!action.empty()) builder.method(action, objc::implementation(performed), "v@:@");
  if (validation.queries)
    for (const auto& name : queries)
      if (!name.empty()) builder.method(name, objc::implementation(query), "C@:");
  if (validation.validateMenuItem) builder.method("validateMenuItem:", objc::implementation(validateMenuItem), "C@:@");
  if (validation.validateUserInterface)
    builder.method("validateUserInterfaceItem:", objc::implementation(validateUserInterface), "C@:@");
  if (validation.undoManager) builder.method("undoManager", objc::implementation(undoManager), "@@:");
  // Returned autoreleased: the caller does not release it.
  return objc::send<id, "autorelease">(objc::send<id, "new">(builder.registerClass()));
}

id makeUndoManager(bool canRedo) {
  objc::ClassBuilder builder("GRFakeUndoManager" + std::to_string(++classCount), "NSObject");
  builder.method("canRedo", objc::implementation(canRedo ? canRedoYes : canRedoNo), "C@:");
  return objc::send<id, "autorelease">(objc::send<id, "new">(builder.registerClass()));
}

Stage::Stage() : bar_(std::make_shared<MenuItem>()), edit_(std::make_shared<MenuItem>("Edit")) {
  // Resets in place, so tests set their answers after creating the Stage.
  answers() = {};
  bar_->Append(edit_);
  app_.MenuBar(bar_);
}

// Leaves the application without this test's responder.
Stage::~Stage() { delegate(nullptr); }

void Stage::delegate(id responder) { objc::send<void, "setDelegate:">(app_.Handle(), responder); }

id Stage::nativeItem(const std::string& title) {
  return objc::send<id, "itemWithTitle:">(edit_->SubmenuHandle(), objc::string(title));
}

std::string actionOf(id nativeItem) {
  SEL action = objc::send<SEL, "action">(nativeItem);
  return action == nullptr ? "" : sel_getName(action);
}

}  // namespace menu_testing
