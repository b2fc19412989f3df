#include "platform/framework/gui/MessageDialog.h"

#include "platform/framework/mends/AlertLayout.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/mends/KeypadEnter.h"
#include "platform/framework/mends/ModalFocus.h"
#include "platform/framework/mends/WindowManagerClose.h"
#include "platform/framework/mends/WindowManagerMinimize.h"

#include <optional>
#include <vector>

namespace {

// NSAlert's first button answers 1000, the next 1001, and so on.
constexpr long kFirstButton = 1000;

// NSAlertStyle of GNUstep: warning 0, informational 1, critical 2.
unsigned long alertStyle(int icon) {
  switch (icon) {
    case MessageDialog::GraphicStop: return 2;
    case MessageDialog::GraphicCaution: return 0;
    default: return 1;
  }
}

// Return and Enter press the default button and Escape the Cancel button: GNUstep's panel gives its
// buttons no keys, and makes them anew as it opens.
void giveKeys(id panel, const std::vector<MessageDialogButton*>& shown) {
  for (MessageDialogButton* button : shown) {
    id native = appkit::buttonTitled(objc::send<id, "contentView">(panel), button->Caption);
    if (native == nullptr) continue;
    if (button->Default) objc::send<void, "setDefaultButtonCell:">(panel, objc::send<id, "cell">(native));
    if (button->Cancel) objc::send<void, "setKeyEquivalent:">(native, objc::string("\x1b"));
  }
}

}  // namespace

MessageDialog::MessageDialog() {
  ActionButton = {"OK", true, true, false};
  CancelButton = {"Cancel", false, false, true};
}

MessageDialogButton* MessageDialog::ShowModal() {
  // A quitting program asks nothing more: the dialog answers as cancelled.
  if (Application* current = Application::Current(); current != nullptr && current->Quitting())
    return CancelButton.Visible ? &CancelButton : nullptr;
  appkit::application();
  WindowManagerMinimize::Take();
  KeypadEnter::Take();
  appkit::wrapAlertTexts();
  id alert = objc::send<id, "init">(appkit::alloc<"NSAlert">());
  objc::send<void, "setMessageText:">(alert, objc::string(Message));
  objc::send<void, "setInformativeText:">(alert, objc::string(Explanation));
  objc::send<void, "setAlertStyle:">(alert, alertStyle(Icon));
  std::vector<MessageDialogButton*> shown;
  for (MessageDialogButton* button : {&ActionButton, &CancelButton, &AlternateActionButton}) {
    if (!button->Visible) continue;
    objc::send<id, "addButtonWithTitle:">(alert, objc::string(button->Caption));
    shown.push_back(button);
  }
  // The window manager's close answers as the Cancel button, or as the only button there is.
  std::optional<WindowManagerClose> closeAnswer;
  if (CancelButton.Visible || shown.size() == 1)
    closeAnswer.emplace(CancelButton.Visible ? CancelButton.Caption : shown.front()->Caption);
  // Opened from the tray, the box must take the keyboard from the program that has it. NSAlert makes
  // the box's window as it runs and lets go of it before it returns (its `window` is nil before and
  // after), so the box is taken as the modal window: once modal it gets its title and keys.
  id panel = nullptr;
  const ModalFocus focus(nullptr, [&](id modal) {
    panel = objc::send<id, "retain">(modal);
    if (!Title.empty()) objc::send<void, "setTitle:">(panel, objc::string(Title));
    giveKeys(panel, shown);
  });
  long answer = 0;
  try {
    answer = objc::send<long, "runModal">(alert);
  } catch (...) {
    objc::send<void, "release">(panel);
    objc::send<void, "release">(alert);
    throw;
  }
  // The answered box stays alive and key itself: GNUstep would show it again (finishing its launch,
  // or handing the keyboard back) as the key window it still claims to be.
  appkit::resignKeyAndMain(panel);
  objc::send<void, "orderOut:">(panel, static_cast<id>(nullptr));
  objc::send<void, "release">(panel);
  objc::send<void, "release">(alert);
  long index = answer - kFirstButton;
  // Stopped without a button (the program quits): as cancelled.
  if (index < 0 || index >= static_cast<long>(shown.size()))
    return CancelButton.Visible ? &CancelButton : (shown.empty() ? nullptr : shown.front());
  return shown[static_cast<std::size_t>(index)];
}

int MsgBox(const std::string& message) {
  MessageDialog dialog;
  // The first paragraph is the box's message, in bold; the paragraphs after it explain.
  const std::size_t paragraph = message.find("\n\n");
  dialog.Message = message.substr(0, paragraph);
  if (paragraph != std::string::npos) dialog.Explanation = message.substr(paragraph + 2);
  dialog.ShowModal();
  return 1;
}
