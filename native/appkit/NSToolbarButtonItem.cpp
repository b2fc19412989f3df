/*
 * Links a native toolbar item to a C++ handler through a small target object. The first handler
 * creates that object, sets it as the item's target and records it in CocoaTargetMap. An action or
 * validation message then reaches a static function, which finds the wrapper through the target
 * and calls the handler or reads Enabled. The destructor undoes the links before it releases the
 * object.
 */
#include "native/appkit/NSToolbarButtonItem.h"


namespace CocoaToolbar {

NSToolbarButtonItem::NSToolbarButtonItem(const std::string& identifier, ActionDelegate handler)
    : NSToolbarItem(identifier) {
  ActionHandler(std::move(handler));
}

NSToolbarButtonItem::~NSToolbarButtonItem() {
  if (target_id == nullptr) return;
  // The native item may stay in a toolbar on screen: it must not lead to the released target.
  if (Target() == target_id) {
    // A target that other code has set since then stays in place, with its action.
    Target(nullptr);
    Action(nullptr);
  }
  CocoaTargetMap::Remove(target_id);
  objc::send<void, "release">(target_id);
  target_id = nullptr;
}

void NSToolbarButtonItem::ActionHandler(ActionDelegate value) {
  // Arming happens at most once, so target_id is never overwritten while it holds a reference.
  if (!value || mActionHandler) return;
  mActionHandler = std::move(value);
  SetTargetAction();
}

Class NSToolbarButtonItem::TargetClassID() {
  // Made once: without it the items stay unarmed.
  static const Class made = MakeTargetClass("durirezuNSToolbarButtonItemDelegate", "NSObject");
  return made;
}

Class NSToolbarButtonItem::MakeTargetClass(const std::string& className, const std::string& superclassName) {
  return makeItemClass(className, superclassName,
                       {{"action:", objc::implementation(DispatchHandleAction), "v@:@"},
                        {"validateToolbarItem:", objc::implementation(DispatchValidateItem), "C@:@"}});
}

void NSToolbarButtonItem::SetTargetAction() {
  target_id = Initialize(Allocate(TargetClassID()));
  if (target_id == nullptr) return;
  Target(target_id);
  Action(objc::sel<"action:">());
  CocoaTargetMap::Add(target_id, this);
}

void NSToolbarButtonItem::DispatchHandleAction(::id target, SEL, ::id) {
  CocoaTargetMap::Dispatch<bool>(target, false, [](NSToolbarButtonItem& owner) {
    // The copy keeps the function object alive while it runs, even if the handler destroys the
    // item.
    const ActionDelegate handler = owner.ActionHandler();
    if (handler) handler(owner.ItemIdentifier(), nullptr);
    return true;
  });
}

unsigned char NSToolbarButtonItem::DispatchValidateItem(::id target, SEL, ::id) {
  return CocoaTargetMap::Dispatch<unsigned char>(
      target, 0, [](NSToolbarButtonItem& owner) -> unsigned char { return owner.Enabled() ? 1 : 0; });
}

}  // namespace CocoaToolbar
