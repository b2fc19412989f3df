/*
 * Quits the current application, if any, and reports the action handled.
 */
#include "platform/framework/QuitMenuItem.h"

#include "platform/framework/Application.h"

bool QuitMenuItem::Event_Action() {
  if (Application* app = Application::Current()) app->Quit();
  return true;
}
