/*
 * Keeps a tree of menu items in step with the native items and menus that show it. Native
 * callbacks arrive at one shared target object, which looks the sender up in a map to find its
 * tree item. Insertions and changes of visibility go through showItems, which adds native items at
 * once but puts removals off while the menu is open; dropHiddenItems makes them up at a later
 * update. Two file-wide flags change what the callbacks do: one while a pop-up runs, one during an
 * update pass.
 */
#include "platform/framework/gui/MenuItem.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/mends/ClickedMenus.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// Native menu items and the menus of children, each to the framework item it belongs to.
std::unordered_map<id, MenuItem*>& owners() {
  static std::unordered_map<id, MenuItem*> map;
  return map;
}

MenuItem* ownerOf(id native) {
  auto found = owners().find(native);
  return found == owners().end() ? nullptr : found->second;
}

// While set, a chosen item is kept in popupChoice for PopUp to answer and the window's HandleMenu
// is passed over; the item's own action runs either way.
bool poppingUp = false;
std::shared_ptr<MenuItem> popupChoice;

void menuAction(id, SEL, id sender) {
  objc::guard([sender] {
    MenuItem* item = ownerOf(sender);
    if (item == nullptr) return;
    if (poppingUp) popupChoice = item->shared_from_this();
    // The first window is asked first, for named items only; when it answers true the item's own
    // action does not run.
    if (!poppingUp && !item->Name.empty() && WindowCount() > 0 && WindowAt(0)->HandleMenu(item->Name)) return;
    item->Event_Action();
  });
}

BOOL validateMenuItem(id, SEL, id item) { return objc::send<BOOL, "isEnabled">(item); }

// GNUstep asks for an update at once whenever an item's state changes. Such a request is no menu
// about to show: inside a pass it is part of the pass, and a state set from outside a pass (an item
// enabled by a control that gains the focus) holds until the next real update.
bool updatingMenus = false;

// Restores the former value instead of false, so guards can nest: Enabled called by a handler
// inside an update pass saves true and puts true back, and the pass stays marked.
struct QuietUpdates {
  bool outer = std::exchange(updatingMenus, true);
  ~QuietUpdates() { updatingMenus = outer; }
};

void menuNeedsUpdate(id, SEL, id menu) {
  if (updatingMenus) return;
  QuietUpdates pass;
  objc::guard([menu] {
    MenuItem* owner = ownerOf(menu);
    if (owner == nullptr) return;
    owner->dropHiddenItems();
    if (Application* app = Application::Current()) app->UpdateMenus(*owner);
    else owner->RunEnableMenu();
  });
}

id target() {
  // The static makes the object once and so registers the class once; it is never released, since
  // items and submenus point at it.
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRMenuTarget", "NSObject")
          .method("menuAction:", objc::implementation(menuAction), "v@:@")
          .method("validateMenuItem:", objc::implementation(validateMenuItem), "C@:@")
          .method("menuNeedsUpdate:", objc::implementation(menuNeedsUpdate), "v@:@")
          .registerClass());
  return made;
}

struct Shortcut {
  std::string key;
  unsigned long modifiers = 0;
};

// The modifiers are those the text names ("Option+ESC" is Alt+Escape); one that names none but Shift
// takes the command key too, so that no menu takes a key typed into a text field.
Shortcut parseShortcut(const std::string& text) {
  Shortcut parsed;
  std::string rest = text;
  // A lone "+" is left as the key: "Cmd++" gives the modifier "cmd" and the rest "+", whose length
  // of 1 ends the loop.
  for (std::size_t plus; rest.size() > 1 && (plus = rest.find('+')) != std::string::npos;) {
    std::string modifier = rest.substr(0, plus);
    modifier = ascii::lowered(modifier);
    rest = rest.substr(plus + 1);
    if (modifier == "cmd" || modifier == "command") parsed.modifiers |= appkit::kCommandKeyMask;
    else if (modifier == "shift") parsed.modifiers |= appkit::kShiftKeyMask;
    else if (modifier == "ctrl" || modifier == "control") parsed.modifiers |= appkit::kControlKeyMask;
    else if (modifier == "alt" || modifier == "option") parsed.modifiers |= appkit::kAlternateKeyMask;
    else throw InvalidArgumentException("unknown modifier " + modifier);
  }
  // "Q" becomes q with the command key, "Shift+Q" becomes Q with Shift and the command key, and
  // "Ctrl+Alt+K" stays k with just the two it names.
  if ((parsed.modifiers & ~appkit::kShiftKeyMask) == 0) parsed.modifiers |= appkit::kCommandKeyMask;
  // GNUstep compares a key equivalent with the characters the key gives without the command key, so a
  // letter typed with Shift is its capital.
  const bool shifted = (parsed.modifiers & appkit::kShiftKeyMask) != 0;
  rest = shifted ? ascii::uppered(rest) : ascii::lowered(rest);
  parsed.key = rest == "ESC" || rest == "esc" ? "\x1b" : rest;
  return parsed;
}

}  // namespace

MenuItem::MenuItem(const std::string& text, std::any tag)
    : Tag(std::move(tag)), separator_(text == "-"), text_(separator_ ? "-" : text) {
  if (separator_) {
    // separatorItem gives an object the caller does not own, so it is retained to match the
    // release in the destructor; alloc and init give an owned one.
    item_ = objc::send<id, "retain">(objc::send<id, "separatorItem">(objc::cls<"NSMenuItem">()));
  } else {
    item_ = objc::send<id, "initWithTitle:action:keyEquivalent:">(appkit::alloc<"NSMenuItem">(), objc::string(NativeText(text)),
                                                                  objc::sel<"menuAction:">(), objc::string(""));
    objc::send<void, "setTarget:">(item_, target());
  }
  owners()[item_] = this;
}

MenuItem::~MenuItem() {
  for (auto& child : children_) child->parent_ = nullptr;
  // A native menu may keep the native item alive longer; with the entry gone, a late action finds
  // no owner and does nothing.
  owners().erase(item_);
  if (submenu_ != nullptr) {
    owners().erase(submenu_);
    objc::send<void, "setDelegate:">(submenu_, static_cast<id>(nullptr));
    objc::send<void, "release">(submenu_);
  }
  objc::send<void, "setTarget:">(item_, static_cast<id>(nullptr));
  objc::send<void, "release">(item_);
}

std::string MenuItem::Text() const { return text_; }

void MenuItem::Text(const std::string& text) {
  // Being a separator is settled in the constructor: its text stays "-", and giving an ordinary
  // item the text "-" later changes just its title.
  if (separator_) return;
  text_ = text;
  objc::send<void, "setTitle:">(item_, objc::string(NativeText(text)));
}

std::string MenuItem::NativeText(const std::string& text) {
  std::string title = text;
  if (auto mark = title.find('&'); mark != std::string::npos) title.erase(mark, 1);
  return title;
}

void MenuItem::KeyboardShortcut(const std::string& shortcut) {
  // Parsing comes first because it throws on an unknown modifier; the old shortcut then stays
  // whole, native and stored.
  Shortcut parsed = parseShortcut(shortcut);
  objc::send<void, "setKeyEquivalent:">(item_, objc::string(parsed.key));
  objc::send<void, "setKeyEquivalentModifierMask:">(item_, parsed.modifiers);
  shortcut_ = shortcut;
}

bool MenuItem::Enabled() const { return objc::send<BOOL, "isEnabled">(item_) != 0; }
void MenuItem::Enabled(bool enabled) {
  QuietUpdates quiet;
  objc::send<void, "setEnabled:">(item_, static_cast<BOOL>(enabled));
}
bool MenuItem::Checked() const { return objc::send<long, "state">(item_) == 1; }
void MenuItem::Checked(bool checked) {
  QuietUpdates quiet;
  objc::send<void, "setState:">(item_, checked ? 1L : 0L);
}

id MenuItem::SubmenuHandle() {
  if (submenu_ == nullptr) {
    appkit::application();
    submenu_ = objc::send<id, "initWithTitle:">(appkit::alloc<"NSMenu">(), objc::send<id, "title">(item_));
    objc::send<void, "setAutoenablesItems:">(submenu_, appkit::no);
    objc::send<void, "setDelegate:">(submenu_, target());
    owners()[submenu_] = this;
    if (!separator_) objc::send<void, "setSubmenu:">(item_, submenu_);
  }
  return submenu_;
}

int MenuItem::nativeIndexOf(const MenuItem* child) const {
  // Counts just the siblings that are in the native menu: with children A, B (hidden and taken
  // out) and C, C goes to native index 1 though its place in the list is 2.
  int index = 0;
  for (const auto& sibling : children_) {
    if (sibling.get() == child) return index;
    if (sibling->inNative_) ++index;
  }
  return index;
}

bool MenuItem::shows(const MenuItem* child) const {
  if (!child->visible_ || !child->separator_) return child->visible_;
  auto after = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  // A separator at the very end of the list shows; in Open, -, Quit with Quit hidden it does not.
  if (after == children_.end() || ++after == children_.end()) return true;
  return std::any_of(after, children_.end(), [](const auto& c) { return c->visible_ && !c->separator_; });
}

void MenuItem::showItems() {
  const bool open = menuOpen();
  // Every child is judged again, since hiding or showing one can change whether a separator before
  // it shows.
  for (const auto& child : children_) {
    if (shows(child.get())) attach(child.get());
    else if (!open) detachNative(child.get());
  }
}

void MenuItem::attach(MenuItem* child) {
  if (!shows(child) || child->inNative_) return;
  objc::send<void, "insertItem:atIndex:">(SubmenuHandle(), child->item_, static_cast<long>(nativeIndexOf(child)));
  child->inNative_ = true;
}

void MenuItem::detachNative(MenuItem* child) {
  if (!child->inNative_) return;
  objc::send<void, "removeItem:">(SubmenuHandle(), child->item_);
  child->inNative_ = false;
}

void MenuItem::dropHiddenItems() {
  if (submenu_ == nullptr || objc::send<BOOL, "isVisible">(objc::send<id, "window">(submenu_)) != 0) return;
  for (const auto& child : children_)
    if (!shows(child.get())) detachNative(child.get());
}

bool MenuItem::menuOpen() const {
  // The main menu never counts as open, so a child hidden in it leaves at once.
  if (submenu_ == nullptr || submenu_ == objc::send<id, "mainMenu">(appkit::application())) return false;
  return ClickedMenus::Tracks() || objc::send<BOOL, "isVisible">(objc::send<id, "window">(submenu_)) != 0;
}

void MenuItem::Append(const std::shared_ptr<MenuItem>& child) { Insert(Count(), child); }

void MenuItem::Insert(int index, const std::shared_ptr<MenuItem>& child) {
  if (!child) throw NilObjectException("no menu item to insert");
  if (index < 0 || index > Count()) throw OutOfBoundsException("menu index out of range");
  // An item has one parent at most and must be removed from it before it is inserted elsewhere.
  if (child->parent_ != nullptr) throw InvalidParentException("the menu item has a parent already");
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  showItems();
}

void MenuItem::Remove(int index) {
  if (index < 0 || index >= Count()) throw OutOfBoundsException("menu index out of range");
  auto child = children_[static_cast<std::size_t>(index)];
  // Taken out even while the menu is open: once the child has left children_, no later pass would
  // reach it.
  detachNative(child.get());
  child->parent_ = nullptr;
  children_.erase(children_.begin() + index);
  showItems();
}

void MenuItem::Remove(const std::shared_ptr<MenuItem>& child) {
  auto found = std::find(children_.begin(), children_.end(), child);
  if (found != children_.end()) Remove(static_cast<int>(found - children_.begin()));
}

std::shared_ptr<MenuItem> MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) throw OutOfBoundsException("menu index out of range");
  return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<MenuItem> MenuItem::Child(const std::string& name) const {
  for (const auto& child : children_)
    if (child->Name == name) return child;
  return nullptr;
}

// An item hidden while its menu is open leaves the native menu when the menu is next refreshed
// closed: the open menu still shows it, and a click on it chooses it.
void MenuItem::Visible(bool visible) {
  visible_ = visible;
  // Without a parent only the flag changes; Insert applies it later through showItems.
  if (parent_ != nullptr) parent_->showItems();
}

void MenuItem::RunEnableMenu() {
  // Enabling comes before the event so that a handler can still disable the item; the item's event
  // also runs before its children are walked, so its handler may rebuild them.
  if (AutoEnable) Enabled(true);
  Event_EnableMenu();
  for (auto& child : children_) child->RunEnableMenu();
}

std::shared_ptr<MenuItem> MenuItem::PopUp() {
  ClickedMenus::Take();
  appkit::Point at = objc::send<appkit::Point, "mouseLocation">(objc::cls<"NSEvent">());
  id event = objc::send<id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:clickCount:pressure:">(
      objc::cls<"NSEvent">(), appkit::kRightMouseDown, at, 0UL, 0.0, 0L, static_cast<id>(nullptr), 0L, 1L, 1.0f);
  if (Application* current = Application::Current()) current->UpdateMenus(*this);
  else RunEnableMenu();
  popupChoice.reset();
  poppingUp = true;
  try {
    objc::send<void, "popUpContextMenu:withEvent:forView:">(objc::cls<"NSMenu">(), SubmenuHandle(), event,
                                                            static_cast<id>(nullptr));
  } catch (...) {
    // A flag left set would make later choices from other menus skip HandleMenu.
    poppingUp = false;
    throw;
  }
  poppingUp = false;
  return std::exchange(popupChoice, nullptr);
}

MenuItem* MenuItem::FromHandle(id item) { return ownerOf(item); }
