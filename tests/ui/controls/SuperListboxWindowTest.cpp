#include "platform/framework/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/controls/Screenshot.h"
#include "tests/ui/controls/SuperListboxTestList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
