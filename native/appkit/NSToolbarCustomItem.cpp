#include "native/appkit/NSToolbarCustomItem.h"

#include "native/appkit/NSControl.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSToolbar.h"
#include "native/core/NSRect.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/objc/Strings.h"

namespace CocoaToolbar {

namespace {

RectControl& rectOf(const std::shared_ptr<::Control>& control) {
  auto* rect = dynamic_cast<RectControl*>(control.get());
  if (rect == nullptr) throw IllegalCastException("NSToolbarCustomItem: the control has no rectangle");
  return *rect;
}

// The room GNUstep leaves on each side of an item's view, and counts when it shares out the free room.
constexpr double kViewInset = 10;

// The view's size kept within the item's maximum size (a zero maximum sets no limit).
Cocoa::NSSize keptSize(::id item, ::id view) {
  Cocoa::NSSize size = objc::send<Cocoa::NSRect, "frame">(view).size;
  const Cocoa::NSSize max = objc::send<Cocoa::NSSize, "maxSize">(item);
  if (max.width > 0 && size.width > max.width) size.width = max.width;
  if (max.height > 0 && size.height > max.height) size.height = max.height;
  return size;
}

// The method the item class overrides.
void layOutAsThePlatformDoes(::id item, SEL s) {
  IMP inherited = class_getMethodImplementation(objc::cls<"NSToolbarItem">(), s);
  reinterpret_cast<void (*)(::id, SEL)>(reinterpret_cast<void (*)()>(inherited))(item, s);
}

bool labelsHidden(::id item) {
  const auto mode = static_cast<NSToolbar::NSToolbarDisplayMode>(
      objc::send<objc::NativeEnum, "displayMode">(objc::send<::id, "toolbar">(item)));
  return mode == NSToolbar::NSToolbarDisplayMode::IconOnly;
}

}  // namespace

::id NSToolbarCustomItem::newItem(const std::shared_ptr<::Control>& control) {
  if (control == nullptr) throw NilObjectException("NSToolbarCustomItem: the control is Nil");
  return objc::send<::id, "initWithItemIdentifier:">(Allocate(SubClassID()), objc::string(control->Name));
}

NSToolbarCustomItem::NSToolbarCustomItem(const std::shared_ptr<::Control>& control)
    : NSToolbarItem(newItem(control), true) {
  if (Id() == nullptr) return;
  CocoaClassMap::Add(Id(), this);
  if (auto hosted = std::dynamic_pointer_cast<Cocoa::NSControl>(control)) {
    host(hosted->Operator_Convert());
    mNSControl = hosted;
  } else {
    auto* rect = dynamic_cast<RectControl*>(control.get());
    host(rect == nullptr ? nullptr : rect->Handle());
    mControl = control;
  }
}

void NSToolbarCustomItem::host(::id view) {
  View(view);
  // GNUstep's toolbar takes in only a view without superview: the item's retain keeps it alive.
  objc::send<void, "removeFromSuperview">(view);
}

NSToolbarCustomItem::~NSToolbarCustomItem() {
  if (Id() != nullptr) CocoaClassMap::Remove(Id());
}

void NSToolbarCustomItem::ActionHandler(ActionDelegate value) {
  if (!value || mMenuActionHandler) return;
  mMenuActionHandler = std::move(value);
  SetMenuTargetAction();
}

bool NSToolbarCustomItem::Enabled() const {
  if (mNSControl != nullptr) return mNSControl->Enabled();
  if (mControl != nullptr) return rectOf(mControl).Enabled();
  return false;
}

void NSToolbarCustomItem::Enabled(bool value) {
  ::id view = View();
  if (objc::responds(view, objc::sel<"setEnabled:">())) objc::send<void, "setEnabled:">(view, static_cast<BOOL>(value));
  if (mNSControl != nullptr) mNSControl->Enabled(value);
  else if (mControl != nullptr) rectOf(mControl).Enabled(value);
}

Class NSToolbarCustomItem::SubClassID() {
  // Made once: without it no native items are made.
  static const Class made = MakeSubClass("durirezuNSToolbarCustomItem", "NSToolbarItem");
  return made;
}

Class NSToolbarCustomItem::MakeSubClass(const std::string& className, const std::string& superclassName) {
  return makeItemClass(className, superclassName,
                       {{"validate", objc::implementation(DispatchValidate), "v@:"},
                        {"menuAction:", objc::implementation(DispatchMenuAction), "v@:@"},
                        {"validateMenuItem:", objc::implementation(DispatchValidateMenu), "C@:@"},
                        {"_layout", objc::implementation(DispatchLayout), "v@:"}});
}

void NSToolbarCustomItem::SetMenuTargetAction() {
  overflowMenuItem = Cocoa::NSMenuItem::Make(ItemLabel(), "menuAction:", "");
  overflowMenuItem->SetTarget(Id());
  MenuFormRepresentation(overflowMenuItem->Id());
}

void NSToolbarCustomItem::DispatchValidate(::id, SEL) {}

// GNUstep lays an item's view out as one of its own buttons: it gives the view the item's image,
// which is none, and widens the item to its label's width even while labels are hidden, after it
// shared the free room out by the items' minimum widths (so the items at the right end are pushed
// out of the window). The hosted control keeps its image and its size, within the item's maximum,
// and a hidden label takes no room.
void NSToolbarCustomItem::DispatchLayout(::id item, SEL s) {
  objc::guard([&] {
    ::id view = objc::send<::id, "view">(item);
    const bool keepsImage =
        objc::responds(view, objc::sel<"image">()) && objc::responds(view, objc::sel<"setImage:">());
    // Retained: the view's image may have no other owner while the view holds none.
    ::id image = keepsImage ? objc::send<::id, "retain">(objc::send<::id, "image">(view)) : nullptr;
    layOutAsThePlatformDoes(item, s);
    if (keepsImage) {
      objc::send<void, "setImage:">(view, image);
      objc::send<void, "release">(image);
    }
    ::id back = objc::send<::id, "superview">(view);
    if (back == nullptr) return;
    const Cocoa::NSSize size = keptSize(item, view);
    Cocoa::NSSize room = objc::send<Cocoa::NSRect, "frame">(back).size;
    if (labelsHidden(item)) {
      room.width = size.width + 2 * kViewInset;
      objc::send<void, "setFrameSize:">(back, room);
    }
    objc::send<void, "setFrame:">(
        view, Cocoa::NSRect{{(room.width - size.width) / 2, (room.height - size.height) / 2}, size});
  });
}

void NSToolbarCustomItem::DispatchMenuAction(::id item, SEL, ::id) {
  CocoaClassMap::Dispatch<bool>(item, false, [](NSToolbarCustomItem& owner) {
    const ActionDelegate handler = owner.ActionHandler();
    if (handler) handler(owner.ItemIdentifier(), nullptr);
    return true;
  });
}

unsigned char NSToolbarCustomItem::DispatchValidateMenu(::id item, SEL, ::id) {
  return CocoaClassMap::Dispatch<unsigned char>(
      item, 0, [](NSToolbarCustomItem& owner) -> unsigned char { return owner.Enabled() ? 1 : 0; });
}

}  // namespace CocoaToolbar
