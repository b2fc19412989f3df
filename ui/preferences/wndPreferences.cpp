#include "ui/preferences/wndPreferences.h"

#include "ui/controls/ImplicitWindow.h"
#include "ui/menus/MenuItemTexts.h"

wndPreferences::wndPreferences() {
  Title(MenuItemPreferences::LocalizedText());
  Width(500);
  Height(360);
}

std::shared_ptr<wndPreferences> wndPreferences::Implicit() { return ImplicitWindow<wndPreferences>(); }
