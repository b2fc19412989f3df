// The search field's delegate object: its class, made once at run time, and the dispatch of its
// messages to the wrapper that owns the receiving object.
#include "native/appkit/NSSearchField.h"

#include "native/appkit/NSMenuItem.h"
#include "native/text/NSText.h"
#include "native/appkit/Wrapping.h"
#include "native/core/MakeDelegateClass.h"
#include "native/services/NSNotification.h"
#include "platform/objc/CallbackGuard.h"

#include <string_view>

namespace Cocoa {

// The attempt is recorded before the class is made, so if making it throws, the exception reaches
// only the first caller. Later calls return the null class without trying again, and SetDelegate
// then gets nil from alloc and leaves the field without a delegate.
Class NSSearchField::DelegateClassID() {
  static bool tried = false;
  static Class made = nullptr;
  if (!tried) {
    tried = true;
    made = MakeDelegateClass("durirezuNSSearchFieldDelegate", "NSObject");
  }
  return made;
}

// Each entry pairs a selector with its function and its type encoding, which must match the
// function's signature. In "C@:@@:" the result is an unsigned char, followed by the receiver, the
// selector, two objects and a second selector; "v" marks a method without a result.
Class NSSearchField::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"menuAction:", objc::implementation(DispatchMenuAction), "v@:@"},
       {"controlTextDidEndEditing:", objc::implementation(DispatchcontrolTextDidEndEditing), "v@:@"},
       {"control:textShouldEndEditing:", objc::implementation(DispatchcontrolTextShouldEndEditing), "C@:@@"},
       {"controlTextDidChange:", objc::implementation(DispatchcontrolTextDidChange), "v@:@"},
       {"control:textShouldBeginEditing:", objc::implementation(DispatchcontrolTextShouldBeginEditing), "C@:@@"},
       {"controlTextDidBeginEditing:", objc::implementation(DispatchcontrolTextDidBeginEditing), "v@:@"},
       {"control:textView:doCommandBySelector:", objc::implementation(DispatchcontrolDoCommandBySelector),
        "C@:@@:"}});
}

// The native field does not retain its delegate, so the reference made by alloc and init is kept
// in delegate_ until removeDelegate. The map entry is what leads a callback from the native object
// back to this wrapper.
void NSSearchField::SetDelegate() {
  delegate_ = objc::send<::id, "init">(objc::send<::id, "alloc">(DelegateClassID()));
  if (delegate_ == nullptr) return;
  objc::send<void, "setDelegate:">(id(), delegate_);
  CocoaDelegateMap::Add(delegate_, std::static_pointer_cast<NSSearchField>(weak_from_this().lock()));
}

// Undoes SetDelegate in an order that leaves no route to the object before it is released: first
// the field, then the menu items, then the map. Repeated calls do nothing.
void NSSearchField::removeDelegate() {
  if (delegate_ == nullptr) return;
  // Cleared only while it is still this object, so a delegate installed by someone else stays in
  // place.
  if (objc::send<::id, "delegate">(id()) == delegate_) objc::send<void, "setDelegate:">(id(), static_cast<::id>(nullptr));
  // No item of the template menu (nor the menu the field builds from it) may lead to the delegate.
  if (::id menu = searchMenuTemplate()) {
    ::id items = objc::send<::id, "itemArray">(menu);
    const auto count = objc::send<std::uint64_t, "count">(items);
    for (std::uint64_t i = 0; i < count; ++i) {
      ::id item = objc::send<::id, "objectAtIndex:">(items, i);
      // Menu items do not retain their target, so one left by AddMenuItem would point at a
      // released object.
      if (objc::send<::id, "target">(item) == delegate_) objc::send<void, "setTarget:">(item, static_cast<::id>(nullptr));
    }
    // Setting the same template again makes the field take up the items with their targets
    // cleared.
    setSearchMenuTemplate(menu);
  }
  CocoaDelegateMap::Remove(delegate_);
  // The member is null before the release is sent, so a later close or the destructor finds
  // nothing to release twice.
  objc::send<void, "release">(std::exchange(delegate_, nullptr));
}

::id NSSearchField::GetDelegate() const { return objc::send<::id, "delegate">(id()); }

std::shared_ptr<NSSearchField> NSSearchField::FindObjectByID(::id delegate) { return CocoaDelegateMap::Find(delegate); }

void NSSearchField::DispatchMenuAction(::id delegate, SEL, ::id sender) {
  objc::guard([&] {
    // The shared pointer keeps the wrapper alive while its handler runs, even if the handler drops
    // the last other reference. Without a wrapper or a handler the choice is ignored.
    auto owner = FindObjectByID(delegate);
    if (owner != nullptr && owner->MenuAction) owner->MenuAction(wrapAlways<NSMenuItem>(sender));
  });
}

// The pointer to member selects which event to raise, so the three notification callbacks share
// one lookup and one guard.
void NSSearchField::raiseNotified(::id delegate, NotifiedEvent NSSearchField::*event, ::id notification) {
  objc::guard([&] {
    auto owner = FindObjectByID(delegate);
    if (owner != nullptr && (*owner).*event) ((*owner).*event)(wrapAlways<NSNotification>(notification));
  });
}

void NSSearchField::DispatchcontrolTextDidEndEditing(::id delegate, SEL, ::id notification) {
  raiseNotified(delegate, &NSSearchField::EditEnded, notification);
}

void NSSearchField::DispatchcontrolTextDidChange(::id delegate, SEL, ::id notification) {
  raiseNotified(delegate, &NSSearchField::TextChanged, notification);
}

void NSSearchField::DispatchcontrolTextDidBeginEditing(::id delegate, SEL, ::id notification) {
  raiseNotified(delegate, &NSSearchField::EditStarted, notification);
}

// Both should-methods answer YES ("no objection") without a live wrapper or handler, and when the
// handler fails.
unsigned char NSSearchField::DispatchcontrolTextShouldEndEditing(::id delegate, SEL, ::id, ::id fieldEditor) {
  return objc::guard<unsigned char>(YES, [&]() -> unsigned char {
    auto owner = FindObjectByID(delegate);
    // The conditional covers the whole chain of conditions: only a handler that answers True gives
    // NO, which keeps the field editing.
    return owner != nullptr && owner->EditCancel && owner->EditCancel(wrapAlways<NSText>(fieldEditor)) ? NO : YES;
  });
}

unsigned char NSSearchField::DispatchcontrolTextShouldBeginEditing(::id delegate, SEL, ::id, ::id fieldEditor) {
  return objc::guard<unsigned char>(YES, [&]() -> unsigned char {
    auto owner = FindObjectByID(delegate);
    // The answer is inverted here too: True from EditPrevent becomes NO, and editing does not
    // begin.
    return owner != nullptr && owner->EditPrevent && owner->EditPrevent(wrapAlways<NSText>(fieldEditor)) ? NO : YES;
  });
}

// Tab and Shift-Tab are handled (YES) once the focus has been given to a control, so that the
// platform does not move it a second time along its own key-view loop.
unsigned char NSSearchField::DispatchcontrolDoCommandBySelector(::id delegate, SEL, ::id, ::id, SEL command) {
  return objc::guard<unsigned char>(NO, [&]() -> unsigned char {
    auto owner = FindObjectByID(delegate);
    if (owner == nullptr || command == nullptr) return NO;
    const std::string_view name = sel_getName(command);
    // NO is also the answer when no stop in the tab order has this field's TabIndex, which leaves
    // the key to the platform.
    if (name == "insertTab:") return owner->InsertTab() ? YES : NO;
    if (name == "insertBacktab:") return owner->InsertBackTab() ? YES : NO;
    // Other commands, such as those of Return or the arrow keys, keep their native behaviour.
    return NO;
  });
}

}  // namespace Cocoa
