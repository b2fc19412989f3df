#include "ui/menus/wndAbout.h"

#include "ui/controls/ImplicitWindow.h"
#include "ui/menus/MenuItemTexts.h"

wndAbout::wndAbout() {
  Title(MenuItemAbout::LocalizedText());
  Width(360);
  Height(240);
}

std::shared_ptr<wndAbout> wndAbout::Implicit() { return ImplicitWindow<wndAbout>(); }
