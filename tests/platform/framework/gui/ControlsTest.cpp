/*
 * Exercises the toolkit's controls together in one real window: frames, locks, actions, typing,
 * focus, selection and dimming. Most tests build the same fixture, which places one control of
 * each kind from a table and shows the window; the table later serves as the list of expected
 * frames. Input comes in three ways: calls on the C++ objects, native messages or events sent to
 * the views, and real clicks through the X server. Server clicks and focus changes take effect
 * later, so those tests pump events until the result is seen. Captured pixels show what was really
 * drawn.
 */
#include "platform/framework/gui/Canvas.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/ContainerControl.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/ProgressBar.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/framework/gui/Separator.h"
#include "platform/framework/gui/TabPanel.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/TextField.h"
#include "platform/framework/gui/UpDownArrows.h"
#include "platform/framework/gui/Window.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/NativeException.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ViewScreenshot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using gui_testing::pump;

// One row of the layout: the bounds given to a control, kept so that a test can compare them with
// what the control reports.
struct Placed {
  std::shared_ptr<RectControl> control;
  int left, top, width, height;
};

// A window with one control of each kind.
struct TestWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<PushButton> button = std::make_shared<PushButton>("Download");
  std::shared_ptr<Label> label = std::make_shared<Label>("Feeds:");
  std::shared_ptr<CheckBox> check = std::make_shared<CheckBox>("Check every hour");
  std::shared_ptr<TextField> field = std::make_shared<TextField>("http://example.org/feed");
  std::shared_ptr<TextArea> area = std::make_shared<TextArea>();
  std::shared_ptr<PopupMenu> popup = std::make_shared<PopupMenu>();
  std::shared_ptr<ProgressBar> progress = std::make_shared<ProgressBar>();
  std::shared_ptr<SegmentedControl> segments = std::make_shared<SegmentedControl>();
  std::shared_ptr<UpDownArrows> arrows = std::make_shared<UpDownArrows>();
  std::shared_ptr<Separator> separator = std::make_shared<Separator>();
  std::shared_ptr<ContainerControl> container = std::make_shared<ContainerControl>();
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  std::shared_ptr<Label> inner = std::make_shared<Label>("inside");
  // Holds the controls added directly to the window; the label inside the container is not among
  // them. Tests that collect values per control rely on this order staying the same.
  std::vector<Placed> placed;

  TestWindow() {
    window->Title("Toolkit");
    window->Left(40);
    window->Top(40);
    window->Width(420);
    window->Height(300);
    placed = {
        {label, 10, 10, 60, 20},       {field, 80, 10, 240, 22},    {button, 330, 8, 80, 26},
        {check, 10, 40, 200, 20},      {popup, 220, 40, 120, 24},   {arrows, 350, 40, 16, 24},
        {progress, 10, 70, 200, 16},   {segments, 220, 70, 80, 24}, {separator, 10, 100, 400, 4},
        {area, 10, 110, 200, 120},     {container, 220, 110, 190, 80}, {canvas, 220, 200, 190, 30},
    };
    popup->AddRow("Every hour");
    popup->AddRow("Every day");
    progress->Value(40);
    // Two segments of 30 each: the width expected after SizeToFit and the points clicked in the
    // selection test follow from this.
    segments->AddSegment("+", 30);
    segments->AddSegment("-", 30);
    area->Text("Downloaded files\nappear here.");
    canvas->Paint = [](Graphics& g) {
      g.ForeColor = {40, 90, 200, 0};
      g.FillRoundRect(0, 0, g.Width(), g.Height(), 10, 10);
      g.ForeColor = {255, 255, 255, 0};
      g.DrawString("Canvas", 8, 20);
    };
    // Fills the whole container, so a test that wants to see the container's own background has to
    // remove this Paint first.
    container->Paint = [](Graphics& g) {
      g.ForeColor = {230, 230, 200, 0};
      g.FillRect(0, 0, g.Width(), g.Height());
    };
    // These bounds count from the container's corner, unlike those in the table, which count from
    // the window's.
    inner->SetBounds(10, 10, 80, 20);
    container->AddControl(inner);
    for (auto& p : placed) {
      p.control->SetBounds(p.left, p.top, p.width, p.height);
      window->AddControl(p.control);
    }
    window->Show();
    pump();
  }
  ~TestWindow() { window->Close(); }
  // A copy would share the window and its controls, and close the window a second time.
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
};

TEST(Controls, EachKindTakesItsFrameAndTheWindowListsThemAll) {
  TestWindow w;
  for (const auto& p : w.placed) {
    SCOPED_TRACE(p.control->typeName());
    EXPECT_EQ(p.control->Left(), p.left);
    EXPECT_EQ(p.control->Top(), p.top);
    EXPECT_EQ(p.control->Width(), p.width);
    EXPECT_EQ(p.control->Height(), p.height);
    EXPECT_EQ((objc::send<id, "window">(p.control->Handle())), w.window->Handle());
    // The way back from a native view must lead to the very same C++ object, not just to an equal
    // one.
    EXPECT_EQ(RectControl::FromHandle(p.control->Handle()), p.control.get());
  }
  // The extra one is the label inside the container: the window counts nested controls too.
  EXPECT_EQ(w.window->ControlCount(), static_cast<int>(w.placed.size()) + 1);
  EXPECT_EQ(w.inner->Window(), w.window.get());
  // Inside the container, relative to its top-left corner.
  EXPECT_EQ(w.inner->Top(), 10);
  // The label starts at 220 + 10 = 230 across and 110 + 10 = 120 down. Native y counts from the
  // bottom of the 300 high content, so it is 160 for a label 20 high, and 300 - 160 - 20 gives 120
  // again.
  appkit::Rect inWindow = objc::send<appkit::Rect, "convertRect:toView:">(
      w.inner->Handle(), objc::send<appkit::Rect, "bounds">(w.inner->Handle()),
      objc::send<id, "contentView">(w.window->Handle()));
  EXPECT_DOUBLE_EQ(inWindow.origin.x, 230);
  EXPECT_DOUBLE_EQ(300 - inWindow.origin.y - inWindow.size.height, 120);
}

TEST(Controls, LocksFollowTheWindowsResize) {
  struct Case {
    bool left, top, right, bottom;
    int expectLeft, expectTop, expectWidth, expectHeight;
  };
  // The window grows by 100 x 50 from 420 x 300; the control starts at (50, 60, 100, 40).
  const std::vector<Case> cases = {
      {true, true, false, false, 50, 60, 100, 40},
      {true, true, true, false, 50, 60, 200, 40},
      {false, true, true, false, 150, 60, 100, 40},
      {true, false, false, true, 50, 110, 100, 40},
      {true, true, true, true, 50, 60, 200, 90},
  };
  // Locks on opposite sides stretch the control: left and right turn a width of 100 into 200, top
  // and bottom a height of 40 into 90. A lock on the far side alone moves it: right only takes
  // Left from 50 to 150, bottom only takes Top from 60 to 110.
  for (const auto& c : cases) {
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closing{window};
    window->Width(420);
    window->Height(300);
    auto canvas = std::make_shared<Canvas>();
    canvas->SetBounds(50, 60, 100, 40);
    canvas->LockLeft(c.left);
    canvas->LockTop(c.top);
    canvas->LockRight(c.right);
    canvas->LockBottom(c.bottom);
    window->AddControl(canvas);
    window->Show();
    // Bounds and locks are set before this, since the control keeps its distances relative to the
    // size the window had until now.
    window->Width(520);
    window->Height(350);
    SCOPED_TRACE(testing::Message() << c.left << c.top << c.right << c.bottom);
    EXPECT_EQ(canvas->Left(), c.expectLeft);
    EXPECT_EQ(canvas->Top(), c.expectTop);
    EXPECT_EQ(canvas->Width(), c.expectWidth);
    EXPECT_EQ(canvas->Height(), c.expectHeight);
  }
}

TEST(Controls, ButtonAndCheckBoxActions) {
  TestWindow w;
  int pushed = 0, checked = 0;
  w.button->Action = [&] { ++pushed; };
  w.check->Action = [&] { ++checked; };
  w.button->Push();
  EXPECT_EQ(pushed, 1);

  w.check->Value(true);  // by code
  EXPECT_EQ(checked, 1);
  w.check->Value(true);  // no change, no action
  EXPECT_EQ(checked, 1);
  // The box was checked, so the click turns it off and counts as the second action.
  objc::send<void, "performClick:">(w.check->Handle(), static_cast<id>(nullptr));  // by a click
  EXPECT_EQ(checked, 2);
  EXPECT_FALSE(w.check->Value());
  // Going from unchecked to indeterminate is a change as well, so the action runs a third time.
  w.check->State(CheckBox::Indeterminate);
  EXPECT_EQ(w.check->State(), CheckBox::Indeterminate);
  EXPECT_EQ(checked, 3);

  w.button->Enabled(false);
  BOOL enabled = objc::send<BOOL, "isEnabled">(w.button->Handle());
  EXPECT_FALSE(enabled);
  w.button->HelpTag("Starts the download");
  EXPECT_EQ(objc::text(objc::send<id, "toolTip">(w.button->Handle())), "Starts the download");
}

TEST(Controls, TextChangeForCodeAndForTypedText) {
  TestWindow w;
  std::vector<std::string> seen;
  // Records the text as read from inside the callback, which shows that the field already holds
  // the new text when TextChange runs.
  w.field->TextChange = [&] { seen.push_back(w.field->Text()); };
  w.field->Text("abc");
  EXPECT_EQ(seen, std::vector<std::string>{"abc"});

  // Focusing selects the whole text, so "x" replaces "abc" and "y" is added after it: the callback
  // sees "abc", "x" and "xy".
  w.field->SetFocus();
  for (const char* key : {"x", "y"})
    objc::catchNative([&] { objc::send<void, "sendEvent:">(w.window->Handle(), gui_testing::keyEvent(w.window->Handle(), key)); });
  pump();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].size(), 2u);  // typing replaced the selected text
  EXPECT_EQ(seen[2], "xy");

  int areaChanges = 0;
  w.area->TextChange = [&] { ++areaChanges; };
  w.area->Text("one\ntwo");
  EXPECT_EQ(w.area->Text(), "one\ntwo");
  // Key events go to the window's first responder, so the text view inside the area must have the
  // focus before "z" is sent. The text set by code was the first change, the key makes the second.
  objc::send<BOOL, "makeFirstResponder:">(w.window->Handle(), w.area->TextView());
  objc::catchNative([&] { objc::send<void, "sendEvent:">(w.window->Handle(), gui_testing::keyEvent(w.window->Handle(), "z")); });
  EXPECT_EQ(areaChanges, 2);
}

TEST(Controls, PopupSegmentsArrowsAndProgress) {
  TestWindow w;
  int changes = 0;
  w.popup->Change = [&] { ++changes; };
  // Rows count from 0, so 1 is the second row. Choosing it by code calls Change just as a user's
  // choice would.
  w.popup->ListIndex(1);
  EXPECT_EQ(w.popup->Text(), "Every day");
  EXPECT_EQ(changes, 1);
  w.popup->AddRow("Every day");  // duplicate texts are separate rows
  EXPECT_EQ(w.popup->ListCount(), 3);
  // The rows were "Every hour", "Every day", "Every day"; removing the first moves the others up
  // and leaves two, so index 5 below is out of range.
  w.popup->RemoveRow(0);
  EXPECT_EQ(w.popup->List(0), "Every day");
  EXPECT_THROW(w.popup->ListIndex(5), OutOfBoundsException);

  std::vector<int> chosen;
  w.segments->Action = [&](int i) { chosen.push_back(i); };
  objc::send<void, "setSelectedSegment:">(w.segments->Handle(), 1L);
  // Setting the selected segment natively does not send the action, so it is sent by hand to the
  // control's own target.
  objc::send<BOOL, "sendAction:to:">(w.segments->Handle(), objc::sel<"action:">(), objc::send<id, "target">(w.segments->Handle()));
  EXPECT_EQ(chosen, std::vector<int>{1});
  w.segments->Enabled(false);
  // A segment added while the whole control is disabled must start disabled, and come on with the
  // others when the control is enabled again.
  w.segments->AddSegment("?");
  BOOL third = objc::send<BOOL, "isEnabledForSegment:">(w.segments->Handle(), 2L);
  EXPECT_FALSE(third);
  w.segments->Enabled(true);
  third = objc::send<BOOL, "isEnabledForSegment:">(w.segments->Handle(), 2L);
  EXPECT_TRUE(third);
  w.segments->SegmentEnabled(0, false);
  EXPECT_FALSE(w.segments->SegmentEnabled(0));
  EXPECT_EQ(w.segments->SegmentLabel(2), "?");

  std::vector<std::string> clicks;
  w.arrows->Up = [&] { clicks.push_back("up"); };
  w.arrows->Down = [&] { clicks.push_back("down"); };
  // A value of 2 has to report up and 0 down. The last 2 checks that up is still reported after a
  // down.
  for (double value : {2.0, 0.0, 2.0}) {
    objc::send<void, "setDoubleValue:">(w.arrows->Handle(), value);
    objc::send<BOOL, "sendAction:to:">(w.arrows->Handle(), objc::sel<"action:">(), objc::send<id, "target">(w.arrows->Handle()));
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"up", "down", "up"}));

  w.progress->Value(75);
  EXPECT_DOUBLE_EQ(w.progress->Value(), 75);
  // A maximum of 0 gives no range to measure progress against, so the bar must switch to its
  // indeterminate form.
  w.progress->Maximum(0);
  BOOL indeterminate = objc::send<BOOL, "isIndeterminate">(w.progress->Handle());
  EXPECT_TRUE(indeterminate);
}

// Real presses on a segment: select-one keeps only the last one selected, select-any toggles each,
// select-none reports the segment and leaves none selected. The control is sized to its segments.
TEST(Controls, SegmentsSelectAsTheirSelectionTypeSaysOnRealClicks) {
  TestWindow w;
  w.segments->MacControlStyle(6);
  EXPECT_EQ(w.segments->MacControlStyle(), 6);
  // The fixture gave the control a width of 80; fitted to its two segments it is 60. The click
  // points below count on the segments filling it from the left edge.
  w.segments->SizeToFit();
  EXPECT_EQ(w.segments->Width(), 60);
  objc::send<void, "activateIgnoringOtherApps:">(gui_testing::app(), appkit::yes);
  // Activation takes effect only as events are handled, so no click is sent before the application
  // reports itself active.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isActive">(gui_testing::app()) != 0; }));
  std::vector<int> chosen;
  w.segments->Action = [&](int i) { chosen.push_back(i); };
  // Presses on the test's X server, in the middle of the segment.
  auto click = [&](int segment) {
    // Segments are 30 wide, so the points lie at 15.5 and 45.5 across and at half the height of
    // 24. A null view converts to the window's base coordinates.
    appkit::Point inWindow = objc::send<appkit::Point, "convertPoint:toView:">(
        w.segments->Handle(), appkit::Point{15.5 + 30 * segment, 12.5}, static_cast<id>(nullptr));
    appkit::Point onScreen = objc::send<appkit::Point, "convertBaseToScreen:">(w.window->Handle(), inWindow);
    appkit::Rect screen = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(w.window->Handle()));
    // Remembered before the press, so the wait below ends only when this click's own action has
    // arrived.
    const std::size_t before = chosen.size();
    // AppKit measures the screen from the bottom and the X server from the top, hence the
    // subtraction from the screen's height.
    gui_testing::serverClick(static_cast<int>(onScreen.x), static_cast<int>(screen.size.height - onScreen.y));
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return chosen.size() > before; }));
  };
  auto selected = [&] { return std::vector<bool>{w.segments->SegmentSelected(0), w.segments->SegmentSelected(1)}; };
  struct Case {
    SegmentedControl::SelectionTypes type;
    // The selection expected after clicking segment 0, then 1, then 0 again. With select-any the
    // third click turns segment 0 off and leaves 1 on, giving {false, true}.
    std::vector<bool> afterFirst, afterBoth, afterThird;
  };
  const std::vector<Case> cases = {
      {SegmentedControl::SelectAny, {true, false}, {true, true}, {false, true}},
      {SegmentedControl::SelectNone, {false, false}, {false, false}, {false, false}},
      {SegmentedControl::SelectOne, {true, false}, {false, true}, {true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Clears what the case before left behind; select-any, for one, ends with segment 1 still
    // selected.
    w.segments->SegmentSelected(0, false);
    w.segments->SegmentSelected(1, false);
    w.segments->SelectionType(c.type);
    EXPECT_EQ(w.segments->SelectionType(), c.type);
    // Emptied after the setup, so that the list compared below holds just the three clicks.
    chosen.clear();
    click(0);
    EXPECT_EQ(selected(), c.afterFirst);
    click(1);
    EXPECT_EQ(selected(), c.afterBoth);
    click(0);
    EXPECT_EQ(selected(), c.afterThird);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 0}));
  }
}

// How far a view's pixels lie from the window's background colour, summed over its channels.
long contrast(id view, Color background) {
  // A view showing nothing but the background gives 0. A pixel of (200, 210, 220) on a background
  // of (230, 230, 230) adds 30 + 20 + 10 = 60.
  gui_testing::Capture shot(view);
  long sum = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const Color c = shot.at(x, y);
      sum += std::abs(c.Red - background.Red) + std::abs(c.Green - background.Green) + std::abs(c.Blue - background.Blue);
    }
  return sum;
}

// While another window is key, each control with AutoDeactivate on draws dimmed (about half as far
// from the window's background, a text being edited too) and the others as before; a real click still acts on a control of the
// inactive window, which then draws as it did while active.
TEST(Controls, AutoDeactivatedControlsDrawDimmedWhileTheWindowIsInactiveAndStillTakeAClick) {
  const gui_testing::FollowingWindows following;
  TestWindow w;
  int checked = 0;
  w.check->Action = [&] { ++checked; };
  // The canvas is left out as the one to compare with: it must look exactly the same in an
  // inactive window.
  for (const auto& p : w.placed)
    if (p.control != w.canvas) p.control->AutoDeactivate(true);
  auto other = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingOther{other};
  // The first window ends at 40 + 420 = 460 across, so starting at 500 keeps the two apart and a
  // click on one cannot land on the other.
  other->Left(500);
  other->Top(40);
  other->Width(160);
  other->Height(100);
  other->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(other->Handle()); }));
  gui_testing::serverClickOn(objc::send<id, "contentView">(w.window->Handle()));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w.window->Handle()); }));

  // No control reaches this point: the rightmost ones end at 410 and the lowest at 230, so the
  // pixel shows the bare window.
  const Color background = gui_testing::Capture(objc::send<id, "contentView">(w.window->Handle())).at(415, 295);
  // Measured while the window has the focus, in the order of the table, so that index i means the
  // same control in the loops below.
  std::vector<long> active;
  for (const auto& p : w.placed) active.push_back(contrast(p.control->Handle(), background));

  gui_testing::serverClickOn(objc::send<id, "contentView">(other->Handle()));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(other->Handle()); }));
  EXPECT_FALSE((objc::send<BOOL, "isMainWindow">(w.window->Handle())));
  for (std::size_t i = 0; i < w.placed.size(); ++i) {
    const auto& control = w.placed[i].control;
    SCOPED_TRACE(control->typeName());
    const long inactive = contrast(control->Handle(), background);
    if (control == w.canvas) {
      EXPECT_EQ(inactive, active[i]);
      continue;
    }
    // Dimming must bring the contrast between 30 and 70 percent of the active one: a control that
    // had 1000 must now lie above 300 and below 700.
    EXPECT_LT(inactive, active[i] * 7 / 10) << "dimmed";
    EXPECT_GT(inactive, active[i] * 3 / 10) << "still shown";
  }
  // Taken before the next click, which makes the window active again and ends the dimming.
  gui_testing::saveScreenshot(objc::send<id, "contentView">(w.window->Handle()), "toolkit-window-inactive.png");

  gui_testing::serverClickOn(w.check->Handle());
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return checked == 1; })) << "the click into the inactive window was lost";
  EXPECT_TRUE(w.check->Value());
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w.window->Handle()); }));
  // The click left the box checked, but the active contrast was measured unchecked, so it is reset
  // before the exact comparison.
  w.check->Value(false);
  for (std::size_t i = 0; i < w.placed.size(); ++i) {
    SCOPED_TRACE(w.placed[i].control->typeName());
    EXPECT_EQ(contrast(w.placed[i].control->Handle(), background), active[i]);
  }
}

TEST(Controls, AContainerTakesTheFocusTabsAndItsBackColourOnlyWhenSetTo) {
  TestWindow w;
  std::vector<std::string> keys;
  w.container->KeyDown = [&](const std::string& key) {
    keys.push_back(key);
    return true;
  };
  // Asks the window itself who has the focus, because SetFocus may leave it where it was.
  auto containerFocused = [&] { return objc::send<id, "firstResponder">(w.window->Handle()) == w.container->Handle(); };
  w.container->SetFocus();
  EXPECT_FALSE(containerFocused()) << "no focus by default";

  w.container->AcceptFocus = true;
  w.container->SetFocus();
  ASSERT_TRUE(containerFocused());
  // Without AcceptTabs the Tab key must not reach KeyDown, so only "a" is recorded; with it both
  // keys are.
  for (bool tabs : {false, true}) {
    keys.clear();
    w.container->AcceptTabs = tabs;
    for (const char* key : {"a", "\t"})
      objc::send<void, "sendEvent:">(w.window->Handle(), gui_testing::keyEvent(w.window->Handle(), key));
    EXPECT_EQ(keys, tabs ? (std::vector<std::string>{"a", "\t"}) : std::vector<std::string>{"a"}) << tabs;
    // Tab may have moved the focus to another control, so the container takes it back for the next
    // round.
    w.container->SetFocus();
  }

  // The fixture's Paint would cover the background colour in both captures.
  w.container->Paint = nullptr;
  gui_testing::Capture plain(w.container->Handle());
  w.container->HasBackColor = true;
  w.container->BackColor = {200, 30, 30, 0};
  gui_testing::Capture filled(w.container->Handle());
  // (185, 75) is near the lower right corner of the 190 by 80 container, clear of the label inside
  // it.
  EXPECT_NE(plain.at(185, 75), (Color{200, 30, 30, 0}));
  EXPECT_EQ(filled.at(185, 75), (Color{200, 30, 30, 0}));
}

// A window's fields share one field editor; each field brings its own spelling check to it.
TEST(Controls, EachTextKeepsItsOwnSpellingCheck) {
  TestWindow w;
  auto second = std::make_shared<TextField>("second");
  second->SetBounds(80, 240, 100, 22);
  w.window->AddControl(second);
  auto spelling = [](id editor) { return objc::send<BOOL, "isContinuousSpellCheckingEnabled">(editor) != 0; };
  EXPECT_FALSE(w.field->AutomaticallyCheckSpelling());
  EXPECT_FALSE(w.area->AutomaticallyCheckSpelling());
  w.field->AutomaticallyCheckSpelling(true);
  // The second round goes back to each field after the other has used the shared editor, so a
  // setting left over from the other field would show.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [field, checked] : {std::pair{w.field, true}, {second, false}}) {
      field->SetFocus();
      // A field has an editor only while it is being edited, hence the SetFocus just before.
      id editor = objc::send<id, "currentEditor">(field->Handle());
      ASSERT_NE(editor, nullptr) << field->Text();
      EXPECT_EQ(spelling(editor), checked) << field->Text() << ", round " << round;
    }
  }
  w.field->SetFocus();
  w.field->AutomaticallyCheckSpelling(false);
  EXPECT_FALSE(spelling(objc::send<id, "currentEditor">(w.field->Handle()))) << "a field being edited follows at once";

  // The area has a text view of its own, so its setting can be read without giving it the focus.
  w.area->AutomaticallyCheckSpelling(true);
  EXPECT_TRUE(w.area->AutomaticallyCheckSpelling());
  EXPECT_TRUE(spelling(w.area->TextView()));
}

// Typing stops at LimitText characters wherever the insertion point is; code may set a longer text.
TEST(Controls, TypingKeepsAFieldWithinItsLimit) {
  TestWindow w;
  std::vector<std::string> seen;
  w.field->TextChange = [&] { seen.push_back(w.field->Text()); };
  auto type = [&](const std::string& keys) {
    // Sends one event per byte, so only ASCII text can be typed this way.
    for (char key : keys)
      objc::catchNative([&] {
        objc::send<void, "sendEvent:">(w.window->Handle(), gui_testing::keyEvent(w.window->Handle(), std::string(1, key)));
      });
    pump();
  };
  // A range of length 0 places the insertion point without selecting anything. The field must have
  // the focus, as the range is set on its editor.
  auto caretAt = [&](unsigned long at) {
    objc::send<void, "setSelectedRange:">(objc::send<id, "currentEditor">(w.field->Handle()), appkit::Range{at, 0});
  };
  w.field->LimitText = 3;
  w.field->Text("");
  w.field->SetFocus();
  type("abcd");
  EXPECT_EQ(w.field->Text(), "abc");
  EXPECT_EQ(seen.back(), "abc") << "TextChange sees the kept text";
  caretAt(1);
  type("x");
  EXPECT_EQ(w.field->Text(), "abc") << "a character typed inside is refused too";
  // Deleting at the end removes "c" and leaves "ab"; "y" then fills the field to its limit of 3
  // and "z" is refused.
  caretAt(3);
  objc::send<void, "deleteBackward:">(objc::send<id, "currentEditor">(w.field->Handle()), static_cast<id>(nullptr));
  type("yz");
  EXPECT_EQ(w.field->Text(), "aby");

  w.field->Text("longer than three");
  EXPECT_EQ(w.field->Text(), "longer than three");
  w.field->SetFocus();
  // Focusing selects the whole text, and a key would then replace it; a bare insertion point makes
  // "s" an addition, which the limit refuses.
  caretAt(6);
  type("s");
  EXPECT_EQ(w.field->Text(), "longer than three") << "typing adds nothing, and cuts nothing";

  w.field->LimitText = 0;
  w.field->Text("");
  w.field->SetFocus();
  type("0123456789");
  EXPECT_EQ(w.field->Text(), "0123456789") << "0: no limit";
}

// The controls of a tab page count from the corner of the panel's parent, like its other controls,
// whichever tab shows, and they lie where those coordinates say.
TEST(Controls, ATabPagesControlsAnswerInThePanelsParentCoordinates) {
  TestWindow w;
  auto tabs = std::make_shared<TabPanel>(std::vector<std::string>{"One", "Two"});
  tabs->SetBounds(220, 20, 190, 200);
  w.window->AddControl(tabs);
  auto first = std::make_shared<Label>("first"), second = std::make_shared<Label>("second");
  first->SetBounds(240, 70, 100, 20);
  second->SetBounds(250, 90, 120, 30);
  tabs->Append(0, first);
  tabs->Append(1, second);
  id content = objc::send<id, "contentView">(w.window->Handle());
  // Gives the place where a label is really drawn, as left and top from the window's upper corner.
  // The 300 is the content height used to turn native y around.
  auto shownAt = [&](const Label& label) {
    appkit::Rect r = objc::send<appkit::Rect, "convertRect:toView:">(
        label.Handle(), objc::send<appkit::Rect, "bounds">(label.Handle()), content);
    return std::array<int, 2>{static_cast<int>(std::lround(r.origin.x)),
                              static_cast<int>(std::lround(300 - r.origin.y - r.size.height))};
  };
  // Shows each page, then the first one again, so both labels are asked while their page shows and
  // while it is hidden.
  for (int tab : {0, 1, 0}) {
    tabs->Value(tab);
    pump();
    EXPECT_EQ(first->Left(), 240) << tab;
    EXPECT_EQ(first->Top(), 70) << tab;
    EXPECT_EQ(second->Left(), 250) << tab;
    EXPECT_EQ(second->Top(), 90) << tab;
    EXPECT_EQ(second->Width(), 120) << tab;
  }
  // The loop ended on the first tab, so only this label's page is showing when its place is
  // measured.
  EXPECT_EQ(shownAt(*first), (std::array<int, 2>{240, 70}));
  // Moved while its page is hidden: the new position has to hold once the page is shown.
  second->Top(100);
  second->Left(260);
  tabs->Value(1);
  pump();
  EXPECT_EQ(shownAt(*second), (std::array<int, 2>{260, 100}));
  EXPECT_EQ(second->Top(), 100);
  EXPECT_EQ(second->Left(), 260);
}

TEST(Controls, AScreenshotOfTheTestWindowIsWritten) {
  TestWindow w;
  auto saved =
      Picture::Open(gui_testing::saveScreenshot(objc::send<id, "contentView">(w.window->Handle()), "toolkit-window.png"));
  ASSERT_TRUE(saved);
  // The picture is as wide as the window, so one pixel stands for one unit and the points below
  // can be read from the layout table.
  EXPECT_EQ(saved->Width(), 420);
  // The canvas and the container painted where they stand.
  EXPECT_EQ(saved->Pixel(225, 215), (Color{40, 90, 200, 0}));
  // Two pixels in from the container's corner at (220, 110) and outside the label that starts at
  // (230, 120), so the colour comes from the container's Paint.
  EXPECT_EQ(saved->Pixel(222, 112), (Color{230, 230, 200, 0}));
}

}  // namespace
