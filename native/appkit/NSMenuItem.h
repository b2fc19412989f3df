// A native menu item. Menus hand out their items as new wrappers; any number of wrappers may stand
// for one native item.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

class MenuItem;

namespace Cocoa {

class NSImage;
class NSMenu;

class NSMenuItem : public NSObject {
 public:
  enum class NSCellStateValue : std::int64_t { Mixed = -1, Off = 0, On = 1 };

  using NSObject::NSObject;

  // A new item owned by the wrapper; an empty action is no action.
  static std::shared_ptr<NSMenuItem> Make(const std::string& title, const std::string& action,
                                          const std::string& keyEquivalent);
  static std::shared_ptr<NSMenuItem> Make(const std::string& title, std::int64_t tag);
  // Always a wrapper, around nil when the platform answers nil.
  static std::shared_ptr<NSMenuItem> CreateSeparatorItem();
  // A framework item as a new native one: a separator for the text "-", else an item with that
  // title and tag 0; nothing else carries over (no shortcut, state, action or children). nullptr
  // for nullptr.
  static std::shared_ptr<NSMenuItem> CreateFromMenuItem(const std::shared_ptr<::MenuItem>& item);

  // The framework item this one was converted from, kept alive with the wrapper.
  std::shared_ptr<::MenuItem> fromFrameworkMenuItem;

  bool IsHiddenOrHasHiddenAncestor() const;
  std::shared_ptr<NSMenuItem> ParentItem() const;
  void SetAction(const std::string& action);
  void SetTarget(::id target);

  // The selector's name; "" for no action.
  std::string Action() const;
  void Action(const std::string& action);
  bool Alternate() const;
  void Alternate(bool value);
  bool Enabled() const;
  void Enabled(bool value);
  bool HasSubmenu() const;
  // Hiding takes the item out of its menu and showing puts it back where it stood, on a platform
  // whose items cannot hide themselves.
  bool Hidden() const;
  void Hidden(bool value);
  bool Highlighted() const;
  // Always a wrapper, around nil for an item without that image.
  std::shared_ptr<NSImage> Image() const;
  // nullptr or an empty wrapper leaves the image as it is.
  void Image(const std::shared_ptr<NSImage>& value);
  std::int64_t IndentationLevel() const;
  void IndentationLevel(std::int64_t value);
  std::string KeyEquivalent() const;
  void KeyEquivalent(const std::string& value);
  std::uint64_t KeyEquivalentModifierMask() const;
  void KeyEquivalentModifierMask(std::uint64_t value);
  std::shared_ptr<NSMenu> Menu() const;
  // Always a wrapper, around nil for an item without that image; nullptr raises NilObjectException.
  std::shared_ptr<NSImage> MixedStateImage() const;
  void MixedStateImage(const std::shared_ptr<NSImage>& value);
  std::shared_ptr<NSImage> OffStateImage() const;
  void OffStateImage(const std::shared_ptr<NSImage>& value);
  std::shared_ptr<NSImage> OnStateImage() const;
  void OnStateImage(const std::shared_ptr<NSImage>& value);
  ::id RepresentedObject() const;
  void RepresentedObject(::id value);
  bool Separator() const;
  NSCellStateValue State() const;
  void State(NSCellStateValue value);
  std::shared_ptr<NSMenu> Submenu() const;
  // NilObjectException for nullptr.
  void Submenu(const std::shared_ptr<NSMenu>& value);
  std::int64_t Tag() const;
  void Tag(std::int64_t value);
  ::id Target() const;
  void Target(::id value);
  std::string Title() const;
  void Title(const std::string& value);
  std::string ToolTip() const;
  void ToolTip(const std::string& value);
  ::id View() const;
  void View(::id value);

 private:
  static std::shared_ptr<NSMenuItem> Make(const std::shared_ptr<::MenuItem>& item);
};

}  // namespace Cocoa
