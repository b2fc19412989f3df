// A toolbar item that acts as a button: its first handler arms it with a target object of a class
// made at run time, which turns the item's action into a call of the handler with the item's
// identifier and answers its validation from Enabled.
#pragma once

#include "native/appkit/NSToolbarItem.h"
#include "native/appkit/ToolbarWrapperMap.h"

namespace CocoaToolbar {

class NSToolbarButtonItem : public NSToolbarItem, public NSToolbarItemInterface {
 public:
  using NSToolbarItem::NSToolbarItem;
  // A new native item; an empty handler leaves it unarmed until one is assigned.
  NSToolbarButtonItem(const std::string& identifier, ActionDelegate handler);
  // Takes the item's target and action off the target object before releasing it.
  ~NSToolbarButtonItem() override;

  ActionDelegate ActionHandler() const override { return mActionHandler; }
  void ActionHandler(ActionDelegate value) override;

  // The target object; nil while unarmed.
  ::id TargetObject() const { return target_id; }

 private:
  using CocoaTargetMap = ToolbarWrapperMap<NSToolbarButtonItem>;

  static Class TargetClassID();
  static Class MakeTargetClass(const std::string& className, const std::string& superclassName);
  static void DispatchHandleAction(::id target, SEL, ::id sender);
  static unsigned char DispatchValidateItem(::id target, SEL, ::id item);
  void SetTargetAction();

  ActionDelegate mActionHandler;
  ::id target_id = nullptr;
};

}  // namespace CocoaToolbar
