#include "ui/history/wndHistory.h"

#include "app/AppTexts.h"
#include "ui/controls/ImplicitWindow.h"

wndHistory::wndHistory() {
  Title(AppTexts::kHistory());
  Width(600);
  Height(400);
}

std::shared_ptr<wndHistory> wndHistory::Implicit() { return ImplicitWindow<wndHistory>(); }
