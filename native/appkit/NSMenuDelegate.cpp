// The delegate object of a menu made by NSMenu: its class, made once at run time, and the dispatch
// of its menu-delegate messages to the wrapper that owns the receiving object.
#include "native/appkit/NSMenu.h"

#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/Wrapping.h"
#include "native/core/MakeDelegateClass.h"
#include "platform/objc/CallbackGuard.h"

#include <cstdint>
#include <utility>

namespace Cocoa {

namespace {

// Runs `body` with the living wrapper of the delegate's menu and the menu the message is about;
// `fallback` without one, or when the body fails.
template <class R, class Body>
R dispatch(::id delegate, ::id menu, R fallback, Body&& body) {
  // The native menu calls in here, so a C++ exception must not run out through its frames. The
  // guard turns a failure in the lookup, the wrapping or the handler into `fallback`, which is why
  // each callback below picks a fallback that reads as "nothing to do".
  return objc::guard(fallback, [&]() -> R {
    auto owner = ObjectMap<NSMenu>::Find(delegate);
    if (owner == nullptr || owner->Id() == nullptr) return fallback;
    // The handler gets two menus: `owner`, whose events are raised, and a wrapper for the menu
    // named in the message.
    return body(*owner, wrapAlways<NSMenu>(menu));
  });
}

}  // namespace

Class NSMenu::DelegateClassID() {
  // The static keeps the first result for the life of the process, a null class included, so a
  // failed attempt is not repeated.
  static const Class made = MakeDelegateClass("durirezuNSMenuItem", "NSObject");
  return made;
}

Class NSMenu::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  // The encodings must match the C++ signatures: in "C@:@@^@^:" the C is the unsigned char result,
  // @: the receiver and selector, @@ the menu and event, ^@ and ^: the out pointers for target and
  // action. "q" is the 64-bit count.
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"menuHasKeyEquivalent:forEvent:target:action:",
        objc::implementation(delegate_menuHasKeyEquivalentForEventTargetAction), "C@:@@^@^:"},
       {"menu:willHighlightItem:", objc::implementation(delegate_menuWillHighlightItem), "v@:@@"},
       {"menuWillOpen:", objc::implementation(delegate_menuWillOpen), "v@:@"},
       {"menuDidClose:", objc::implementation(delegate_menuDidClose), "v@:@"},
       {"numberOfItemsInMenu:", objc::implementation(delegate_numberOfItemsInMenu), "q@:@"},
       {"menuNeedsUpdate:", objc::implementation(delegate_menuNeedsUpdate), "v@:@"}});
}

// Needs a wrapper already held by a shared_ptr, since shared_from_this fails otherwise; so it
// cannot run from a constructor.
void NSMenu::attachDelegate() {
  delegate_ = objc::send<::id, "new">(DelegateClassID());
  if (delegate_ == nullptr) return;
  objc::send<void, "setDelegate:">(Id(), delegate_);
  CocoaDelegateMap::Add(delegate_, std::static_pointer_cast<NSMenu>(shared_from_this()));
}

void NSMenu::detachDelegate() {
  if (delegate_ == nullptr) return;
  // A delegate installed later through MenuDelegate is left alone. Ours is uninstalled before the
  // release because a menu does not retain its delegate and would keep a dangling pointer.
  if (GetDelegate() == delegate_) objc::send<void, "setDelegate:">(Id(), static_cast<::id>(nullptr));
  CocoaDelegateMap::Remove(delegate_);
  // The field is emptied as the object is released, so a second call returns at the first check.
  objc::send<void, "release">(std::exchange(delegate_, nullptr));
}

::id NSMenu::GetDelegate() const { return objc::send<::id, "delegate">(Id()); }

unsigned char NSMenu::delegate_menuHasKeyEquivalentForEventTargetAction(::id delegate, SEL, ::id menu, ::id event, ::id* target,
                                                 SEL* action) {
  return dispatch<unsigned char>(delegate, menu, 0, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    return owner.HandleHasKeyEquivalentForEventTargetAction(about, wrapAlways<NSEvent>(event), target, action) ? 1
                                                                                                              : 0;
  });
}

void NSMenu::delegate_menuWillHighlightItem(::id delegate, SEL, ::id menu, ::id item) {
  // dispatch has to return a value, so the void callbacks use a bool that nobody reads.
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleWillHighlightItem(about, wrapAlways<NSMenuItem>(item));
    return true;
  });
}

void NSMenu::delegate_menuWillOpen(::id delegate, SEL, ::id menu) {
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleWillOpen(about);
    return true;
  });
}

void NSMenu::delegate_menuDidClose(::id delegate, SEL, ::id menu) {
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleDidClose(about);
    return true;
  });
}

std::int64_t NSMenu::delegate_numberOfItemsInMenu(::id delegate, SEL, ::id menu) {
  // The fallback is -1 and not 0, because 0 would announce an empty menu while a negative count
  // leaves the items as they are.
  return dispatch<std::int64_t>(delegate, menu, -1, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    return owner.HandleNumberOfItemsInMenu(about);
  });
}

void NSMenu::delegate_menuNeedsUpdate(::id delegate, SEL, ::id menu) {
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleNeedsUpdate(about);
    return true;
  });
}

}  // namespace Cocoa
