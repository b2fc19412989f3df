#include "platform/framework/gui/MessageDialog.h"

#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/platform/framework/ViewScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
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

// Opened while another program has the keyboard (as from the tray), a box takes it: Return and keypad
// Enter press its default button and Escape its Cancel button, sent through the X server; once
// answered it does not come back when the program is active again.
TEST(MessageDialog, ABoxTakesTheKeyboardAndAnswersReturnKeypadEnterAndEscape) {
  gui_testing::launch();
  const struct {
    const char* key;
    const char* answer;
  } cases[] = {{"Return", "Send"}, {"KP_Enter", "Send"}, {"Escape", "Later"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const unsigned long other = gui_testing::serverShowOtherWindow(600, 400);
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverGiveFocus(other); }));
    MessageDialog dialog;
    dialog.Message = "Send the report?";
    dialog.ActionButton.Caption = "Send";
    dialog.CancelButton.Caption = "Later";
    dialog.CancelButton.Visible = true;
    auto answered = std::make_shared<bool>(false);
    gui_testing::whenModal([](id panel) { return gui_testing::serverFocused(panel); }, [&c, answered] {
      gui_testing::serverKeys({c.key});
      gui_testing::after(20, [answered] {
        if (*answered) return;
        ADD_FAILURE() << "the key was not answered";
        objc::send<void, "stopModal">(gui_testing::app());
        appkit::wakeEventLoop();
      });
    });
    MessageDialogButton* answer = dialog.ShowModal();
    *answered = true;
    gui_testing::serverCloseOtherWindow(other);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->Caption, c.answer);
    // The program is active again once the other window has gone: no answered box comes back.
    EXPECT_TRUE(gui_testing::pumpUntil([] { return objc::send<BOOL, "isActive">(gui_testing::app()) == appkit::yes; }));
    gui_testing::pump();
    EXPECT_EQ(gui_testing::visiblePanels(), std::vector<std::string>{});
  }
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

// The windows of the program that are off the screen but still claim to be key or main.
std::vector<std::string> heldOffScreen() {
  id windows = objc::send<id, "windows">(gui_testing::app());
  std::vector<std::string> held;
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(windows); i < n; ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    if (objc::send<BOOL, "isVisible">(window) == appkit::no &&
        (objc::send<BOOL, "isKeyWindow">(window) != appkit::no || objc::send<BOOL, "isMainWindow">(window) != appkit::no))
      held.push_back(objc::text(objc::send<id, "title">(window)));
  }
  return held;
}

// A box shows the title asked for, and once answered lets go of the keyboard: one still key once gone,
// GNUstep shows again as the program's key window (as it finishes its launch).
TEST(MessageDialog, AnAnsweredBoxIsNeitherKeyNorMainOnceGone) {
  MessageDialog dialog;
  dialog.Title = "Feeds";
  dialog.Message = "Keep the feed?";
  bool titled = false;
  gui_testing::whenModal([](id panel) { return gui_testing::serverFocused(panel); }, [&titled] {
    gui_testing::onceItHolds(
        [] { return objc::text(objc::send<id, "title">(objc::send<id, "modalWindow">(gui_testing::app()))) == "Feeds"; },
        [] { gui_testing::pressLater("OK"); }, &titled);
  });
  EXPECT_EQ(dialog.ShowModal(), &dialog.ActionButton);
  EXPECT_TRUE(titled);
  EXPECT_EQ(heldOffScreen(), std::vector<std::string>{});
}

TEST(MessageDialog, MsgBoxHasOneButton) {
  gui_testing::pressLater("OK");
  EXPECT_EQ(MsgBox("Done."), 1);
}

// The text field of `view` (depth first) that shows `text`, or nil.
id fieldShowing(id view, const std::string& text) {
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSTextField">()) &&
      objc::text(objc::send<id, "stringValue">(view)) == text)
    return view;
  id views = objc::send<id, "subviews">(view);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(views); i < n; ++i)
    if (id found = fieldShowing(objc::send<id, "objectAtIndex:">(views, i), text)) return found;
  return nullptr;
}

// The fewest lines the words of `field` need at its width: each paragraph's width on one line, cut
// into pieces of the field's width (an empty line between paragraphs may be lower than a line).
int linesNeeded(id field) {
  id font = objc::send<id, "font">(field);
  id attributes = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), font,
                                                                 objc::string("NSFont"));
  const double width = objc::send<appkit::Rect, "frame">(field).size.width;
  std::istringstream paragraphs(objc::text(objc::send<id, "stringValue">(field)));
  int lines = 0;
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (paragraph.empty()) continue;
    const double length = objc::send<appkit::Size, "sizeWithAttributes:">(objc::string(paragraph), attributes).width;
    lines += static_cast<int>(std::ceil(length / width));
  }
  return lines;
}

double lineHeight(id field) {
  id font = objc::send<id, "font">(field);
  return objc::send<double, "ascender">(font) - objc::send<double, "descender">(font);
}

bool inside(const appkit::Rect& inner, const appkit::Rect& outer) {
  return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
         inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
         inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}

bool overlap(const appkit::Rect& a, const appkit::Rect& b) {
  return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
         a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// Runs `body` with the modal window once the window manager has framed it and made it active, looking every 0.1 s.
void whenShown(std::function<void(id)> body, int attempts = 100) {
  gui_testing::after(0.1, [body, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel != nullptr && gui_testing::serverActive(panel) && gui_testing::placeOnServer(panel)) return body(panel);
    if (attempts > 1) return whenShown(body, attempts - 1);
    ADD_FAILURE() << "no modal window was shown";
    objc::send<void, "stopModal">(gui_testing::app());
    appkit::wakeEventLoop();
  });
}

struct Note {
  std::string name, note, message, explanation;
};

class NoteText : public testing::TestWithParam<Note> {};

// A note's message and explanation each show whole, wrapped inside the box, apart from each other
// and from the button, which a real click then presses. A note's first paragraph is its message.
TEST_P(NoteText, ShowsWholeWrappedAndTheBoxGrowsToFitIt) {
  const Note& c = GetParam();
  bool checked = false;
  whenShown([&](id panel) {
    checked = true;
    id content = objc::send<id, "contentView">(panel);
    const appkit::Rect box = objc::send<appkit::Rect, "bounds">(content);
    EXPECT_EQ(objc::text(objc::send<id, "title">(panel)).find(c.explanation.empty() ? c.message : c.explanation),
              std::string::npos);
    id button = gui_testing::findButton(content, "OK");
    ASSERT_NE(button, nullptr);
    std::vector<appkit::Rect> parts{objc::send<appkit::Rect, "frame">(button)};
    for (const std::string& text : {c.message, c.explanation}) {
      if (text.empty()) continue;
      id field = fieldShowing(content, text);
      if (field == nullptr) {
        ADD_FAILURE() << "no field shows " << text;
        continue;
      }
      const appkit::Rect frame = objc::send<appkit::Rect, "frame">(field);
      EXPECT_TRUE(inside(frame, box)) << frame.origin.x << "," << frame.origin.y << " " << frame.size.width << "x"
                                      << frame.size.height << " in " << box.size.width << "x" << box.size.height;
      EXPECT_GE(frame.size.height, linesNeeded(field) * lineHeight(field));
      for (const auto& other : parts) EXPECT_FALSE(overlap(frame, other));
      parts.push_back(frame);
    }
    gui_testing::saveScreenshot(content, "note-" + c.name + ".png");
    gui_testing::serverClickOn(button);
  });
  objc::send<void, "activateIgnoringOtherApps:">(gui_testing::app(), appkit::yes);
  EXPECT_EQ(MsgBox(c.note), 1);
  EXPECT_TRUE(checked);
}

// How far below the top of a box as shown its message stands, and the highest of its parts.
struct Shape {
  double height = 0, messageTop = -1, partsTop = -1;
};

Shape shapeOf(id panel, const std::string& message) {
  id content = objc::send<id, "contentView">(panel);
  const appkit::Rect box = objc::send<appkit::Rect, "bounds">(content);
  const bool flipped = objc::send<BOOL, "isFlipped">(content) != 0;
  auto belowTop = [&](id view) {
    const appkit::Rect frame = objc::send<appkit::Rect, "frame">(view);
    return flipped ? frame.origin.y : box.size.height - frame.origin.y - frame.size.height;
  };
  Shape shape{box.size.height};
  id views = objc::send<id, "subviews">(content);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(views); i < n; ++i) {
    const double top = belowTop(objc::send<id, "objectAtIndex:">(views, i));
    if (shape.partsTop < 0 || top < shape.partsTop) shape.partsTop = top;
  }
  if (id field = fieldShowing(content, message)) shape.messageTop = belowTop(field);
  return shape;
}

// A box without an explanation keeps no room for one: its message stands as near the top as in a
// box with one, and it is shorter by at least the explanation's height.
TEST(MessageDialog, ABoxWithoutAnExplanationIsNoTallerThanItsMessageNeeds) {
  const std::string message = "Done.", explanation = "The feed list was saved.";
  std::array<Shape, 2> shapes;
  double explanationHeight = 0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const bool explained = i == 1;
    bool checked = false;
    whenShown([&](id panel) {
      checked = true;
      id content = objc::send<id, "contentView">(panel);
      shapes[i] = shapeOf(panel, message);
      if (id field = explained ? fieldShowing(content, explanation) : nullptr)
        explanationHeight = objc::send<appkit::Rect, "frame">(field).size.height;
      gui_testing::saveScreenshot(content, explained ? "note-explained.png" : "note-message-alone.png");
      gui_testing::serverClickOn(gui_testing::findButton(content, "OK"));
    });
    objc::send<void, "activateIgnoringOtherApps:">(gui_testing::app(), appkit::yes);
    EXPECT_EQ(MsgBox(explained ? message + "\n\n" + explanation : message), 1);
    ASSERT_TRUE(checked);
  }
  ASSERT_GE(shapes[0].messageTop, 0) << "no field shows the message";
  ASSERT_GT(explanationHeight, 0) << "no field shows the explanation";
  EXPECT_EQ(shapes[0].messageTop, shapes[1].messageTop);
  EXPECT_EQ(shapes[0].partsTop, shapes[1].partsTop);
  EXPECT_LE(shapes[0].height, shapes[1].height - explanationHeight);
}

const std::string sentence = "The address of the feed has been copied to the clipboard, ready to paste anywhere. ";
const std::string reason = "line 3: Opening and ending tag mismatch: item line 2 and channel, " + sentence;

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, NoteText,
    testing::Values(Note{"Long", sentence + sentence + sentence, sentence + sentence + sentence, ""},
                    Note{"Paragraphs", "Could not process feed due to malformed XML\n\nNightly builds\n\n" + reason,
                         "Could not process feed due to malformed XML", "Nightly builds\n\n" + reason}),
    [](const testing::TestParamInfo<Note>& info) { return info.param.name; });

}  // namespace
