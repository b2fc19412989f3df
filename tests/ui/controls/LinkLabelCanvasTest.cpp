/*
 * Exercises the link label by calling its mouse and paint events directly. A subclass replaces the
 * two steps that would leave the test, showing the menu and opening a URL, with recordings. The
 * look is the number in MyState: 0 normal, 1 under the pointer, 2 pressed. StringWidth ties
 * painting to the mouse: painting sets it from the text, and a release is measured against it, so
 * the mouse tests, which do not paint, assign it themselves.
 */
#include "ui/controls/LinkLabelCanvas.h"

#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/MouseCursor.h"
#include "platform/framework/gui/Picture.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Daemons.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A link whose menu choice and opened URLs the test sees.
class TestLink : public LinkLabelCanvas {
 public:
  TestLink() { SetBounds(0, 0, 152, 20); }
  // Whether the imitated user picks the first menu item or dismisses the menu.
  bool choose = true;
  std::vector<std::string> menuTexts;
  std::vector<std::string> opened;

 protected:
  std::shared_ptr<MenuItem> popUp(MenuItem& menu) override {
    for (int i = 0; i < menu.Count(); ++i) menuTexts.push_back(menu.Item(i)->Text());
    return choose ? menu.Item(0) : nullptr;
  }
  void open(const std::string& url) override { opened.push_back(url); }
};

// One event with the look expected after it; the coordinates count for press, drag and release.
struct Step {
  const char* event;
  int x, y;
  int state;
  bool taken;  // for a press
};

void apply(TestLink& link, const Step& s) {
  std::string e = s.event;
  if (e == "enter") link.Event_MouseEnter();
  else if (e == "exit") link.Event_MouseExit();
  else if (e == "press") EXPECT_EQ(link.Event_MouseDown(s.x, s.y), s.taken);
  else if (e == "drag") link.Event_MouseDrag(s.x, s.y);
  else if (e == "release") link.Event_MouseUp(s.x, s.y);
}

TEST(LinkLabelCanvas, ThePointerAndTheButtonMoveItsLookAndAReleaseOnTheLinkOpensIt) {
  gui_testing::app();
  TestLink link;
  link.URL = "https://example.org/";
  link.StringWidth = 100;
  // While the button is down, the look follows the pointer against the whole 152 by 20 canvas with
  // its edges included: (152, 20) still counts as inside, while x = -1 and y = 21 do not. Coming
  // back inside restores the pressed look.
  const std::vector<Step> steps = {
      {"enter", 0, 0, 1, false},   {"exit", 0, 0, 0, false},     {"press", 10, 10, 2, true},
      {"drag", -1, 10, 0, false},  {"drag", 10, 10, 2, false},   {"drag", 10, 21, 0, false},
      {"drag", 152, 20, 2, false}, {"release", 50, 10, 1, false},
  };
  for (const Step& s : steps) {
    apply(link, s);
    EXPECT_EQ(link.MyState, s.state) << s.event << " " << s.x << "," << s.y;
  }
  EXPECT_EQ(link.opened, std::vector<std::string>{"https://example.org/"});
  link.Event_MouseEnter();
  EXPECT_EQ(link.MouseCursor(), Cursors::FingerPointer());
  link.Event_MouseExit();
  EXPECT_EQ(link.MouseCursor(), Cursors::StandardPointer());
}

TEST(LinkLabelCanvas, OnlyAReleaseStrictlyInsideTheLinkAreaOpensIt) {
  gui_testing::app();
  struct Release {
    int x, y;
    bool opens;
  };
  // With a StringWidth of 100 the link area ends at 105, and its edges are excluded: x from 1 to
  // 104 and y from 1 to 19 open it. The point (140, 10) lies on the canvas but beyond the text, so
  // it does nothing.
  for (const Release& r : std::vector<Release>{{0, 10, false}, {1, 10, true}, {104, 10, true}, {105, 10, false},
                                               {50, 0, false}, {50, 19, true}, {50, 20, false}, {140, 10, false}}) {
    TestLink link;
    link.StringWidth = 100;
    link.Event_MouseDown(r.x, r.y);
    link.Event_MouseUp(r.x, r.y);
    EXPECT_EQ(link.opened.size(), r.opens ? 1u : 0u) << r.x << "," << r.y;
    // An opening release leaves the look for a pointer over the link; any other returns to the
    // normal one.
    EXPECT_EQ(link.MyState, r.opens ? 1 : 0) << r.x << "," << r.y;
    if (r.opens) {
      EXPECT_EQ(link.opened[0], "http://") << "the default URL";
    }
  }
}

TEST(LinkLabelCanvas, AnEmailLinkOpensAMailAndCopiesTheBareAddress) {
  gui_testing::app();
  // The clipboard needs the pasteboard service, which runs for as long as this object lives.
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  TestLink link;
  link.email = true;
  link.URL = "contact@example.org";
  link.StringWidth = 100;
  link.Event_MouseDown(20, 10);
  link.Event_MouseUp(20, 10);
  // The mailto: prefix is added on opening; URL itself keeps the bare address, which is what gets
  // copied below.
  EXPECT_EQ(link.opened, std::vector<std::string>{"mailto:contact@example.org"});

  // A contextual press: the one-item menu, the address copied, no look change, no drag to follow.
  link.MouseDown = [](int, int) { return true; };
  link.nativeMouseDown(20, 10, true);
  EXPECT_EQ(link.menuTexts, std::vector<std::string>{"Copy Link"});
  EXPECT_EQ(Clipboard().Text(), "contact@example.org");
  // Still the look that the release above left.
  EXPECT_EQ(link.MyState, 1);
  link.choose = false;
  // A known text shows that a dismissed menu does not write to the clipboard.
  Clipboard().Text("kept");
  link.nativeMouseDown(20, 10, true);
  EXPECT_EQ(Clipboard().Text(), "kept");
}

// The pixel colour at (x, y) of the link painted in `state`.
struct Render {
  std::unique_ptr<Picture> picture;
  int stringWidth;
};

Render render(const std::string& text, int state) {
  TestLink link;
  link.Text = text;
  link.MyState = state;
  Render r{std::make_unique<Picture>(152, 20), 0};
  link.Event_Paint(r.picture->Graphics());
  // Read after painting, because painting computes it.
  r.stringWidth = link.StringWidth;
  return r;
}

TEST(LinkLabelCanvas, TheThreeLooksDrawTheirPillsAndTextAndAnyOtherLookNothing) {
  gui_testing::app();
  Picture measure(10, 10);
  measure.Graphics().Bold = true;
  // The pill is the text's start at 25, the bold text and 10 more; the normal look's width uses
  // the plain text and 5. Bold has to be set before measuring, since it changes the width.
  int pillWidth = static_cast<int>(25 + measure.Graphics().StringWidth("Web Site") + 10);
  measure.Graphics().Bold = false;
  int plainWidth = static_cast<int>(25 + measure.Graphics().StringWidth("Web Site") + 5);

  Render normal = render("Web Site", 0), hover = render("Web Site", 1), pressed = render("Web Site", 2),
         none = render("Web Site", 3);
  EXPECT_EQ(normal.stringWidth, plainWidth);
  EXPECT_EQ(normal.picture->Pixel(20, 2).Alpha, 255) << "no pill in the normal look";
  for (const auto& [look, pill] : std::vector<std::pair<const Render*, Color>>{{&hover, Color::FromHex(0xA8A8A8)},
                                                                               {&pressed, Color::FromHex(0x545454)}}) {
    EXPECT_EQ(look->picture->Pixel(20, 2), pill);
    EXPECT_EQ(look->picture->Pixel(pillWidth - 12, 17), pill) << "the pill reaches past the bold text";
    EXPECT_EQ(look->picture->Pixel(pillWidth + 1, 10).Alpha, 255) << "and ends there";
  }
  // The highest red among fully opaque pixels from x = 25 on, where the text starts. The hover
  // pill's grey has a red of 0xA8, so a result above 0xE0 must come from the white text.
  auto whitest = [](const Picture& p) {
    int best = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 25; x < 100; ++x)
        if (p.Pixel(x, y).Alpha == 0) best = std::max(best, int(p.Pixel(x, y).Red));
    return best;
  };
  EXPECT_GT(whitest(*hover.picture), 0xE0) << "white text";
  EXPECT_LT(whitest(*normal.picture), 128) << "black text";
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 152; ++x) ASSERT_EQ(none.picture->Pixel(x, y).Alpha, 255) << x << "," << y;
  ui_testing::screenshot(*hover.picture, "linklabel-hover.png");
  ui_testing::screenshot(*pressed.picture, "linklabel-pressed.png");
  ui_testing::screenshot(*normal.picture, "linklabel-normal.png");

  // With no text the formulas give 25 + 0 + 5 = 30 for the width and 25 + 0 + 10 = 35 for the
  // pill, so x = 33 is painted and x = 36 is not.
  Render empty = render("", 1);
  EXPECT_EQ(empty.stringWidth, 30);
  EXPECT_EQ(empty.picture->Pixel(33, 10), Color::FromHex(0xA8A8A8));
  EXPECT_EQ(empty.picture->Pixel(36, 10).Alpha, 255) << "a pill 35 wide";
}

}  // namespace
