// The About window on the test's X server: its controls, version text, credits, gradient and closing.
#include "ui/menus/wndAbout.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/files/AppVersion.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/TextArea.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/controls/Screenshot.h"
#include "ui/controls/LinkLabelCanvas.h"
#include "ui/menus/MainMenubar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds About windows on a real display and checks them at three levels: the properties of their
// controls, their reaction to menu commands and keys, and the pixels they draw. Tests that need
// known text use a subclass which supplies the version and credits, while those about the single
// shared window go through Implicit. The version and credits are filled in as the window opens, so
// they are read only after Show.
class wndAboutTest : public ui_testing::DesktopTest {};

// The \b group makes one word bold and \par ends the paragraph, so as plain text this reads
// "Written by friends" and a newline.
constexpr const char* kCredits = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Helvetica;}}\\f0 {\\b Written} by friends\\par}";

class TestAbout : public wndAbout {
 public:
  TestAbout(std::string version, std::string rtf) : version_(std::move(version)), rtf_(std::move(rtf)) {}

 protected:
  // A base class constructor cannot reach these overrides, so the window has to ask for both texts
  // after construction.
  std::string prettyVersion() const override { return version_; }
  std::string credits() const override { return rtf_; }

 private:
  std::string version_, rtf_;
};

AppVersion version(int major, int minor, int bug, int stage, int nonRelease) {
  AppVersion v;
  v.MajorVersion = major, v.MinorVersion = minor, v.BugVersion = bug, v.StageCode = stage;
  v.NonReleaseVersion = nonRelease;
  return v;
}

TEST_F(wndAboutTest, TheVersionLabelNamesTheVersionAsPeopleReadIt) {
  struct Case {
    AppVersion version;
    const char* label;
  };
  // A zero bug number and a final stage leave no trace in the label, giving 2.1, while beta 2 of
  // 2.1.3 ends in b2.
  for (const Case& c : {Case{version(2, 1, 0, AppVersion::kFinal, 0), "Version 2.1"},
                        Case{version(2, 1, 3, AppVersion::kBeta, 2), "Version 2.1.3b2"}}) {
    auto about = std::make_shared<TestAbout>(AppSettings::VersionText(c.version), kCredits);
    EXPECT_EQ(about->lblVersion()->Text(), "") << "set when the label opens";
    about->Show();
    EXPECT_EQ(about->lblVersion()->Text(), c.label);
    about->Close();
  }
}

TEST_F(wndAboutTest, ShowsTheCreditsOfAnRtfDocumentAndNothingForOtherText) {
  struct Case {
    const char* rtf;
    const char* shown;
  };
  // Text without an RTF header counts as no credits, even when it is readable as it stands.
  for (const Case& c : {Case{kCredits, "Written by friends\n"}, Case{"Written by friends", ""}, Case{"", ""}}) {
    auto about = std::make_shared<TestAbout>("1.0", c.rtf);
    // Text put in beforehand shows that opening the window clears the area too, and does not
    // merely skip filling it.
    about->edtCredits()->Text("left over");
    about->Show();
    EXPECT_EQ(about->edtCredits()->Text(), c.shown) << c.rtf;
    // The text view must not paint a background of its own, or it would cover the window's
    // gradient.
    EXPECT_EQ((objc::send<BOOL, "drawsBackground">(about->edtCredits()->TextView())), appkit::no);
    about->Close();
  }
}

TEST_F(wndAboutTest, AFixedWindowWithTheNameLinksAndOnlyACloseButton) {
  // This test never shows the window, so both preferences have to be set before it is made for the
  // links to hold them.
  AppSettings::Prefs().Value("WebsiteURL") = "https://example.org/gullrake";
  AppSettings::Prefs().Value("FeedbackAddress") = "feedback@example.org";
  auto about = std::make_shared<TestAbout>("1.0", kCredits);
  EXPECT_EQ(about->Title(), "About");
  EXPECT_EQ(about->Width(), 472);
  EXPECT_EQ(about->Height(), 256);
  EXPECT_FALSE(about->Resizeable());
  EXPECT_TRUE(about->CloseButton());
  EXPECT_FALSE(about->MinimizeButton());
  EXPECT_EQ(about->lblAppName()->Text(), "Gullrake");
  EXPECT_TRUE(about->lblAppName()->Bold());
  EXPECT_EQ(about->linkMailMe()->Text, "Contact");
  EXPECT_EQ(about->linkMailMe()->URL, "feedback@example.org");
  EXPECT_TRUE(about->linkMailMe()->email);
  EXPECT_EQ(about->linkWebsite()->Text, "Web Site");
  EXPECT_EQ(about->linkWebsite()->URL, "https://example.org/gullrake");
  EXPECT_FALSE(about->linkWebsite()->email);
  EXPECT_FALSE(about->lblCopyright()->Text().empty());
  // Locked to the bottom edge alone, the notice keeps its distance from that edge and not from the
  // top.
  EXPECT_TRUE(about->lblCopyright()->LockBottom());
  EXPECT_FALSE(about->lblCopyright()->LockTop());
}

TEST_F(wndAboutTest, OneWindowAtATimeClosedByItsFileCloseHandler) {
  auto about = wndAbout::Implicit();
  about->Show();
  EXPECT_EQ(wndAbout::Implicit(), about);
  EXPECT_TRUE(about->HandleMenu("FileClose"));
  EXPECT_FALSE(about->IsOpen());
  EXPECT_FALSE(about->HandleMenu("FileQuit")) << "no handler of its own";
  // Closing ends the shared window's turn, so the next request makes a new one.
  auto next = wndAbout::Implicit();
  EXPECT_NE(next, about);
}

TEST_F(wndAboutTest, CommandWClosesTheAboutWindowInFront) {
  gui_testing::FollowingWindows following;
  Application app;
  app.MenuBar(MainMenubar::Shared());
  auto about = wndAbout::Implicit();
  about->Show();
  // Wait for the keyboard focus first, since the shortcut is meant for the window in front.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(about->Handle()) != 0; }));
  app.UpdateMenus(*app.MenuBar());
  // The event goes through the application object and not straight to the window, so that the menu
  // bar can match Command+W.
  objc::send<void, "sendEvent:">(app.Handle(), gui_testing::keyEvent(about->Handle(), "w", appkit::kKeyDown,
                                                                     appkit::kCommandKeyMask));
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !about->IsOpen(); }));
}

// From 234 in the top row down to 204 in the bottom rows, the same grey across each row.
TEST_F(wndAboutTest, TheBackgroundIsAGreyGradientRowByRowBehindEveryControl) {
  auto about = std::make_shared<TestAbout>("2.1", kCredits);
  about->Left(60);
  about->Top(60);
  about->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return about->Visible(); }));
  ui_testing::screenshot(*about, "about-window.png");
  id content = objc::send<id, "contentView">(about->Handle());
  gui_testing::Capture shot(content);
  // The samples below use fixed positions up to row 255 and column 471, so a capture of another
  // size has to stop the test here.
  ASSERT_EQ(shot.height(), 256);
  ASSERT_EQ(shot.width(), 472);
  // The grey falls by 30 over the 256 rows and fractions are dropped: row 1 is 233.9 and gives
  // 233, row 64 is 226.5 and gives 226.
  const struct {
    int row, grey;
  } rows[] = {{0, 234}, {1, 233}, {64, 226}, {192, 211}, {254, 204}, {255, 204}};
  // Columns clear of the controls: the margins and the gap between the left column and the credits.
  const int columns[] = {0, 10, 19, 174, 178, 182, 458, 471};
  // The name's area spans columns 20 to 171 and the credits 184 to 451, so none of the sampled
  // columns can hit text.
  for (const auto& r : rows)
    for (int x : columns) {
      auto grey = static_cast<std::uint8_t>(r.grey);
      EXPECT_EQ(shot.at(x, r.row), (Color{grey, grey, grey, 0})) << "row " << r.row << " x " << x;
    }
  // Neighbouring rows may be equal, as about 30 steps are spread over 256 rows, but no row may be
  // lighter than the one above.
  for (int y = 1; y < 256; ++y) EXPECT_LE(shot.at(0, y).Red, shot.at(0, y - 1).Red) << "row " << y;
  // Some of the credits' text is drawn over the gradient, in a darker colour.
  int dark = 0;
  // The gradient is never darker than 204, so a red value under 120 can come only from text.
  for (int y = 20; y < 60; ++y)
    for (int x = 184; x < 452; ++x) dark += shot.at(x, y).Red < 120 ? 1 : 0;
  EXPECT_GT(dark, 20);
  // The name and version in dark grey, the copyright notice in a lighter grey.
  auto darkest = [&](int left, int top, int width, int height) {
    int value = 255;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) value = std::min<int>(value, shot.at(x, y).Red);
    return value;
  };
  // Smoothed edges of letters blend into the background, so the darkest pixel stands for the text
  // colour, with a margin of 8: 58 to 74 here.
  EXPECT_NEAR(darkest(20, 144, 152, 34), 0x42, 8);
  EXPECT_NEAR(darkest(184, 237, 268, 14), 0x7F, 8);
  // Under the credits' last line the gradient shows through the area.
  Color underCredits = shot.at(400, 200);
  EXPECT_EQ(underCredits.Red, underCredits.Blue);
  // Column 0 lies outside the credits, so an equal colour in the same row means that the area adds
  // nothing of its own.
  EXPECT_EQ(underCredits, shot.at(0, 200));
}

}  // namespace
