/*
 * Passes a toolbar item's attributes to and from its native object and keeps nothing here but the
 * enabled state. Strings are converted on every call, so a getter shows what the native item holds
 * now. Setting Enabled stores the value and then has the native item validate itself, which is how
 * the state reaches the screen. The derived item classes get their run-time native classes through
 * makeItemClass.
 */
#include "native/appkit/NSToolbarItem.h"

#include "native/appkit/NSToolbar.h"
#include "native/appkit/Wrapping.h"
#include "native/core/durirezuException.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

namespace CocoaToolbar {

// Turns a durirezuException into nil; other exceptions pass through. The item classes keep the
// result in a function static, so one failure holds until the program ends.
Class makeItemClass(const std::string& className, const std::string& superclassName,
                    const std::vector<Cocoa::MethodDescription>& methods) {
  try {
    return Cocoa::MakeDelegateClass(className, superclassName, methods);
  } catch (const durirezuException&) {
    return nullptr;
  }
}

NSToolbarItem::NSToolbarItem(const std::string& identifier)
    : NSObject(objc::send<::id, "initWithItemIdentifier:">(Allocate("NSToolbarItem"), objc::string(identifier)),
               true) {}

void NSToolbarItem::Enabled(bool value) {
  // Stored before validating, because the validator reads this value back through Enabled during
  // the call.
  mEnabled = value;
  Validate();
}

std::shared_ptr<Cocoa::NSImage> NSToolbarItem::Image() const {
  return Cocoa::wrapAlways<Cocoa::NSImage>(objc::send<::id, "image">(Id()));
}

void NSToolbarItem::Image(const std::shared_ptr<Cocoa::NSImage>& image) {
  objc::send<void, "setImage:">(Id(), Cocoa::requiredIdOf(image, "NSToolbarItem.Image"));
}

bool NSToolbarItem::IsVisible() const {
  ::id toolbar = ItemToolbar();
  // An item in no toolbar is not visible, and there is no native toolbar to wrap below.
  if (toolbar == nullptr) return false;
  const std::string identifier = ItemIdentifier();
  for (const auto& item : NSToolbar(toolbar, false).VisibleItems())
    if (StrComp(item->ItemIdentifier(), identifier) == 0) return true;
  return false;
}

std::string NSToolbarItem::ItemLabel() const { return objc::text(objc::send<::id, "label">(Id())); }
void NSToolbarItem::ItemLabel(const std::string& value) { objc::send<void, "setLabel:">(Id(), objc::string(value)); }
::id NSToolbarItem::ItemToolbar() const { return objc::send<::id, "toolbar">(Id()); }
// For an NSToolbarCustomItem the message ends in that class's empty validate method, so nothing
// happens.
void NSToolbarItem::Validate() { objc::send<void, "validate">(Id()); }

SEL NSToolbarItem::Action() const { return objc::send<SEL, "action">(Id()); }
void NSToolbarItem::Action(SEL value) { objc::send<void, "setAction:">(Id(), value); }
bool NSToolbarItem::Autovalidates() const { return objc::send<BOOL, "autovalidates">(Id()) != 0; }
void NSToolbarItem::Autovalidates(bool value) { objc::send<void, "setAutovalidates:">(Id(), static_cast<BOOL>(value)); }
std::string NSToolbarItem::ItemIdentifier() const { return objc::text(objc::send<::id, "itemIdentifier">(Id())); }
Cocoa::NSSize NSToolbarItem::MaxSize() const { return objc::send<Cocoa::NSSize, "maxSize">(Id()); }
// NSToolbarCustomItem reads this limit when it lays out its view, each side on its own and zero as
// no limit: a maximum of 100 by 0 turns a view of 120 by 30 into 100 by 30.
void NSToolbarItem::MaxSize(Cocoa::NSSize value) { objc::send<void, "setMaxSize:">(Id(), value); }
::id NSToolbarItem::MenuFormRepresentation() const { return objc::send<::id, "menuFormRepresentation">(Id()); }
void NSToolbarItem::MenuFormRepresentation(::id value) { objc::send<void, "setMenuFormRepresentation:">(Id(), value); }
Cocoa::NSSize NSToolbarItem::MinSize() const { return objc::send<Cocoa::NSSize, "minSize">(Id()); }
void NSToolbarItem::MinSize(Cocoa::NSSize value) { objc::send<void, "setMinSize:">(Id(), value); }
std::string NSToolbarItem::PaletteLabel() const { return objc::text(objc::send<::id, "paletteLabel">(Id())); }
void NSToolbarItem::PaletteLabel(const std::string& value) {
  objc::send<void, "setPaletteLabel:">(Id(), objc::string(value));
}
std::int64_t NSToolbarItem::Tag() const { return objc::send<std::int64_t, "tag">(Id()); }
void NSToolbarItem::Tag(std::int64_t value) { objc::send<void, "setTag:">(Id(), value); }
::id NSToolbarItem::Target() const { return objc::send<::id, "target">(Id()); }
// The item does not retain its target. Whoever releases the target must take it off the item
// first, as the destructors of NSToolbarButtonItem and NSToolbar do.
void NSToolbarItem::Target(::id value) { objc::send<void, "setTarget:">(Id(), value); }
std::string NSToolbarItem::ToolTip() const { return objc::text(objc::send<::id, "toolTip">(Id())); }
void NSToolbarItem::ToolTip(const std::string& value) { objc::send<void, "setToolTip:">(Id(), objc::string(value)); }
::id NSToolbarItem::View() const { return objc::send<::id, "view">(Id()); }
void NSToolbarItem::View(::id value) { objc::send<void, "setView:">(Id(), value); }

NSToolbarItem::NSToolbarItemVisibilityPriority NSToolbarItem::VisibilityPriority() const {
  // The native priority is a plain number, so a value between the named ones, such as 500, comes
  // back as an enum value without a name.
  return static_cast<NSToolbarItemVisibilityPriority>(objc::send<std::int64_t, "visibilityPriority">(Id()));
}
void NSToolbarItem::VisibilityPriority(NSToolbarItemVisibilityPriority value) {
  objc::send<void, "setVisibilityPriority:">(Id(), static_cast<std::int64_t>(value));
}

}  // namespace CocoaToolbar
