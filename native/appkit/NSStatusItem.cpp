/*
 * Wraps a status bar item and routes the choices made in its menu to a C++ handler. Make stores
 * the handler and creates a native target object, which CocoaTargetMap ties back to the wrapper.
 * Assigning a menu points its items at that target, so a choice arrives in DispatchMenuAction,
 * which finds the owner by the target and calls its handler with the chosen item. The destructor
 * takes this apart in order: map entry, menu items, then the target itself.
 */
#include "native/appkit/NSStatusItem.h"

#include "native/text/NSAttributedString.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSView.h"
#include "native/appkit/Wrapping.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/durirezuException.h"
#include "native/graphics/NSImage.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"

#include <vector>

namespace Cocoa {

Class NSStatusItem::TargetClassID() {
  // The static is filled once and shared by the wrappers. A nil from MakeTargetClass is kept as
  // well, so a failed creation is not tried again.
  static const Class made = MakeTargetClass("durirezuNSStatusItemTarget", "NSObject");
  return made;
}

Class NSStatusItem::MakeTargetClass(const std::string& className, const std::string& superclassName) {
  try {
    // The encodings must match the C++ signatures: "v@:@" returns nothing and takes self, the
    // selector and one object, while "C@:@" does the same but returns an unsigned char.
    return MakeDelegateClass(className, superclassName,
                             {{"menuAction:", objc::implementation(DispatchMenuAction), "v@:@"},
                              {"validateMenuItem:", objc::implementation(DispatchValidateMenu), "C@:@"}});
  } catch (const durirezuException&) {
    return nullptr;
  }
}

// SetTarget calls shared_from_this, which needs a shared_ptr that already owns the object. That is
// why the target is set up here after make_shared and not in a constructor.
std::shared_ptr<NSStatusItem> NSStatusItem::Make(::id reference, ActionDelegate handler, bool hasOwnership) {
  auto made = std::make_shared<NSStatusItem>(reference, hasOwnership);
  made->_menuActionHandler = std::move(handler);
  made->SetTarget();
  return made;
}

void NSStatusItem::SetTarget() {
  target_ = objc::send<::id, "new">(TargetClassID());
  // Without a target class there is no target object, and a nil key must not enter the map.
  if (target_ != nullptr) CocoaTargetMap::Add(target_, std::static_pointer_cast<NSStatusItem>(shared_from_this()));
}

// A wrapper without a target never wired a menu to itself, so it leaves early and touches nothing.
NSStatusItem::~NSStatusItem() {
  if (target_ == nullptr) return;
  // The entry goes before the menu is cleaned, so an action arriving from here on no longer finds
  // this wrapper.
  CocoaTargetMap::Remove(target_);
  // A wrapper may hold an object that is no status item; a destructor must not raise.
  if (objc::responds(Id(), objc::sel<"menu">()))
    walk(Menu(), [this](NSMenuItem& item) {
      // The comparison spares items that have since been given another target, for instance by a
      // second wrapper.
      if (item.Target() == target_) item.Target(nullptr);
    });
  // Menu items do not retain their target, so the release has to come after the attached menu's
  // items have let go of it.
  objc::send<void, "release">(target_);
}

template <class Visit>
void NSStatusItem::walk(const std::shared_ptr<NSMenu>& menu, Visit&& visit) {
  if (menu == nullptr) return;
  // The loop goes by index because push_back may move the vector's storage and would invalidate
  // iterators. For a menu with A and B, where A has a submenu holding A1, the visits run A, B, A1.
  std::vector<std::shared_ptr<NSMenu>> queue{menu};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& item : queue[next]->Items()) {
      visit(*item);
      if (auto submenu = item->Submenu()) queue.push_back(std::move(submenu));
    }
  }
}

// Wiring happens once, at assignment, and replaces whatever target and action the items had. Items
// added to the tree later are not wired until the menu is assigned again. A wrapper around nil
// detaches just as nullptr does.
void NSStatusItem::Menu(const std::shared_ptr<NSMenu>& value) {
  if (value == nullptr || value->Id() == nullptr) {
    objc::send<void, "setMenu:">(Id(), static_cast<::id>(nullptr));
    return;
  }
  walk(value, [this](NSMenuItem& item) {
    item.Target(target_);
    item.Action("menuAction:");
  });
  objc::send<void, "setMenu:">(Id(), value->Id());
}

std::shared_ptr<NSMenu> NSStatusItem::Menu() const { return wrapOrNil<NSMenu>(objc::send<::id, "menu">(Id())); }

void NSStatusItem::DispatchMenuAction(::id target, SEL, ::id sender) {
  objc::guard([&] {
    auto owner = CocoaTargetMap::Find(target);
    if (owner == nullptr || owner->Id() == nullptr || !owner->_menuActionHandler) return;
    // The handler is copied because ActionHandler returns a reference to the member. If the
    // handler assigns a new one while it runs, the copy being executed stays intact.
    auto handler = owner->ActionHandler();
    handler(wrapOrNil<NSMenuItem>(sender));
  });
}

// Menus that enable their items automatically ask the target about each item. Answering with the
// item's own Enabled state keeps what the program set; a nil item counts as disabled.
unsigned char NSStatusItem::DispatchValidateMenu(::id, SEL, ::id item) {
  return objc::guard<unsigned char>(0, [&]() -> unsigned char {
    return item != nullptr && NSMenuItem(item, false).Enabled() ? 1 : 0;
  });
}

void NSStatusItem::DrawStatusBarBackground(NSRect rect, bool highlight) {
  objc::send<void, "drawStatusBarBackgroundInRect:withHighlight:">(Id(), rect, static_cast<BOOL>(highlight));
}

void NSStatusItem::PopUpStatusItemMenu(const std::shared_ptr<NSMenu>& menu) {
  objc::send<void, "popUpStatusItemMenu:">(Id(), idOf(menu));
}

std::int64_t NSStatusItem::SendActionOn(std::int64_t mask) {
  return objc::send<std::int64_t, "sendActionOn:">(Id(), mask);
}

std::shared_ptr<NSStatusBar> NSStatusItem::StatusBar() const {
  return wrapOrNil<NSStatusBar>(objc::send<::id, "statusBar">(Id()));
}

SEL NSStatusItem::Action() const { return objc::send<SEL, "action">(Id()); }
void NSStatusItem::Action(SEL value) { objc::send<void, "setAction:">(Id(), value); }

std::shared_ptr<NSAttributedString> NSStatusItem::AttributedTitle() const {
  return wrapAlways<NSAttributedString>(objc::send<::id, "attributedTitle">(Id()));
}
void NSStatusItem::AttributedTitle(const std::shared_ptr<NSAttributedString>& value) {
  objc::send<void, "setAttributedTitle:">(Id(), requiredIdOf(value, "AttributedTitle"));
}

SEL NSStatusItem::DoubleAction() const { return objc::send<SEL, "doubleAction">(Id()); }
void NSStatusItem::DoubleAction(SEL value) { objc::send<void, "setDoubleAction:">(Id(), value); }

bool NSStatusItem::Enabled() const { return objc::send<BOOL, "isEnabled">(Id()) != 0; }
void NSStatusItem::Enabled(bool value) { objc::send<void, "setEnabled:">(Id(), static_cast<BOOL>(value)); }

std::shared_ptr<NSImage> NSStatusItem::AlternateImage() const {
  return wrapOrNil<NSImage>(objc::send<::id, "alternateImage">(Id()));
}
void NSStatusItem::AlternateImage(const std::shared_ptr<NSImage>& value) {
  objc::send<void, "setAlternateImage:">(Id(), idOf(value));
}
void NSStatusItem::NeedsAttention(bool value) {
  // Sending a selector the object does not implement would raise, so for such a status item the
  // call has no effect.
  if (objc::responds(Id(), objc::sel<"setNeedsAttention:">()))
    objc::send<void, "setNeedsAttention:">(Id(), static_cast<BOOL>(value));
}
std::shared_ptr<NSImage> NSStatusItem::Image() const { return wrapOrNil<NSImage>(objc::send<::id, "image">(Id())); }
void NSStatusItem::Image(const std::shared_ptr<NSImage>& value) { objc::send<void, "setImage:">(Id(), idOf(value)); }
bool NSStatusItem::HighlightMode() const { return objc::send<BOOL, "highlightMode">(Id()) != 0; }
void NSStatusItem::HighlightMode(bool value) {
  objc::send<void, "setHighlightMode:">(Id(), static_cast<BOOL>(value));
}

double NSStatusItem::Length() const { return objc::send<double, "length">(Id()); }
void NSStatusItem::Length(double value) { objc::send<void, "setLength:">(Id(), value); }

::id NSStatusItem::Target() const { return objc::send<::id, "target">(Id()); }
void NSStatusItem::Target(::id value) { objc::send<void, "setTarget:">(Id(), value); }

std::string NSStatusItem::Title() const { return objc::text(objc::send<::id, "title">(Id())); }
void NSStatusItem::Title(const std::string& value) { objc::send<void, "setTitle:">(Id(), objc::string(value)); }

std::string NSStatusItem::ToolTip() const { return objc::text(objc::send<::id, "toolTip">(Id())); }
void NSStatusItem::ToolTip(const std::string& value) {
  objc::send<void, "setToolTip:">(Id(), objc::string(value));
}

std::shared_ptr<NSView> NSStatusItem::View() const { return wrapOrNil<NSView>(objc::send<::id, "view">(Id())); }
void NSStatusItem::View(const std::shared_ptr<NSView>& value) { objc::send<void, "setView:">(Id(), idOf(value)); }

}  // namespace Cocoa
