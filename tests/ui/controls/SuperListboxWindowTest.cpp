#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/ui/controls/Screenshot.h"
#include "tests/ui/controls/SuperListboxTestList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kDownArrow = "\xEF\x9C\x81";  // U+F701
const std::string kRightArrow = "\xEF\x9C\x83";  // U+F703
constexpr int kRowHeight = 20;

TEST(SuperListboxWindow, AShownListHasStripedRowsAndIsDrivenByTheKeyboard) {
  gui_testing::app();
  auto window = std::make_shared<Window>();
  window->Width(260);
  window->Height(200);
  auto list = std::make_shared<TestList>();
  list->SetBounds(0, 0, 260, 200);
  list->ColumnCount(2);
  list->AlternatingRowColors = true;
  list->Hierarchical = false;
  window->AddControl(list);
  for (const char* name : {"alpha", "bravo", "charlie", "delta", "echo"}) list->AddRow(name, "feed");
  list->AddFolder("golf");
  list->ExpandRow = [&](int) { list->AddRow("hotel", "child"); };
  window->Show();
  list->SetFocus();
  gui_testing::pump();

  auto key = [&](const std::string& characters, std::int64_t at) {
    list->now = at;
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::keyEvent(window->Handle(), characters));
  };
  key(kDownArrow, 1000);
  EXPECT_EQ(list->ListIndex(), 0);
  key("c", 1100);
  EXPECT_EQ(list->ListIndex(), 2);
  key(kDownArrow, 1110);
  EXPECT_EQ(list->ListIndex(), 3);
  key("g", 1200);
  EXPECT_EQ(list->ListIndex(), 5);
  key(kRightArrow, 1210);
  ASSERT_EQ(list->ListCount(), 7);
  EXPECT_EQ(list->Cell(6, 0), "hotel");
  EXPECT_EQ(list->RowIndent(6), 1);

  ui_testing::screenshot(*window, "superlistbox-striped.png");
  gui_testing::Capture shot(list->DocumentView());
  auto middleOf = [&](int row) { return shot.at(200, row * kRowHeight + kRowHeight / 2); };
  EXPECT_NE(middleOf(0), middleOf(1)) << "stripes";
  EXPECT_EQ(middleOf(0), middleOf(2));
  EXPECT_EQ(middleOf(1), middleOf(3));
  EXPECT_NE(middleOf(5), middleOf(1)) << "the selected row shows its highlight";
  EXPECT_NE(middleOf(5), middleOf(0));
  window->Close();
}

TEST(SuperListboxWindow, ARealPressOnTheRightEdgeDragsTheListWiderAndMovesItsNeighbour) {
  constexpr unsigned long kLeftMouseDragged = 6;
  gui_testing::app();
  auto window = std::make_shared<Window>();
  window->Width(500);
  window->Height(200);
  auto list = std::make_shared<TestList>();
  list->SetBounds(10, 20, 200, 150);
  list->Resizable = true;
  auto beside = std::make_shared<Label>("beside");
  beside->SetBounds(220, 20, 260, 20);
  window->AddControl(list);
  window->AddControl(beside);
  for (const char* name : {"alpha", "bravo", "charlie"}) list->AddRow(name);
  list->Open = [&] { list->AttachControl(beside, false); };
  std::vector<std::string> owner;
  list->MouseDown = [&](int x, int y) {
    owner.push_back(std::to_string(x) + "," + std::to_string(y));
    return false;
  };
  std::vector<int> moved;
  list->Moved = [&](int delta) { moved.push_back(delta); };
  window->Show();
  gui_testing::pump();

  // A point of the list (its own top-left coordinates) in the window's base coordinates.
  auto mouse = [&](unsigned long type, int x, int y) {
    const appkit::Point at = gui_testing::inWindow(window->Handle(), 10.5 + x, 20.5 + y);
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::mouseEvent(window->Handle(), type, at));
  };
  mouse(appkit::kLeftMouseDown, 100, 50);
  mouse(appkit::kLeftMouseUp, 100, 50);
  EXPECT_EQ(owner, std::vector<std::string>{"100,50"}) << "the press is reported where it is in the list";
  EXPECT_EQ(list->Width(), 200);

  mouse(appkit::kLeftMouseDown, 198, 50);
  mouse(kLeftMouseDragged, 220, 60);
  mouse(kLeftMouseDragged, 248, 60);
  mouse(appkit::kLeftMouseUp, 248, 60);
  EXPECT_EQ(owner.size(), 1u) << "a press on the edge is the splitter's";
  EXPECT_EQ(list->Width(), 250);
  EXPECT_EQ(beside->Left(), 270);
  EXPECT_EQ(beside->Width(), 210);
  EXPECT_EQ(moved, (std::vector<int>{22, 50}));
  ui_testing::screenshot(*window, "superlistbox-resized.png");
  window->Close();
}

class SuperListboxChords : public testing::TestWithParam<gui_testing::Speed> {};

// A letter typed with Ctrl or Alt held, on the test's X server, selects no row by type-ahead; the
// letter alone does. A machine's chord is released before the list handles its letter.
TEST_P(SuperListboxChords, ALetterTypedWithCtrlOrAltIsNoTypeAhead) {
  gui_testing::app();
  const gui_testing::FollowingWindows following;
  auto window = std::make_shared<Window>();
  window->Width(260);
  window->Height(200);
  auto list = std::make_shared<SuperListbox>();
  list->SetBounds(0, 0, 260, 200);
  window->AddControl(list);
  for (const char* name : {"alpha", "bravo", "charlie"}) list->AddRow(name);
  int handled = 0;
  list->KeyDown = [&handled](const std::string&) {
    ++handled;
    return false;
  };
  window->Show();
  list->SetFocus();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(window->Handle()); }));
  list->ListIndex(0);
  for (const char* modifier : {"Control_L", "Alt_L"}) {
    handled = 0;
    ASSERT_TRUE(gui_testing::serverChord({modifier, "b"}, GetParam(), [&] { return handled == 1; })) << modifier;
    EXPECT_EQ(list->ListIndex(), 0) << modifier;
  }
  EXPECT_TRUE(gui_testing::serverChord({"c"}, GetParam(), [&] { return list->ListIndex() == 2; }));
  ui_testing::screenshot(*window, std::string("superlistbox-after-chords-") + gui_testing::speedName(GetParam()) + ".png");
  window->Close();
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, SuperListboxChords, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames());

}  // namespace
