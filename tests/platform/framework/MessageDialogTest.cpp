#include "platform/framework/MessageDialog.h"

#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The button titled `title` among the subviews of `view`, depth first.
id findButton(id view, const std::string& title) {
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSButton">()) &&
      objc::text(objc::send<id, "title">(view)) == title)
    return view;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (id found = findButton(objc::send<id, "objectAtIndex:">(subviews, i), title)) return found;
  return nullptr;
}

// Presses `title` in the modal window once it is up.
void pressLater(const std::string& title) {
  gui_testing::after(0.2, [title] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    ASSERT_NE(panel, nullptr);
    id content = objc::send<id, "contentView">(panel);
    id button = findButton(content, title);
    ASSERT_NE(button, nullptr) << title;
    objc::send<void, "performClick:">(button, static_cast<id>(nullptr));
    appkit::wakeEventLoop();  // as the click of a person would
  });
}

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
  pressLater(press);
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
  pressLater("OK");
  EXPECT_EQ(MsgBox("Done."), 1);
  MessageDialog third;
  EXPECT_EQ(answerTo(third, "Delete"), &third.ActionButton);
}

TEST(MessageDialog, MsgBoxHasOneButton) {
  pressLater("OK");
  EXPECT_EQ(MsgBox("Done."), 1);
}

}  // namespace
