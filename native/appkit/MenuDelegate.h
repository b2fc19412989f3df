// The native delegate object of a menu made by NSMenu: an instance of a class made at run time whose
// menu-delegate messages find their menu wrapper again and raise its events.
#pragma once

#include "platform/objc/Message.h"

#include <cstdint>

namespace Cocoa {

class NSMenu;

class MenuDelegate {
 public:
  // A new delegate object (owned by the caller) installed in the menu and leading back to it; nil
  // when the object cannot be made. Raises durirezuException when the class cannot be made.
  static ::id Attach(NSMenu& menu);
  // Forgets and releases a delegate object made by Attach.
  static void Detach(::id delegate);

 private:
  static Class ClassID();
  static unsigned char menuHasKeyEquivalent(::id delegate, SEL, ::id menu, ::id event, ::id* target, SEL* action);
  static void menuWillHighlightItem(::id delegate, SEL, ::id menu, ::id item);
  static void menuWillOpen(::id delegate, SEL, ::id menu);
  static void menuDidClose(::id delegate, SEL, ::id menu);
  static std::int64_t numberOfItemsInMenu(::id delegate, SEL, ::id menu);
  static void menuNeedsUpdate(::id delegate, SEL, ::id menu);
};

}  // namespace Cocoa
