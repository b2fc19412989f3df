#include "native/appkit/NSToolbarCustomItem.h"

#include "native/appkit/NSControl.h"
#include "native/appkit/NSMenuItem.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/RectControl.h"
#include "platform/objc/Strings.h"

namespace CocoaToolbar {

namespace {

RectControl& rectOf(const std::shared_ptr<::Control>& control) {
  auto* rect = dynamic_cast<RectControl*>(control.get());
  if (rect == nullptr) throw IllegalCastException("NSToolbarCustomItem: the control has no rectangle");
  return *rect;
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
                        {"validateMenuItem:", objc::implementation(DispatchValidateMenu), "C@:@"}});
}

void NSToolbarCustomItem::SetMenuTargetAction() {
  overflowMenuItem = Cocoa::NSMenuItem::Make(ItemLabel(), "menuAction:", "");
  overflowMenuItem->SetTarget(Id());
  MenuFormRepresentation(overflowMenuItem->Id());
}

void NSToolbarCustomItem::DispatchValidate(::id, SEL) {}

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
