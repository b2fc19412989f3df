/*
 * Drives the preferences window and compares three things: what the controls show, what
 * AppSettings::Prefs() stores and what GurkCore does with it. A typical test stores its starting
 * state, opens the window, acts through setters, event handlers or real clicks and keys, and pumps
 * events until the expected state shows, because page height and toolbar selection settle only
 * while events run. The bundle folder, the preferences and the engine's timer belong to the whole
 * process, so the order matters: set them before the window opens, and put back what a later test
 * could trip over.
 */
#include "tests/ui/preferences/PreferencesWindow.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "native/appkit/NSToolbar.h"
#include "native/core/SegmentedControlExtension.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/PagePanel.h"
#include "platform/framework/gui/Separator.h"
#include "platform/objc/Strings.h"
#include "tests/engine/EngineTesting.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/ReopenedPlace.h"
#include "tests/ui/controls/Screenshot.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/LabelFor.h"
#include "ui/controls/PreferenceCheckbox.h"
#include "ui/controls/PreferenceTextField.h"
#include "ui/controls/ccBrowsePath.h"
#include "update/UpdateChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

extern "C" id NSFontAttributeName;

namespace {

// A check a test started ends with the test.
class PreferencesWindowTest : public ui_testing::DesktopTest {
 protected:
  // googletest also calls this when a fatal assertion has ended the test body early, so a running
  // timer doesn't depend on the test reaching its last line.
  void TearDown() override { GurkCore::Shutdown(); }
};

// Asks the native toolbar itself, not the window class, which item is highlighted. The marker text
// equals none of the identifiers used here, so a window without a toolbar simply never matches in
// selects().
std::string selectedToolbarItem(const Window& window) {
  id toolbar = objc::send<id, "toolbar">(window.Handle());
  return toolbar ? objc::text(objc::send<id, "selectedItemIdentifier">(toolbar)) : "<no toolbar>";
}

// The toolbar shows its items (and its selection) once the window has been drawn.
bool selects(const Window& window, const std::string& identifier) {
  return gui_testing::pumpUntil([&] { return selectedToolbarItem(window) == identifier; });
}

// Polls while events are pumped, because the height read straight after opening or switching may
// still be the old one. Callers print the height when this gives up.
bool settled(const Window& window, int height) {
  return gui_testing::pumpUntil([&] { return window.Height() == height; });
}

TEST_F(PreferencesWindowTest, OpensOnTheGeneralPageWithTheDesignStateAndStoresNothing) {
  // Has to come before the window opens: the pictures expected in the import and export segments
  // further down are found through this bundle.
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  auto w = PreferencesWindow::opened();
  EXPECT_TRUE(settled(*w, 485)) << w->Height();
  EXPECT_TRUE(selects(*w, "PrefsGeneral"));
  ui_testing::screenshot(*w, "preferences-general.png");

  EXPECT_EQ(w->Title(), "Preferences");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->ppPrefs->Value(), 0);
  EXPECT_TRUE(w->lstFeeds->Visible());
  EXPECT_FALSE(w->chkShowNotifications->Visible()) << "the Advanced page is hidden";
  for (const auto& marker : w->sepArray) EXPECT_FALSE(marker->Visible());
  EXPECT_FALSE(w->segNavigation->Visible());
  // Both checks are needed: a caption that got its colon twice, such as "Name::", still ends in a
  // colon but counts two.
  for (const auto& caption : w->lblArrayFor) {
    std::string text = caption->Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), ':'), 1) << text;
    EXPECT_EQ(text.back(), ':') << text;
  }
  EXPECT_EQ(w->lstFeeds->Heading(2), "URL");
  EXPECT_EQ(w->lstFeeds->ListCount(), 0);
  EXPECT_TRUE(w->btnAddRemove->AddEnabled());
  EXPECT_FALSE(w->btnAddRemove->RemoveEnabled());
  // The two button pairs act as push buttons; one page segment is chosen at a time.
  for (const auto& [control, type, style] : {std::tuple<std::shared_ptr<SegmentedControl>, int, int>{w->btnAddRemove, 2, 6},
                                             {w->segExpImp, 2, 6}, {w->segNavigation, 0, 0}}) {
    EXPECT_EQ(control->SelectionType(), type);
    EXPECT_EQ(control->MacControlStyle(), style);
  }
  EXPECT_EQ(w->btnAddRemove->Width(), 48);
  EXPECT_EQ(w->segNavigation->Width(), 200);
  for (int index = 0; index < w->ControlCount(); ++index) {
    auto control = std::dynamic_pointer_cast<RectControl>(w->Control(index));
    // A control that isn't a RectControl gives a null cast and passes, as it has no such setting
    // to look at.
    EXPECT_TRUE(!control || control->AutoDeactivate()) << "dimmed while inactive: control " << index;
  }
  // The states expected with nothing stored. The loop at the end of the test finds the same keys
  // still null, so these values are defaults that the window shows but doesn't write.
  const std::vector<std::pair<std::shared_ptr<PreferenceCheckbox>, bool>> boxes{
      {w->chkShowNotifications, true}, {w->chkPrefixLinkType, true},  {w->chkAutomaticUpdates, false},
      {w->chkOrganizeByFeed, false},   {w->chkPreferMagnets, false},  {w->chkAutoOpen, false},
      {w->chkPrefixFeedTag, false}};
  for (const auto& [box, checked] : boxes) EXPECT_EQ(box->Value(), checked) << box->DefaultsName;
  EXPECT_EQ(w->edtInterval->Text(), "30");
  EXPECT_EQ(w->edtRecentCount->Text(), "30");
  EXPECT_FALSE(w->chManageLoginItem->Value());
  id toolbar = objc::send<id, "toolbar">(w->Handle());
  ASSERT_NE(toolbar, nullptr);
  std::vector<std::string> items, labels;
  id shown = objc::send<id, "items">(toolbar);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(shown); ++i) {
    id item = objc::send<id, "objectAtIndex:">(shown, i);
    items.push_back(objc::text(objc::send<id, "itemIdentifier">(item)));
    labels.push_back(objc::text(objc::send<id, "label">(item)));
  }
  // The flexible spaces on both sides share the spare width, which keeps the two page items in the
  // middle.
  const std::string flexible = CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier();
  EXPECT_EQ(items, (std::vector<std::string>{flexible, "PrefsGeneral", "PrefsAdvanced", flexible}));
  // Nothing is clipped behind the overflow button (GNUstep rounded the two spaces a point too wide).
  EXPECT_EQ((objc::send<unsigned long, "count">(objc::send<id, "visibleItems">(toolbar))), items.size());
  // Index 0 is the leading flexible space, so the page labels sit at 1 and 2.
  EXPECT_EQ(labels[1], "General");
  EXPECT_EQ(labels[2], "Advanced");
  EXPECT_EQ((objc::send<unsigned int, "displayMode">(toolbar)), 1u) << "icon and label";
  EXPECT_EQ((objc::send<BOOL, "allowsUserCustomization">(toolbar)), 0);
  EXPECT_EQ(w->segExpImp->HelpTag(), "Import / Export feeds");
  auto segments = std::static_pointer_cast<SegmentedControl>(w->segExpImp);
  for (int segment = 0; segment < 2; ++segment) {
    EXPECT_EQ(w->segExpImp->SegmentLabel(segment), "") << "the bundle's picture instead";
    auto image = SegmentedControlExtension::ImageForSegment(segments, segment);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Size().width, 16);
  }

  w->Close();
  System::SetBundleFolder({});
  // Nothing was changed in this window, yet closing asks for a restart of the checks once. The
  // test window only counts the request, so no engine timer starts here.
  EXPECT_EQ(w->restarts, 1);
  auto& prefs = AppSettings::Prefs();
  // The null passed as the default comes back only if nothing is stored. A default written back on
  // closing, such as 30 for CheckInterval, would therefore be noticed.
  for (const char* key : {"ShowNotifications", "PrefixLinkType", "TUCheckForUpdatesAtStartUp", "OrganizeByFeedTag",
                          "PreferMagnets", "AutoOpen", "PrefixFeedTag", "CheckInterval", "RecentCount",
                          "LastPrefSelection", "RSSFeeds"})
    EXPECT_TRUE(prefs.Value(key, Variant()).IsNull()) << key;
}

// The check runs once the window is on the screen, at every new opening, and only when it is on.
TEST_F(PreferencesWindowTest, EachOpeningChecksForUpdatesOnceTheWindowIsUpWhenAutomaticChecksAreOn) {
  const update_testing::TestFolder folder;  // where the bundle and the key are made
  update_testing::UseBundleOfVersion("1.0");
  const update_testing::SigningKey key;
  // The feed is an empty list, packed with the key whose public half is stored below, so a check
  // that runs through ends in NoUpdates and offers nothing to install.
  const testing_support::HttpServer feed(R"({"/feed": {"body": )" + update_testing::JSONQuoted(key.Packet("[]")) +
                                         "}}");
  auto& prefs = AppSettings::Prefs();
  prefs.Value("UpdateURL") = feed.url("/feed");
  prefs.Value("UpdatePublicKey") = key.PublicKeyHex();
  AppSettings::InitializeTide();
  const auto checker = AppSettings::UpdateChecker;
  // Counts the log lines that start with "GET" and a tab; rfind with position 0 is a starts-with
  // test. Counting at the server shows what was really sent, whatever the checker reports.
  const auto fetches = [&feed] {
    const auto lines = feed.requests();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.rfind("GET\t", 0) == 0; });
  };

  PreferencesWindow::opened()->Close();
  EXPECT_EQ(fetches(), 0) << "no check while the box is off";
  prefs.Value("TUCheckForUpdatesAtStartUp") = true;
  for (long opening = 1; opening <= 2; ++opening) {
    // Made by hand because opened() pumps events, and the check could then reach the server before
    // the next count. The application and the shims were already set up by the opening above.
    auto w = std::make_shared<PreferencesWindow>();
    w->Show();
    // For the first opening this expects 0 fetches and then 1, for the second 1 and then 2. The
    // checker may still hold NoUpdates from the first round, so the wait below needs the count as
    // well as the result.
    EXPECT_EQ(fetches(), opening - 1) << "the window opens without waiting for the check";
    EXPECT_TRUE(gui_testing::pumpUntil(
        [&] { return fetches() == opening && checker->Result() == Tide::UpdateChecker::NoUpdates; }))
        << checker->Result();
    w->Show();
    // Gives a check wrongly started by the second Show() the chance to reach the server before the
    // count is read.
    gui_testing::pump();
    EXPECT_EQ(fetches(), opening) << "bringing the open window to the front checks nothing";
    w->Close();
  }
  // Preferences and checker outlive the test but its server doesn't: left in place, they would
  // have later windows check an address where nothing answers.
  for (const char* key : {"UpdateURL", "UpdatePublicKey", "TUCheckForUpdatesAtStartUp"}) prefs.Remove(key);
  AppSettings::UpdateChecker.reset();
  System::SetBundleFolder({});
}

// The window itself, not the test's stand-in: closing it during a check restarts the check timer
// with the new interval once the check has ended.
TEST_F(PreferencesWindowTest, ClosingDuringACheckAppliesTheNewIntervalWhenTheCheckEnds) {
  // The server holds back its answer for the feed until this file exists. That makes the window
  // close during the check for certain, instead of depending on timing.
  const auto answer = ui_testing::testFolder() / "answer now";
  testing_support::HttpServer server(R"({"/online": {"body": "online"}, "/feed": {"hold": )" +
                                     update_testing::JSONQuoted(answer.string()) +
                                     R"(, "body": "<rss><channel><title>T</title></channel></rss>"}})");
  engine_testing::FakeApp app;
  engine_testing::setPref("ConnectivityTestURL", server.url("/online"));
  auto feeds = std::make_shared<Dictionary>();
  auto entry = std::make_shared<Dictionary>();
  for (const char* key : {"name", "tag", "url"}) entry->Value(key, key == std::string("url") ? server.url("/feed") : "T");
  feeds->Value(server.url("/feed"), entry);
  GurkCore::RSSFeeds(feeds);
  GurkCore::StartTimer();
  // An open socket shows that the check is under way. This is fatal because without a running
  // check the rest of the test would prove nothing.
  ASSERT_FALSE(GurkCore::TheSockets().empty()) << "the check waits for its feed";
  const auto during = GurkCore::TheTimer();

  auto w = std::make_shared<wndPreferences>();
  w->Show();
  w->edtInterval->Text("45");
  w->Close();
  EXPECT_EQ(GurkCore::TheTimer(), during) << "the check under way keeps its timer";
  // The interval is in minutes and the timer's period in milliseconds: 30 gives 1,800,000, and the
  // 45 typed above gives 2,700,000 once the restart has happened.
  EXPECT_EQ(during->Period(), 30 * 60000);

  // Creating the empty file releases the held answer. The replacement of the timer is then awaited
  // by comparing it with the one remembered from before the window opened.
  std::ofstream(answer) << "";
  ASSERT_TRUE(engine_testing::runUntil([&] { return GurkCore::TheTimer() != during; }));
  EXPECT_EQ(GurkCore::TheTimer()->Period(), 45 * 60000);
  // The released check is the first to end and the restarted one the second. The second isn't held
  // up, because the file is there by now.
  EXPECT_TRUE(engine_testing::runUntil([&] { return app.checksEnded == 2; })) << "the restart checks at once";
  // Not left to TearDown, which runs after this body has already destroyed its server and its
  // FakeApp; the engine must stop while both still exist.
  GurkCore::Shutdown();
}

// A stored page choice with the page index and the settled window height it should lead to. The
// test reads the stored text without asking whether there is one, so each case has to give it.
struct PageCase {
  std::optional<std::string> stored;
  int page;
  int height;
};

// Moved and closed, the window opens again where it was, each time and in the next run; its size is
// its page's.
TEST_F(PreferencesWindowTest, AReopenedWindowOpensWhereItWasClosed) {
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  ui_testing::expectReopenedInPlace([] { return std::static_pointer_cast<Window>(PreferencesWindow::opened()); }, 130,
                                    90, false);
}

TEST_F(PreferencesWindowTest, OpensOnTheLastChosenPageIgnoringCase) {
  // The last case shows page 0 just like "PrefsGeneral", but the window stays at 550 instead of
  // 485. Only the height tells an unknown name from a chosen General page.
  const std::vector<PageCase> cases{PageCase{"PrefsAdvanced", 1, 124}, PageCase{"prefsADVANCED", 1, 124},
                                    PageCase{"PrefsGeneral", 0, 485}, PageCase{"Elsewhere", 0, 550}};
  for (const PageCase& c : cases) {
    AppSettings::Prefs().Value("LastPrefSelection") = *c.stored;
    auto w = PreferencesWindow::opened();
    EXPECT_TRUE(settled(*w, c.height)) << *c.stored << " " << w->Height();
    EXPECT_EQ(w->ppPrefs->Value(), c.page) << *c.stored;
    // The platform's toolbar selects only an item it holds under exactly that identifier, and a later
    // toolbar of the same identifier in the process follows the first one's selection.
    if (&c == &cases.front()) {
      EXPECT_TRUE(selects(*w, *c.stored)) << *c.stored;
    }
    w->Close();
  }
}

TEST_F(PreferencesWindowTest, ToolbarItemsSwitchPagesKeepingTheTopEdgeAndTheChoiceIsRemembered) {
  auto w = PreferencesWindow::opened();
  EXPECT_TRUE(settled(*w, 485));
  // A Cocoa frame has its origin at the lower left, so going from 485 to 124 at the same origin
  // would pull the top edge down. The top is compared after both switches for that reason.
  int top = w->Top();
  // Calls the handler as the toolbar would, but with null as the second argument, so the page has
  // to be chosen by the identifier.
  w->Event_ToolbarActions("PrefsAdvanced", nullptr);
  EXPECT_TRUE(settled(*w, 124)) << w->Height();
  EXPECT_EQ(w->Top(), top);
  EXPECT_EQ(w->ppPrefs->Value(), 1);
  EXPECT_TRUE(w->chkShowNotifications->Visible());
  EXPECT_FALSE(w->lstFeeds->Visible());
  EXPECT_EQ(AppSettings::Prefs().Value("LastPrefSelection", "").StringValue(), "PrefsAdvanced");
  ui_testing::screenshot(*w, "preferences-advanced.png");

  w->Event_ToolbarActions("Unknown", nullptr);
  EXPECT_EQ(w->ppPrefs->Value(), 1) << "an unknown item changes no page";
  w->Event_ToolbarActions("PrefsGeneral", nullptr);
  EXPECT_TRUE(settled(*w, 485));
  EXPECT_EQ(w->Top(), top);
  EXPECT_EQ(AppSettings::Prefs().Value("LastPrefSelection", "").StringValue(), "PrefsGeneral");
  w->Close();
}

// A number below the minimum typed for real takes the minimum when the field is left for another
// control, by Tab or by a click elsewhere, as with Return.
TEST_F(PreferencesWindowTest, ANumberLeftForAnotherControlTakesTheMinimum) {
  const gui_testing::FollowingWindows following;
  auto w = PreferencesWindow::opened();
  // Typed keys go to whichever window the server has focused. Typing earlier would send them
  // elsewhere, so the test stops here if the focus doesn't arrive.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  auto& prefs = AppSettings::Prefs();
  // Both ways of leaving are declared as std::function because the tuples in the loop's braced
  // list must share one type, and two lambdas never do.
  const std::function<void()> tab = [] { gui_testing::serverType("\t"); };
  const std::function<void()> clickTheList = [&] { gui_testing::serverClickOn(w->lstFeeds->DocumentView()); };
  for (const auto& [field, key, leave] : {std::tuple{w->edtInterval, "CheckInterval", tab},
                                          std::tuple{w->edtRecentCount, "RecentCount", clickTheList}}) {
    SCOPED_TRACE(key);
    field->SetFocus();
    // A field has a current editor only while it is being edited. It is checked here so that the
    // keys have a target, and again at the end, where null shows that the field was really left.
    ASSERT_NE((objc::send<id, "currentEditor">(field->Handle())), nullptr);
    // The 3 replaces the field's earlier text and is stored although it is too small. Only leaving
    // the field raises both the text and the stored number to 5.
    gui_testing::serverType("3");
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return field->Text() == "3"; })) << field->Text();
    EXPECT_EQ(prefs.Value(key, 0).IntegerValue(), 3) << "stored as typed";
    leave();
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return field->Text() == "5"; })) << field->Text();
    EXPECT_EQ(prefs.Value(key, 0).IntegerValue(), 5);
    EXPECT_EQ((objc::send<id, "currentEditor">(field->Handle())), nullptr) << "the field was left";
  }
  w->Close();
}

// Typing passes through every value; the minimum applies when editing ends.
TEST_F(PreferencesWindowTest, NumberFieldsKeepThreeDigitsAndTheMinimumAppliesWhenEditingEnds) {
  auto w = PreferencesWindow::opened();
  auto& prefs = AppSettings::Prefs();
  for (const auto& [field, key] : {std::pair{w->edtInterval, "CheckInterval"}, std::pair{w->edtRecentCount, "RecentCount"}}) {
    // If the minimum applied to every change, the 1 would become 5 at once and nobody could type
    // 10. So the text stays at 1 here, and 10 is accepted when the action ends the editing.
    field->Text("1");
    EXPECT_EQ(field->Text(), "1") << "the first digit of 10 stays";
    field->Text("10");
    field->Event_Action();
    EXPECT_EQ(field->Text(), "10");
    EXPECT_EQ(prefs.Value(key, "").StringValue(), "10");
    // The letter is dropped at once, which leaves 4. Losing the focus then raises 4 to the minimum
    // of 5.
    field->Text("4x");
    EXPECT_EQ(field->Text(), "4");
    field->Event_LostFocus();
    EXPECT_EQ(field->Text(), "5");
    // The type is checked on its own, since the text "5" would read back as the same
    // IntegerValue() as the number 5.
    EXPECT_EQ(prefs.Value(key, "").Type(), Variant::TypeInt32) << key;
    EXPECT_EQ(prefs.Value(key, 0).IntegerValue(), 5);
    field->Text("12345");
    EXPECT_EQ(field->Text(), "123") << "three digits at most";
  }

  // One press of the interval's arrows: the text before it, the direction and the text expected
  // after it.
  struct Step {
    std::string from;
    bool up;
    std::string to;
  };
  // Down from 5 stays at the minimum, and up from a blank field lands on the minimum too. Up from
  // 999 makes 1000, of which the limit of three digits keeps "100".
  for (const Step& s : {Step{"6", false, "5"}, Step{"5", false, "5"}, Step{"", true, "5"}, Step{"30", true, "31"},
                        Step{"999", true, "100"}}) {
    w->edtInterval->Text(s.from);
    s.up ? w->udInterval_Up() : w->udInterval_Down();
    EXPECT_EQ(w->edtInterval->Text(), s.to) << s.from << (s.up ? " up" : " down");
    EXPECT_EQ(prefs.Value("CheckInterval", "").StringValue(), s.to);
  }

  // Neither the action nor the loss of focus is raised for this blank text, so the 5 read
  // afterwards comes from closing the window.
  w->edtRecentCount->Text("");
  w->Close();
  EXPECT_EQ(prefs.Value("RecentCount", 0).IntegerValue(), 5) << "closing applies the minimum";
  EXPECT_EQ(w->restarts, 1);
}

// The import and export segments show the bundle's pictures in 24 points each; where a picture
// cannot be had, the segment shows its whole title. Either way the control keeps its right edge.
void segmentsShowTheirPicturesOrTheirWholeTitles() {
  // A newly made folder posing as the bundle, so there is no picture to find in it.
  const auto noPictures = testing_support::Sandbox::current().makeFolder("Bare.app");
  struct Case {
    std::filesystem::path bundle;
    bool pictures;
  };
  // Without pictures first: a picture once read stays for the process.
  for (const Case& c : {Case{noPictures, false}, Case{GULLRAKE_BUNDLE_DIR, true}}) {
    SCOPED_TRACE(c.bundle);
    System::SetBundleFolder(c.bundle);
    auto w = PreferencesWindow::opened();
    const auto& segments = w->segExpImp;
    // The right edge stays at 577. Two pictures of 24 points give a width of 48 and a left edge at
    // 529; wider titles have to grow to the left instead.
    EXPECT_EQ(segments->Left() + segments->Width(), 529 + 48);
    // Titles are measured below in the control's own font, because a width taken in another font
    // would say nothing about whether they fit.
    id attributes = objc::send<id, "dictionaryWithObject:forKey:">(
        objc::cls<"NSDictionary">(), objc::send<id, "font">(segments->Handle()), NSFontAttributeName);
    const std::vector<std::string> titles{"Import", "Export"};
    // One capture serves both segments. Its coordinates start at the control's corner, so left has
    // to move on by each segment's width in turn.
    gui_testing::Capture shot(segments->Handle());
    int left = 0;
    for (int segment = 0; segment < 2; ++segment) {
      SCOPED_TRACE(segment);
      const int width = segments->SegmentWidth(segment);
      if (c.pictures) {
        EXPECT_EQ(segments->SegmentLabel(segment), "");
        EXPECT_EQ(width, 24);
        int inked = 0;  // the picture's dark strokes inside the segment's border
        // Four points are left out on every side to keep the border from counting as ink. Of a
        // segment 24 wide that leaves columns 4 to 19, 16 in all, the width of the picture.
        for (int y = 4; y < shot.height() - 4; ++y)
          for (int x = left + 4; x < left + width - 4; ++x) inked += shot.at(x, y).Red < 128 ? 1 : 0;
        EXPECT_GT(inked, 10) << "no picture drawn";
      } else {
        EXPECT_EQ(segments->SegmentLabel(segment), titles[static_cast<std::size_t>(segment)]);
        const double text = objc::send<appkit::Size, "sizeWithAttributes:">(
                                objc::string(titles[static_cast<std::size_t>(segment)]), attributes).width;
        // The measured text plus 8 points, so that a title touching both edges of its segment
        // doesn't pass as whole.
        EXPECT_GE(width, text + 8) << "the title is cut off";
      }
      left += width;
    }
    // The segments must fill the control exactly; with pictures that is 24 + 24 = 48.
    EXPECT_EQ(left, segments->Width());
    ui_testing::screenshot(*w, c.pictures ? "preferences-segment-pictures.png" : "preferences-segment-titles.png");
    w->Close();
  }
  System::SetBundleFolder({});
}

// A picture once read stays for the process: only a process that has read none sees a bundle without
// pictures.
TEST(PreferencesWindowInAFreshProcess, TheImportAndExportSegmentsShowTheirPicturesOrTheirWholeTitles) {
  if (testing_support::inAFreshProcess()) segmentsShowTheirPicturesOrTheirWholeTitles();
}

TEST_F(PreferencesWindowTest, TheDownloadsFolderShowsTheEnginesFolderAndAChoiceIsStored) {
  const auto stored = ui_testing::testFolder() / "Stored downloads";
  std::filesystem::create_directory(stored);
  // Set in the engine before the window opens, since the window is expected to show the engine's
  // folder. The later choice is a different folder, so the old path can't pass for the new one.
  GurkCore::DownloadsFolder(std::make_shared<FolderItem>(stored));
  auto w = PreferencesWindow::opened();
  ASSERT_TRUE(w->ccBrowseDownloadsPath->pFolderItem);
  EXPECT_EQ(w->ccBrowseDownloadsPath->pFolderItem->NativePath(), stored.string());

  const auto chosen = ui_testing::testFolder() / "Chosen downloads";
  std::filesystem::create_directory(chosen);
  // Calls the handler with the chosen folder directly, without a dialog. Both the preference and
  // the engine must have the new path while the window is still open.
  w->ccBrowseDownloadsPath_FolderChanged(std::make_shared<FolderItem>(chosen));
  EXPECT_EQ(AppSettings::Prefs().Value("DownloadsFolder", "").StringValue(), chosen.string());
  EXPECT_EQ(GurkCore::DownloadsFolder()->NativePath(), chosen.string());
  w->Close();
}

// Login entries live in the sandbox's XDG config folder; the program's path holds blanks and quotes.
TEST_F(PreferencesWindowTest, TheLoginBoxShowsAndChangesTheLoginEntry) {
  const auto config = ui_testing::testFolder() / "config";
  std::filesystem::create_directory(config);
  // Login entries belong in the autostart folder below this one. Setting it before the window
  // opens keeps the test away from the real entries of whoever runs it.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // The percent sign matters as well as the blanks and quotes, as it introduces a field code in a
  // desktop entry's Exec line.
  const auto bundle = ui_testing::testFolder() / "My \"odd\" 100% place" / "Gullrake.app";
  std::filesystem::create_directories(bundle);
  System::SetBundleFolder(bundle);
  auto entry = config / "autostart" / "Gullrake.desktop";

  auto w = PreferencesWindow::opened();
  EXPECT_FALSE(w->chManageLoginItem->Value());
  // performClick: changes the box and sends its action, as a mouse click does. The cast gives the
  // message an argument of type id, where a bare nullptr would have a type of its own.
  objc::send<void, "performClick:">(w->chManageLoginItem->Handle(), static_cast<id>(nullptr));
  EXPECT_TRUE(std::filesystem::exists(entry));
  w->Close();

  // A second window knows nothing of the first one's click, so its box can be checked only because
  // the entry was found.
  auto again = PreferencesWindow::opened();
  EXPECT_TRUE(again->chManageLoginItem->Value()) << "an existing entry checks the box";
  EXPECT_TRUE(std::filesystem::exists(entry)) << "opening does not add a second entry or remove it";
  objc::send<void, "performClick:">(again->chManageLoginItem->Handle(), static_cast<id>(nullptr));
  EXPECT_FALSE(std::filesystem::exists(entry));
  EXPECT_TRUE(again->messages.empty());
  again->Close();

  // The user's own entry, switched on or off, is shown as it is and left as it is.
  const std::string own = "[Desktop Entry]\nType=Application\nName=Gullrake\nExec=/opt/gullrake --quiet\n";
  // An entry counts as on unless it says otherwise: without an extra line the box is checked, and
  // either of the two switches clears it although the file exists.
  for (const auto& [extra, shownChecked] : {std::pair{"", true}, std::pair{"Hidden=true\n", false},
                                            std::pair{"X-GNOME-Autostart-enabled=false\n", false}}) {
    // The temporary stream closes at the end of this statement, so the whole entry is on disk
    // before the window reads it. It creates the file but no folder; the autostart folder is there
    // from the first click.
    std::ofstream(entry) << own + extra;
    auto w = PreferencesWindow::opened();
    EXPECT_EQ(w->chManageLoginItem->Value(), shownChecked) << extra;
    w->Close();
    EXPECT_EQ(testing_support::readFile(entry), own + extra) << "opening the window rewrote the entry";
  }
  System::SetBundleFolder({});
}

}  // namespace

namespace {

// The page switcher clicked at either speed: the item of the page shown stands out, on a darker
// ground than the other's.
class PageSwitcherAtSpeed : public PreferencesWindowTest, public testing::WithParamInterface<gui_testing::Speed> {};

TEST_P(PageSwitcherAtSpeed, TheSelectedPagesItemShowsSelected) {
  const gui_testing::FollowingWindows following;
  auto w = PreferencesWindow::opened();
  ASSERT_TRUE(settled(*w, 485));
  // The click further down is aimed at screen coordinates worked out from the window's frame, so
  // the server must have the window in its place first.
  ASSERT_TRUE(gui_testing::placeOnServer(w->Handle()));
  id toolbar = objc::send<id, "toolbar">(w->Handle());
  // Finds the view drawn for a toolbar item. The list also holds the flexible spaces, so the
  // search goes by identifier and gives null when none matches; the underscore in _backView marks
  // a private method of the toolbar item.
  const auto button = [toolbar](const char* identifier) -> id {
    id items = objc::send<id, "items">(toolbar);
    for (unsigned long i = 0; i < objc::send<unsigned long, "count">(items); ++i) {
      id item = objc::send<id, "objectAtIndex:">(items, i);
      if (objc::text(objc::send<id, "itemIdentifier">(item)) == identifier) return objc::send<id, "_backView">(item);
    }
    return nullptr;
  };
  // The ground of an item's button: a point left of its picture, above its label.
  const auto ground = [](id view) {
    // Captured anew at each call, so the comparison after the click sees the redrawn buttons and
    // not the first picture.
    gui_testing::Capture shot(view);
    return shot.at(4, shot.height() / 3);
  };
  // Red and green must both be lower by more than 20, so that slight shading doesn't count: 179 is
  // darker than 200, but 180 isn't.
  const auto darker = [](Color a, Color b) { return a.Red + 20 < b.Red && a.Green + 20 < b.Green; };
  id general = button("PrefsGeneral"), advanced = button("PrefsAdvanced");
  ASSERT_NE(general, nullptr);
  ASSERT_NE(advanced, nullptr);
  EXPECT_TRUE(darker(ground(general), ground(advanced))) << "General is selected";
  // A real click on the Advanced item.
  const appkit::Rect inWindow = objc::send<appkit::Rect, "convertRect:toView:">(
      advanced, objc::send<appkit::Rect, "bounds">(advanced), static_cast<id>(nullptr));
  const appkit::Point frame = objc::send<appkit::Rect, "frame">(w->Handle()).origin;
  // Cocoa counts y upwards from the bottom of the screen, the server downwards from the top. With
  // a screen 1000 high, a window at y 300 and the item's centre at 450 inside it, the click goes
  // to 1000 - 750 = 250.
  const double screen =
      objc::send<appkit::Rect, "frame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">())).size.height;
  gui_testing::serverClick(static_cast<int>(frame.x + inWindow.origin.x + inWindow.size.width / 2),
                           static_cast<int>(screen - (frame.y + inWindow.origin.y + inWindow.size.height / 2)), 1,
                           GetParam());
  EXPECT_TRUE(selects(*w, "PrefsAdvanced"));
  // The grounds are compared only after the selection and the height have settled, since a capture
  // taken in the middle of the switch could show either state.
  EXPECT_TRUE(settled(*w, 124)) << w->Height();
  EXPECT_TRUE(darker(ground(advanced), ground(general))) << "Advanced is selected";
  ui_testing::screenshot(*w, std::string("preferences-switched-") + gui_testing::speedName(GetParam()) + ".png");
  w->Close();
}

// Runs the test once for each entry of kSpeeds and puts the speed into the test's name.
INSTANTIATE_TEST_SUITE_P(BothSpeeds, PageSwitcherAtSpeed, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames());

}  // namespace
