/*
 * Turns the rows of the menu table into one shared tree of menu items. Shared() makes the bar on
 * first use, and Constructor() then runs the five builds, whose order is the order of the menus.
 * Each row becomes an item that is appended to a menu already in the tree, so a menu's row has to
 * come before the rows placed in it.
 */
#include "ui/menus/MainMenubar.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "ui/controls/EditSelectAll.h"
#include "ui/menus/HelpMenuItemDebug.h"
#include "ui/menus/MenubarRow.h"

#include <string_view>

namespace {

// Never destroyed: the menu bar lives until the process ends, past GNUstep's own teardown. Nil
// until the first build has succeeded.
std::shared_ptr<MainMenubar>* made = nullptr;

// The menu that `path` names from `bar` down; the bar itself for "".
std::shared_ptr<MenuItem> menuAt(const std::shared_ptr<MenuItem>& bar, std::string_view path) {
  std::shared_ptr<MenuItem> menu = bar;
  // Takes one name off the path at each turn: "EditMenu/EditFind" goes to EditMenu, then to
  // EditFind below it, and an empty rest ends the loop.
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string name(path.substr(0, slash));
    menu = menu->Child(name);
    if (!menu) throw NilObjectException("no menu named " + name);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return menu;
}

}  // namespace

std::shared_ptr<MainMenubar> MainMenubar::Shared() {
  if (made == nullptr) {
    auto bar = std::make_shared<MainMenubar>();
    bar->Constructor();
    made = new std::shared_ptr<MainMenubar>(bar);
  }
  return *made;
}

void MainMenubar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

void MainMenubar::Untitled0() { build(FileMenuRows()); }
void MainMenubar::Untitled1() { build(EditMenuRows()); }
void MainMenubar::Untitled2() { build(ViewMenuRows()); }
void MainMenubar::Untitled3() { build(WindowMenuRows()); }
void MainMenubar::Untitled4() { build(HelpMenuRows()); }

void MainMenubar::build(std::span<const MenubarRow> rows) {
  for (const MenubarRow& row : rows) {
    auto item = row.make();
    item->Name = row.name;
    item->AutoEnable = row.autoEnable;
    item->Index = row.index;
    item->Text(row.caption != nullptr ? row.caption() : "-");
    item->Visible(row.visible);
    if (row.shortcut != nullptr) item->KeyboardShortcut(row.shortcut);
    // shared_from_this needs the bar to be owned by a shared_ptr already, which is why the
    // building is done in Constructor() and not in the C++ constructor.
    menuAt(shared_from_this(), row.parent)->Append(item);
  }
}

std::shared_ptr<HelpMenuItemDebug> HelpDebug() {
  Application* app = Application::Current();
  std::shared_ptr<MenuItem> bar = app != nullptr ? app->MenuBar() : nullptr;
  // An item of that name but another class also gives nullptr.
  return bar ? std::dynamic_pointer_cast<HelpMenuItemDebug>(MenuItemNamed(*bar, "HelpDebug")) : nullptr;
}
