#include "ui/menus/MainMenubar.h"

#include "platform/framework/Application.h"
#include "ui/controls/EditSelectAll.h"
#include "ui/menus/MenuItemTexts.h"

namespace {

// Never destroyed: the menu bar lives until the process ends, past GNUstep's own teardown. Nil
// while it is being made (the menus' enabling pass runs during that).
std::shared_ptr<MainMenubar>* made = nullptr;

std::shared_ptr<MenuItem> menu(const std::string& title) { return std::make_shared<MenuItem>(title); }

}  // namespace

MainMenubar::MainMenubar() {
  auto file = menu("File");
  auto quit = menu("Quit");
  quit->KeyboardShortcut("Q");
  quit->Action = [] {
    if (Application* app = Application::Current()) app->Quit();
    return true;
  };
  file->Append(quit);
  auto help = menu(MenuItemHelpMenu::LocalizedText());
  help->Name = "HelpMenu";
  auto debug = menu("Debug");
  debug->Name = "HelpDebug";
  debug->Visible(false);
  help->Append(debug);
  for (const auto& item : {file, menu("Edit"), menu("View"), menu("Window"), help}) Append(item);
}

std::shared_ptr<MainMenubar> MainMenubar::Shared() {
  if (made == nullptr) made = new std::shared_ptr<MainMenubar>(std::make_shared<MainMenubar>());
  return *made;
}

std::shared_ptr<MenuItem> HelpDebug() { return made != nullptr ? MenuItemNamed(**made, "HelpDebug") : nullptr; }
