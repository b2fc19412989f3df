/*
 * Drives the splitter at the list's right edge with mouse events and checks the list's width, the
 * attached controls and the deltas given to Moved. Attaching takes a snapshot of a control's
 * position, a press in the strip starts a drag, drag steps are measured from that press, and a
 * release makes the reached width the new start. Drag keeps to MinWidth and MaxWidth, while
 * VerticalDrag does not. The last test follows the width through the preference store from closing
 * to opening.
 */
#include "ui/controls/SuperListbox.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "platform/framework/gui/ContainerControl.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MouseCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A resizable list 200 wide and 100 high, opened, with a control beside it and a move-only one.
struct SplitterFixture {
  std::shared_ptr<SuperListbox> list = std::make_shared<SuperListbox>();
  std::shared_ptr<Label> beside = std::make_shared<Label>("beside");
  std::shared_ptr<Label> moving = std::make_shared<Label>("moving");
  std::vector<int> moved;
  std::vector<std::string> ownerMouse;

  SplitterFixture() {
    list->SetBounds(0, 0, 200, 100);
    list->Resizable = true;
    // Its right edge is at 710 and stays there through a drag: the left edge moves by the delta
    // and the width shrinks by as much.
    beside->SetBounds(210, 0, 500, 20);
    moving->SetBounds(320, 0, 50, 20);
    list->Moved = [this](int delta) { moved.push_back(delta); };
    list->MouseDown = [this](int x, int y) {
      ownerMouse.push_back("down " + std::to_string(x) + "," + std::to_string(y));
      return false;
    };
    // Attached while opening, after the bounds are set, so the snapshots hold the positions given
    // above.
    list->Open = [this] {
      list->AttachControl(beside, false);
      list->AttachControl(moving, true);
    };
    list->Event_Open();
  }
  // A press at (x, 10), then a drag step to each of `steps`.
  void drag(int from, const std::vector<int>& steps) {
    // A failed ASSERT_TRUE returns from this helper, not from the test that called it.
    ASSERT_TRUE(list->Event_MouseDown(from, 10));
    for (int x : steps) list->Event_MouseDrag(x, 10);
  }
};

TEST(SuperListboxSplitter, OnlyAPressInsideTheRightEdgeStripOfAnEnabledVisibleResizableListStartsADrag) {
  struct Press {
    int x, y;
    bool taken;
  };
  // The list is 200 by 100: the strip takes x from 197 to 199 and y from 1 to 99, so y 0 is
  // outside although it is within the list.
  for (const Press& p : std::vector<Press>{{196, 50, false}, {197, 50, true}, {199, 1, true}, {199, 0, false},
                                           {199, 99, true}, {199, 100, false}, {200, 50, false}}) {
    SplitterFixture f;
    EXPECT_EQ(f.list->Event_MouseDown(p.x, p.y), p.taken) << p.x << "," << p.y;
    // A press goes to one side only: taken for a drag, it does not reach the owner's MouseDown.
    EXPECT_EQ(f.ownerMouse.empty(), p.taken) << p.x << "," << p.y;
  }
  SplitterFixture disabled;
  disabled.list->Enabled(false);
  EXPECT_FALSE(disabled.list->Event_MouseDown(199, 50));
  EXPECT_EQ(disabled.ownerMouse, std::vector<std::string>{"down 199,50"});
  SplitterFixture fixed;
  fixed.list->Resizable = false;
  EXPECT_FALSE(fixed.list->Event_MouseDown(199, 50));
}

TEST(SuperListboxSplitter, TheCursorShowsTheSplitterOverTheStripOfAResizableListEvenWhenDisabled) {
  SplitterFixture f;
  f.list->Enabled(false);
  std::vector<std::pair<int, int>> moves;
  f.list->MouseMove = [&](int x, int y) { moves.emplace_back(x, y); };
  f.list->Event_MouseMove(198, 50);
  EXPECT_EQ(f.list->MouseCursor(), Cursors::SplitterEastWest());
  f.list->Event_MouseMove(100, 50);
  EXPECT_EQ(f.list->MouseCursor(), nullptr);
  f.list->Resizable = false;
  f.list->Event_MouseMove(198, 50);
  EXPECT_EQ(f.list->MouseCursor(), nullptr);
  // The owner hears of the three moves, whether or not the cursor was over the strip.
  EXPECT_EQ(moves.size(), 3u);
}

struct DragCase {
  const char* what;
  std::vector<int> steps;
  int width;
  // Distances from the width at the press, not from step to step: 219 and 239 after a press at 199
  // give 20 and 40.
  std::vector<int> moved;
};

TEST(SuperListboxSplitter, ADragResizesWithinTheBoundsAndTheAttachedControlsFollowTheEdge) {
  // A step that ends at the starting width is not reported. In the last case 200 + (100 - 199) =
  // 101 is raised to the minimum of 200, so the delta is 0 and Moved has just the earlier 50.
  const std::vector<DragCase> cases = {
      {"50 to the right", {249}, 250, {50}},
      {"500 to the right stops at the maximum", {699}, 600, {400}},
      {"80 to the left stops at the minimum", {119}, 200, {}},
      {"steps measure from the press", {219, 239}, 240, {20, 40}},
      {"back to the start point", {249, 199}, 200, {50}},
      {"into a bound after moving", {249, 100}, 200, {50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SplitterFixture f;
    f.drag(199, c.steps);
    int delta = c.width - 200;
    EXPECT_EQ(f.list->Width(), c.width);
    EXPECT_EQ(f.beside->Left(), 210 + delta);
    EXPECT_EQ(f.beside->Width(), 500 - delta);
    EXPECT_EQ(f.moving->Left(), 320 + delta);
    EXPECT_EQ(f.moving->Width(), 50);
    EXPECT_EQ(f.moved, c.moved);
  }
}

TEST(SuperListboxSplitter, AReleaseMakesTheReachedWidthTheStartOfTheNextDrag) {
  SplitterFixture f;
  f.drag(199, {249});
  f.list->Event_MouseUp(249, 10);
  f.drag(249, {259});
  // 250 from the first drag plus 10 from the second; Moved likewise starts again at 10.
  EXPECT_EQ(f.list->Width(), 260);
  EXPECT_EQ(f.beside->Left(), 270);
  EXPECT_EQ(f.beside->Width(), 440);
  EXPECT_EQ(f.moved, (std::vector<int>{50, 10}));

  SplitterFixture bounds;  // a minimum above the maximum: the maximum wins
  bounds.list->MinWidth = 500;
  bounds.list->MaxWidth = 300;
  // 200 - 50 = 150 is raised to 500 first and then cut to 300, which reports a delta of 100.
  bounds.list->Drag(-50);
  EXPECT_EQ(bounds.list->Width(), 300);
  bounds.list->Enabled(false);
  bounds.list->Drag(50);
  EXPECT_EQ(bounds.list->Width(), 300);
  EXPECT_EQ(bounds.moved, std::vector<int>{100});
}

TEST(SuperListboxSplitter, AttachingAgainTakesANewSnapshotAndMoveOnlySticks) {
  SplitterFixture f;
  f.moving->Left(330);
  f.list->AttachControl(f.moving, false);
  // Attaching a control again replaces its entry: the new left of 330 counts, but the earlier
  // move-only setting stays in spite of the false.
  EXPECT_EQ(f.list->AttachedControls().size(), 2u);
  f.list->VerticalDrag(1000);  // unbounded
  EXPECT_EQ(f.list->Width(), 1200);
  EXPECT_EQ(f.moving->Left(), 1330);
  EXPECT_EQ(f.moving->Width(), 50);

  auto container = std::make_shared<ContainerControl>();
  container->SetBounds(400, 30, 120, 22);
  f.list->Attach(container, true);
  f.list->VerticalDrag(10);
  // The snapshot was taken with the list already 1200 wide, so just the 10 of this drag is added,
  // not 1010.
  EXPECT_EQ(container->Left(), 410);
  EXPECT_EQ(container->Width(), 120);
}

TEST(SuperListboxSplitter, TheWidthIsStoredAtClosingAndAppliedAtOpeningOnlyWhenResizable) {
  auto& prefs = AppSettings::Prefs();
  struct Memory {
    const char* what;
    bool resizable;
    int stored;  // 0: nothing stored
    int openedWidth;
    std::vector<int> moved;
  };
  for (const Memory& m : std::vector<Memory>{{"a stored width", true, 320, 320, {120}},
                                             {"a stored width past the maximum", true, 900, 600, {400}},
                                             {"nothing stored", true, 0, 200, {}},
                                             {"not resizable", false, 320, 200, {}}}) {
    SCOPED_TRACE(m.what);
    // The case before has stored 250 at its closing, which "nothing stored" would otherwise open
    // with.
    prefs.Remove("FeedListWidth");
    if (m.stored != 0) prefs.Value("FeedListWidth") = m.stored;
    SuperListbox list;
    list.SetBounds(0, 0, 200, 100);
    list.Resizable = m.resizable;
    list.PrefName = "FeedListWidth";
    std::vector<int> moved;
    list.Moved = [&](int delta) { moved.push_back(delta); };
    list.Event_Open();
    EXPECT_EQ(list.Width(), m.openedWidth);
    // Applying a stored width is reported like a drag: 320 - 200 = 120, and 900 held to 600 gives
    // 400.
    EXPECT_EQ(moved, m.moved);
    list.Width(250);
    list.Event_Close();
    // Stored for the list that is not resizable too; Resizable decides about applying the width,
    // not about keeping it.
    EXPECT_EQ(prefs.Value("FeedListWidth", 0).IntegerValue(), 250);
  }
}

}  // namespace
