/*
 * Answers the feedback item with the window that wndFeedback::Implicit() hands out.
 */
#include "ui/menus/HelpMenuItemSendFeedback.h"

#include "ui/feedback/wndFeedback.h"

bool HelpMenuItemSendFeedback::Event_Action() {
  wndFeedback::Implicit()->Show();
  return true;
}
