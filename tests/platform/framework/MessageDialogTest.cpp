#include "platform/framework/MessageDialog.h"

#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers the button that `press` names in a three-button alert.
MessageDialogButton* answerTo(MessageDialog& dialog, const std::string& press) {
  dialog.Icon = MessageDialog::GraphicCaution;
  dialog.Message = "Delete the feed?";
  dialog.Explanation = "Its history goes too.";
  dialog.ActionButton.Caption = "Delete";
  dialog.CancelButton.Caption = "Keep";
  dialog.CancelButton.Visible = true;
  dialog.AlternateActionButton.Caption = "Ask Later";
  dialog.AlternateActionButton.Visible = true;
  gui_testing::pressLater(press);
  return dialog.ShowModal();
}

TEST(MessageDialog, ShowModalAnswersTheActionButton) {
  MessageDialog dialog;
  EXPECT_EQ(answerTo(dialog, "Delete"), &dialog.ActionButton);
}

TEST(MessageDialog, ShowModalAnswersTheCancelButton) {
  MessageDialog dialog;
  EXPECT_EQ(answerTo(dialog, "Keep"), &dialog.CancelButton);
}

TEST(MessageDialog, ShowModalAnswersTheAlternateButton) {
  MessageDialog dialog;
  EXPECT_EQ(answerTo(dialog, "Ask Later"), &dialog.AlternateActionButton);
}

// The program shows an error dialog right after a message: each alert must end on its own press.
TEST(MessageDialog, AlertsInARowEachAnswerTheirButton) {
  MessageDialog first, second;
  EXPECT_EQ(answerTo(first, "Keep"), &first.CancelButton);
  EXPECT_EQ(answerTo(second, "Ask Later"), &second.AlternateActionButton);
  gui_testing::pressLater("OK");
  EXPECT_EQ(MsgBox("Done."), 1);
  MessageDialog third;
  EXPECT_EQ(answerTo(third, "Delete"), &third.ActionButton);
}

TEST(MessageDialog, MsgBoxHasOneButton) {
  gui_testing::pressLater("OK");
  EXPECT_EQ(MsgBox("Done."), 1);
}

}  // namespace
