// A modal alert over NSAlert: message, explanation, icon, and up to three buttons. ShowModal answers
// the button pressed.
#pragma once

#include <string>

struct MessageDialogButton {
  std::string Caption;
  bool Visible = false;
  bool Default = false;
  bool Cancel = false;
};

class MessageDialog {
 public:
  enum Icons { GraphicNote = 0, GraphicCaution = 1, GraphicStop = 2, GraphicQuestion = 3 };

  MessageDialog();

  int Icon = GraphicNote;
  std::string Title;
  std::string Message;
  std::string Explanation;
  MessageDialogButton ActionButton;
  MessageDialogButton CancelButton;
  MessageDialogButton AlternateActionButton;

  // Handles events until a button is pressed; answers that button (one of the three members).
  MessageDialogButton* ShowModal();
};

// A note with an OK button; answers 1 when it is closed. Its first paragraph (up to a blank line) is
// the note's message, the rest its explanation.
int MsgBox(const std::string& message);
