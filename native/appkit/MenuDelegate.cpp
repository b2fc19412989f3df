/*
 * Carries the messages a native menu sends its delegate to the C++ wrapper of that menu. Attach
 * makes the delegate object, installs it and enters it in the Delegates map; each callback then
 * goes through dispatch, which looks the wrapper up by the delegate, wraps the menu argument and
 * calls the matching handler. Detach takes the entry out and gives up the object.
 */
#include "native/appkit/MenuDelegate.h"

#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/Wrapping.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/ObjectMap.h"
#include "platform/objc/CallbackGuard.h"

#include <cstdint>

namespace Cocoa {

namespace {

using Delegates = ObjectMap<NSMenu>;

// Runs `body` with the living wrapper of the delegate's menu and the menu the message is about;
// `fallback` without one, or when the body fails.
template <class R, class Body>
R dispatch(::id delegate, ::id menu, R fallback, Body&& body) {
  // The callers are native frames, through which a C++ exception must not unwind; the guard turns
  // it into the fallback.
  return objc::guard(fallback, [&]() -> R {
    auto owner = Delegates::Find(delegate);
    if (owner == nullptr || owner->Id() == nullptr) return fallback;
    return body(*owner, wrapAlways<NSMenu>(menu));
  });
}

}  // namespace

Class MenuDelegate::ClassID() {
  // Made once, since the runtime takes a class name only once. The encodings must match the C++
  // signatures: the return type, then `@:` for receiver and selector, then the arguments, with
  // `^@` and `^:` for pointers to an object and a selector.
  static const Class made = MakeDelegateClass(
      "durirezuNSMenuItem", "NSObject",
      {{"menuHasKeyEquivalent:forEvent:target:action:", objc::implementation(menuHasKeyEquivalent), "C@:@@^@^:"},
       {"menu:willHighlightItem:", objc::implementation(menuWillHighlightItem), "v@:@@"},
       {"menuWillOpen:", objc::implementation(menuWillOpen), "v@:@"},
       {"menuDidClose:", objc::implementation(menuDidClose), "v@:@"},
       {"numberOfItemsInMenu:", objc::implementation(numberOfItemsInMenu), "q@:@"},
       {"menuNeedsUpdate:", objc::implementation(menuNeedsUpdate), "v@:@"}});
  return made;
}

::id MenuDelegate::Attach(NSMenu& menu) {
  ::id delegate = objc::send<::id, "new">(ClassID());
  if (delegate == nullptr) return nullptr;
  // AppKit does not retain a menu's delegate, so the reference from `new` keeps it alive until
  // Detach. A message sent during this call finds no map entry yet and gets its fallback.
  objc::send<void, "setDelegate:">(menu.Id(), delegate);
  Delegates::Add(delegate, std::static_pointer_cast<NSMenu>(menu.shared_from_this()));
  return delegate;
}

void MenuDelegate::Detach(::id delegate) {
  // The entry goes first, so that a message arriving during the release no longer leads to the
  // wrapper.
  Delegates::Remove(delegate);
  objc::send<void, "release">(delegate);
}

unsigned char MenuDelegate::menuHasKeyEquivalent(::id delegate, SEL, ::id menu, ::id event, ::id* target,
                                                 SEL* action) {
  return dispatch<unsigned char>(delegate, menu, 0, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    return owner.HandleHasKeyEquivalentForEventTargetAction(about, wrapAlways<NSEvent>(event), target, action) ? 1
                                                                                                              : 0;
  });
}

void MenuDelegate::menuWillHighlightItem(::id delegate, SEL, ::id menu, ::id item) {
  // dispatch needs a value to answer, so the void callbacks use a bool that nobody reads.
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleWillHighlightItem(about, wrapAlways<NSMenuItem>(item));
    return true;
  });
}

void MenuDelegate::menuWillOpen(::id delegate, SEL, ::id menu) {
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleWillOpen(about);
    return true;
  });
}

void MenuDelegate::menuDidClose(::id delegate, SEL, ::id menu) {
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleDidClose(about);
    return true;
  });
}

std::int64_t MenuDelegate::numberOfItemsInMenu(::id delegate, SEL, ::id menu) {
  // To AppKit a negative count means that the menu's items stay as they are, so a failed handler
  // does not empty the menu.
  return dispatch<std::int64_t>(delegate, menu, -1, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    return owner.HandleNumberOfItemsInMenu(about);
  });
}

void MenuDelegate::menuNeedsUpdate(::id delegate, SEL, ::id menu) {
  dispatch<bool>(delegate, menu, false, [&](NSMenu& owner, const std::shared_ptr<NSMenu>& about) {
    owner.HandleNeedsUpdate(about);
    return true;
  });
}

}  // namespace Cocoa
