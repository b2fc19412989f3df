/*
 * Builds native menu items and forwards their properties as Objective-C messages. Values are read
 * from the native object on each call and not cached here, so several wrappers of one item agree;
 * only the link to a framework item belongs to a single wrapper. Where the platform's items lack a
 * message for hiding, highlighting or finding the parent, the methods test for the selector and
 * fall back on HiddenMenuItems or on the item's menu. Setters for the submenu and the state images
 * refuse nullptr before anything is sent.
 */
#include "native/appkit/NSMenuItem.h"

#include "native/appkit/HiddenMenuItems.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/Unsupported.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

std::shared_ptr<NSMenuItem> NSMenuItem::Make(const std::string& title, const std::string& action,
                                             const std::string& keyEquivalent) {
  ::id made = objc::send<::id, "initWithTitle:action:keyEquivalent:">(
      Allocate("NSMenuItem"), objc::string(title), objc::selector(action), objc::string(keyEquivalent));
  // alloc and init hand over a reference, and the true passes it to the wrapper; a wrapper made
  // with false, as in Highlighted, takes none.
  return std::make_shared<NSMenuItem>(made, true);
}

std::shared_ptr<NSMenuItem> NSMenuItem::Make(const std::string& title, std::int64_t tag) {
  auto made = std::make_shared<NSMenuItem>(Initialize(Allocate("NSMenuItem")), true);
  made->Title(title);
  made->Tag(tag);
  return made;
}

std::shared_ptr<NSMenuItem> NSMenuItem::CreateSeparatorItem() {
  return wrapAlways<NSMenuItem>(objc::send<::id, "separatorItem">(NSClassFromString("NSMenuItem")));
}

// Reads the item's text without a check, so the caller must rule out nullptr, as
// CreateFromMenuItem does. An item with the text "Open" becomes a native item titled "Open" with
// tag 0.
std::shared_ptr<NSMenuItem> NSMenuItem::Make(const std::shared_ptr<::MenuItem>& item) {
  auto made = Make(item->Text(), 0);
  made->fromFrameworkMenuItem = item;
  return made;
}

std::shared_ptr<NSMenuItem> NSMenuItem::CreateFromMenuItem(const std::shared_ptr<::MenuItem>& item) {
  if (item == nullptr) return nullptr;
  // Only the exact text "-" makes a separator; "--" or "- " becomes an ordinary item with that
  // title.
  if (item->Text() != "-") return Make(item);
  auto separator = CreateSeparatorItem();
  // The link is set on this wrapper alone. Another wrapper made later around the same native
  // separator does not have it.
  separator->fromFrameworkMenuItem = item;
  return separator;
}

bool NSMenuItem::IsHiddenOrHasHiddenAncestor() const {
  // Support for setHidden: stands for native hiding as a whole, so the ancestor question is then
  // left to the platform.
  if (objc::responds(Id(), objc::sel<"setHidden:">())) return objc::send<BOOL, "isHiddenOrHasHiddenAncestor">(Id()) != 0;
  // Climbs from the item to its menu and on to the item that opens that menu. For "Recent" inside
  // a hidden "File", the first pass finds "Recent" visible, the second finds "File" hidden and
  // answers true; a chain with no hidden item ends at the top with false.
  for (::id item = Id(); item != nullptr; item = HiddenMenuItems::ParentOf(HiddenMenuItems::MenuOf(item)))
    if (HiddenMenuItems::IsHidden(item)) return true;
  return false;
}

std::shared_ptr<NSMenuItem> NSMenuItem::ParentItem() const {
  if (objc::responds(Id(), objc::sel<"parentItem">())) return wrapOrNil<NSMenuItem>(objc::send<::id, "parentItem">(Id()));
  ::id menu = HiddenMenuItems::MenuOf(Id());
  // The parent is the item whose submenu holds this one, so an item in no menu, or in a menu no
  // item opens, gives nullptr.
  return menu == nullptr ? nullptr : wrapOrNil<NSMenuItem>(HiddenMenuItems::ParentOf(menu));
}

void NSMenuItem::SetAction(const std::string& action) { Action(action); }
void NSMenuItem::SetTarget(::id target) { Target(target); }

std::string NSMenuItem::Action() const {
  SEL action = objc::send<SEL, "action">(Id());
  // No selector becomes "", which the setter turns back into no action, so a value read here can
  // be written back unchanged.
  return action == nullptr ? std::string() : sel_getName(action);
}
void NSMenuItem::Action(const std::string& action) { objc::send<void, "setAction:">(Id(), objc::selector(action)); }

bool NSMenuItem::Alternate() const { return objc::send<BOOL, "isAlternate">(Id()) != 0; }
void NSMenuItem::Alternate(bool value) { objc::send<void, "setAlternate:">(Id(), static_cast<BOOL>(value)); }

bool NSMenuItem::Enabled() const { return objc::send<BOOL, "isEnabled">(Id()) != 0; }
// A menu with automatic enabling on decides this state itself and may overwrite the value at its
// next update; it holds in menus that have automatic enabling off.
void NSMenuItem::Enabled(bool value) { objc::send<void, "setEnabled:">(Id(), static_cast<BOOL>(value)); }

bool NSMenuItem::HasSubmenu() const { return objc::send<BOOL, "hasSubmenu">(Id()) != 0; }

bool NSMenuItem::Hidden() const {
  if (!objc::responds(Id(), objc::sel<"isHidden">())) return HiddenMenuItems::IsHidden(Id());
  return objc::send<BOOL, "isHidden">(Id()) != 0;
}
void NSMenuItem::Hidden(bool value) {
  // Without native hiding the item leaves its menu, and HiddenMenuItems keeps track of it. Hidden,
  // Menu and ParentItem therefore ask HiddenMenuItems too; a change to one of them has to fit the
  // others.
  if (!objc::responds(Id(), objc::sel<"setHidden:">())) return value ? HiddenMenuItems::Hide(Id()) : HiddenMenuItems::Show(Id());
  objc::send<void, "setHidden:">(Id(), static_cast<BOOL>(value));
}

bool NSMenuItem::Highlighted() const {
  if (objc::responds(Id(), objc::sel<"isHighlighted">())) return objc::send<BOOL, "isHighlighted">(Id()) != 0;
  ::id menu = objc::send<::id, "menu">(Id());
  // This is the menu the item is in right now. An item taken out by hiding has none and so is not
  // highlighted.
  if (menu == nullptr) return false;
  const auto highlighted = NSMenu(menu, false).HighlightedItem();
  // Compares the native objects, since HighlightedItem may hand out a different wrapper for the
  // same item.
  return highlighted != nullptr && highlighted->Id() == Id();
}

std::int64_t NSMenuItem::IndentationLevel() const { return objc::send<std::int64_t, "indentationLevel">(Id()); }
void NSMenuItem::IndentationLevel(std::int64_t value) { objc::send<void, "setIndentationLevel:">(Id(), value); }

std::string NSMenuItem::KeyEquivalent() const { return objc::text(objc::send<::id, "keyEquivalent">(Id())); }
void NSMenuItem::KeyEquivalent(const std::string& value) {
  objc::send<void, "setKeyEquivalent:">(Id(), objc::string(value));
}

std::uint64_t NSMenuItem::KeyEquivalentModifierMask() const {
  return objc::send<std::uint64_t, "keyEquivalentModifierMask">(Id());
}
// Replaces the whole mask. To add one modifier, read the mask, OR the new bit in and set the
// result.
void NSMenuItem::KeyEquivalentModifierMask(std::uint64_t value) {
  objc::send<void, "setKeyEquivalentModifierMask:">(Id(), value);
}

// Asks HiddenMenuItems and not the item itself, because an item hidden by removal no longer knows
// its menu.
std::shared_ptr<NSMenu> NSMenuItem::Menu() const { return wrapOrNil<NSMenu>(HiddenMenuItems::MenuOf(Id())); }

std::shared_ptr<NSImage> NSMenuItem::Image() const { return wrapAlways<NSImage>(objc::send<::id, "image">(Id())); }
void NSMenuItem::Image(const std::shared_ptr<NSImage>& value) {
  // idOf gives nil for nullptr and for an empty wrapper alike, so one check covers both; as a
  // result this setter cannot take an image away.
  if (idOf(value) != nullptr) objc::send<void, "setImage:">(Id(), value->Id());
}
std::shared_ptr<NSImage> NSMenuItem::MixedStateImage() const {
  return wrapAlways<NSImage>(objc::send<::id, "mixedStateImage">(Id()));
}
void NSMenuItem::MixedStateImage(const std::shared_ptr<NSImage>& value) {
  // requiredIdOf throws before the message goes out, so the old image stays in place; the text
  // names the property in the error. The next two image setters work the same way.
  objc::send<void, "setMixedStateImage:">(Id(), requiredIdOf(value, "MixedStateImage"));
}
std::shared_ptr<NSImage> NSMenuItem::OffStateImage() const { return wrapAlways<NSImage>(objc::send<::id, "offStateImage">(Id())); }
void NSMenuItem::OffStateImage(const std::shared_ptr<NSImage>& value) {
  objc::send<void, "setOffStateImage:">(Id(), requiredIdOf(value, "OffStateImage"));
}
std::shared_ptr<NSImage> NSMenuItem::OnStateImage() const { return wrapAlways<NSImage>(objc::send<::id, "onStateImage">(Id())); }
void NSMenuItem::OnStateImage(const std::shared_ptr<NSImage>& value) {
  objc::send<void, "setOnStateImage:">(Id(), requiredIdOf(value, "OnStateImage"));
}
::id NSMenuItem::RepresentedObject() const { return objc::send<::id, "representedObject">(Id()); }
// The item retains this object, unlike its target.
void NSMenuItem::RepresentedObject(::id value) { objc::send<void, "setRepresentedObject:">(Id(), value); }

bool NSMenuItem::Separator() const { return objc::send<BOOL, "isSeparatorItem">(Id()) != 0; }

NSMenuItem::NSCellStateValue NSMenuItem::State() const {
  return static_cast<NSCellStateValue>(objc::send<std::int64_t, "state">(Id()));
}
void NSMenuItem::State(NSCellStateValue value) {
  // The enum's values are the native ones, so a cast is enough both ways: Mixed goes out as -1 and
  // comes back as Mixed.
  objc::send<void, "setState:">(Id(), static_cast<std::int64_t>(value));
}

std::shared_ptr<NSMenu> NSMenuItem::Submenu() const {
  return wrapOrNil<NSMenu>(objc::send<::id, "submenu">(Id()));
}
void NSMenuItem::Submenu(const std::shared_ptr<NSMenu>& value) {
  // As nullptr is refused, a submenu can be exchanged here but not removed.
  objc::send<void, "setSubmenu:">(Id(), requiredIdOf(value, "Submenu"));
}

std::int64_t NSMenuItem::Tag() const { return objc::send<std::int64_t, "tag">(Id()); }
void NSMenuItem::Tag(std::int64_t value) { objc::send<void, "setTag:">(Id(), value); }

::id NSMenuItem::Target() const { return objc::send<::id, "target">(Id()); }
// The item does not retain its target; the caller must keep it alive for as long as the item may
// send its action.
void NSMenuItem::Target(::id value) { objc::send<void, "setTarget:">(Id(), value); }

std::string NSMenuItem::Title() const { return objc::text(objc::send<::id, "title">(Id())); }
void NSMenuItem::Title(const std::string& value) { objc::send<void, "setTitle:">(Id(), objc::string(value)); }

std::string NSMenuItem::ToolTip() const { return objc::text(objc::send<::id, "toolTip">(Id())); }
void NSMenuItem::ToolTip(const std::string& value) { objc::send<void, "setToolTip:">(Id(), objc::string(value)); }

::id NSMenuItem::View() const { return sendSupported<::id, "NSMenuItem", "view">(Id()); }
// Uses sendSupported with the class name, as the getter does, because custom item views are not
// found on every platform. Keep both on the same path so that reading and setting behave alike.
void NSMenuItem::View(::id value) { sendSupported<void, "NSMenuItem", "setView:">(Id(), value); }

}  // namespace Cocoa
