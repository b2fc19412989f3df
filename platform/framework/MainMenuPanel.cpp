/*
 * Asks the application for its main menu and sends that menu display or close.
 */
#include "platform/framework/MainMenuPanel.h"

#include "platform/framework/AppKitTypes.h"

namespace appkit {

void showMainMenu(bool shown) {
  id menu = objc::send<id, "mainMenu">(application());
  if (menu == nullptr) return;
  if (shown) objc::send<void, "display">(menu);
  else objc::send<void, "close">(menu);
}

}  // namespace appkit
