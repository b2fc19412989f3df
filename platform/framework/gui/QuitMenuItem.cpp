/*
 * Asks the current application to quit and reports the choice as handled.
 */
#include "platform/framework/gui/QuitMenuItem.h"

#include "platform/framework/gui/Application.h"

bool QuitMenuItem::Event_Action() {
  if (Application* app = Application::Current()) app->Quit();
  return true;
}
