// A menu item of the framework over NSMenuItem; its children live in an NSMenu of its own.
// The text "-" makes a separator.
#pragma once

#include "platform/objc/Message.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MenuItem : public std::enable_shared_from_this<MenuItem> {
 public:
  explicit MenuItem(const std::string& text = "", std::any tag = {});
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // The text as given; the native item's title is its NativeText.
  std::string Text() const;
  void Text(const std::string& text);
  // The title a native item shows for a text: the text without its first "&" (the mark of the
  // keyboard mnemonic on other systems).
  static std::string NativeText(const std::string& text);
  // A key with optional modifier prefixes: "Q", "Shift+Q", "Ctrl+Alt+K" (the command key is implied);
  // the key "ESC" is Escape.
  std::string KeyboardShortcut() const { return shortcut_; }
  void KeyboardShortcut(const std::string& shortcut);
  bool Enabled() const;
  void Enabled(bool enabled);
  void Enable() { Enabled(true); }
  bool Checked() const;
  void Checked(bool checked);
  bool HasCheckMark() const { return Checked(); }
  void HasCheckMark(bool checked) { Checked(checked); }
  // NSMenuItem cannot hide: an invisible item is taken out of its menu and put back when shown. A
  // separator that only hidden items follow leaves with them.
  bool Visible() const { return visible_; }
  void Visible(bool visible);
  bool IsSeparator() const { return separator_; }

  void Append(const std::shared_ptr<MenuItem>& child);
  void Insert(int index, const std::shared_ptr<MenuItem>& child);
  void Remove(int index);
  void Remove(const std::shared_ptr<MenuItem>& child);
  int Count() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<MenuItem> Item(int index) const;
  // The direct child named `name`, or nullptr.
  std::shared_ptr<MenuItem> Child(const std::string& name) const;
  MenuItem* Parent() const { return parent_; }

  // Shows the children as a contextual menu at the pointer; answers the item chosen, or nullptr.
  std::shared_ptr<MenuItem> PopUp();

  // Raises EnableMenu on this item and all its descendants, enabling each AutoEnable item first.
  void RunEnableMenu();

  id Handle() const { return item_; }
  // The NSMenu holding the children, made on first use.
  id SubmenuHandle();

  std::string Name;
  std::any Tag;
  // The item's number among the items sharing its Name; -1 for none.
  int Index = -1;
  bool AutoEnable = false;

  // Events: answer True when handled.
  std::function<bool()> Action;
  std::function<void()> EnableMenu;
  virtual bool Event_Action() { return Action ? Action() : false; }
  virtual void Event_EnableMenu() {
    if (EnableMenu) EnableMenu();
  }

  // The item of a native menu item, or nullptr.
  static MenuItem* FromHandle(id item);
  // Takes the items hidden while the menu was open out of its native menu, unless that is on the
  // screen: as the menu is about to show.
  void dropHiddenItems();

 private:
  int nativeIndexOf(const MenuItem* child) const;
  // Whether `child` belongs in the native menu.
  bool shows(const MenuItem* child) const;
  // Puts the children that show into the native menu, and takes out those that do not unless the
  // menu is open.
  void showItems();
  void attach(MenuItem* child);
  void detachNative(MenuItem* child);
  // Whether this item's menu is on the screen as a menu opened from a head or popped up, or a menu's
  // tracking, which may still perform an item, runs.
  bool menuOpen() const;

  id item_;
  id submenu_ = nullptr;
  bool separator_;
  std::string text_;
  bool visible_ = true;
  bool inNative_ = false;  // in the parent's native menu: a hidden item stays while that menu is open
  std::string shortcut_;
  MenuItem* parent_ = nullptr;
  std::vector<std::shared_ptr<MenuItem>> children_;
};
