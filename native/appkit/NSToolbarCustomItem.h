// A toolbar item that hosts a control of a window: the item's identifier is the control's name and
// its view the control's native view, which moves from its place in the window into the toolbar and
// keeps its image and its size there (no larger than the item's maximum size) whenever the toolbar
// lays it out. Its first handler gives it an entry in the toolbar's overflow
// menu, which calls the handler with the identifier and is enabled while the control is.
#pragma once

#include "native/appkit/NSToolbarItem.h"
#include "native/appkit/ToolbarWrapperMap.h"

class Control;

namespace Cocoa {
class NSControl;
class NSMenuItem;
}  // namespace Cocoa

namespace CocoaToolbar {

class NSToolbarCustomItem : public NSToolbarItem, public NSToolbarItemInterface {
 public:
  // NilObjectException for nullptr. A hosted control (Cocoa::NSControl) gives its native control,
  // any other control its view (nil before it opened).
  explicit NSToolbarCustomItem(const std::shared_ptr<::Control>& control);
  ~NSToolbarCustomItem() override;

  ActionDelegate ActionHandler() const override { return mMenuActionHandler; }
  void ActionHandler(ActionDelegate value) override;
  // The control's state; IllegalCastException for a control without rectangle.
  bool Enabled() const override;
  // Sets the native view's and the control's state.
  void Enabled(bool value) override;

  // The overflow menu entry; nullptr until a handler is set.
  std::shared_ptr<Cocoa::NSMenuItem> OverflowMenuItem() const { return overflowMenuItem; }

 private:
  using CocoaClassMap = ToolbarWrapperMap<NSToolbarCustomItem>;

  static Class SubClassID();
  static Class MakeSubClass(const std::string& className, const std::string& superclassName);
  static ::id newItem(const std::shared_ptr<::Control>& control);
  static void DispatchValidate(::id item, SEL);
  static void DispatchLayout(::id item, SEL s);
  static void DispatchMenuAction(::id item, SEL, ::id sender);
  static unsigned char DispatchValidateMenu(::id item, SEL, ::id menuItem);
  void SetMenuTargetAction();
  void host(::id view);

  std::shared_ptr<::Control> mControl;
  ActionDelegate mMenuActionHandler;
  std::shared_ptr<Cocoa::NSControl> mNSControl;
  std::shared_ptr<Cocoa::NSMenuItem> overflowMenuItem;
};

}  // namespace CocoaToolbar
