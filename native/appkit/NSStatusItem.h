// One item of the status bar. Every item of the menu attached to it, at any depth, is pointed at the
// wrapper's own target object with the action "menuAction:", so that any choice in the tree reaches
// the one handler with the chosen item.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/ObjectMap.h"
#include "native/core/NSRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Cocoa {

class NSAttributedString;
class NSImage;
class NSMenu;
class NSMenuItem;
class NSStatusBar;
class NSView;

class NSStatusItem : public NSObject {
 public:
  using ActionDelegate = std::function<void(const std::shared_ptr<NSMenuItem>& item)>;

  // A wrapper without handler or target object: choices in its menu reach nobody.
  using NSObject::NSObject;
  // A wrapper with `handler` and a target object of its own.
  static std::shared_ptr<NSStatusItem> Make(::id reference, ActionDelegate handler, bool hasOwnership);
  // Gives back the target object; items of the attached menu that still point at it are cleared.
  ~NSStatusItem() override;

  void DrawStatusBarBackground(NSRect rect, bool highlight);
  // Shows `menu` (nullptr: nil) without wiring it.
  void PopUpStatusItemMenu(const std::shared_ptr<NSMenu>& menu);
  std::int64_t SendActionOn(std::int64_t mask);
  std::shared_ptr<NSStatusBar> StatusBar() const;

  // The status item's own action and target, unrelated to the menu's.
  SEL Action() const;
  void Action(SEL value);
  // nullptr for an item without that image; nullptr sends nil.
  std::shared_ptr<NSImage> AlternateImage() const;
  void AlternateImage(const std::shared_ptr<NSImage>& value);
  const ActionDelegate& ActionHandler() const { return _menuActionHandler; }
  void ActionHandler(ActionDelegate value) { _menuActionHandler = std::move(value); }
  // Always a wrapper, around nil for an item without one; nullptr raises NilObjectException.
  std::shared_ptr<NSAttributedString> AttributedTitle() const;
  void AttributedTitle(const std::shared_ptr<NSAttributedString>& value);
  SEL DoubleAction() const;
  void DoubleAction(SEL value);
  bool Enabled() const;
  void Enabled(bool value);
  bool HighlightMode() const;
  void HighlightMode(bool value);
  // Whether the item asks for attention (new items): a status notifier host shows it so. Sent only
  // to a status item that answers it.
  void NeedsAttention(bool value);
  std::shared_ptr<NSImage> Image() const;
  void Image(const std::shared_ptr<NSImage>& value);
  double Length() const;
  void Length(double value);
  std::shared_ptr<NSMenu> Menu() const;
  // Wires the whole tree, breadth first, then attaches it; nullptr detaches without wiring.
  void Menu(const std::shared_ptr<NSMenu>& value);
  ::id Target() const;
  void Target(::id value);
  std::string Title() const;
  void Title(const std::string& value);
  std::string ToolTip() const;
  void ToolTip(const std::string& value);
  // nullptr for an item without a view; nullptr sends nil.
  std::shared_ptr<NSView> View() const;
  void View(const std::shared_ptr<NSView>& value);

  // The target object (nil without one); not owned by the caller.
  ::id TargetObject() const { return target_; }

 private:
  using CocoaTargetMap = ObjectMap<NSStatusItem>;

  // The target class, made on the first call; nil when it cannot be made.
  static Class TargetClassID();
  static Class MakeTargetClass(const std::string& className, const std::string& superclassName);
  static void DispatchMenuAction(::id target, SEL, ::id sender);
  static unsigned char DispatchValidateMenu(::id target, SEL, ::id item);
  void SetTarget();
  // Calls `visit` with every item of `menu` and its submenus, breadth first.
  template <class Visit>
  static void walk(const std::shared_ptr<NSMenu>& menu, Visit&& visit);

  ::id target_ = nullptr;  // owned
  ActionDelegate _menuActionHandler;
};

}  // namespace Cocoa
