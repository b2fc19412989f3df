// The update window on the test's X server: its layout, the version chooser and notices, skipping,
// the download road against a local server (good, tampered and escaping archives, a 404, a stalled
// server, cancelling), the dry run, a required update refused, and handing over the installer.
#include "update/TideUpdateWindow.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/html/HTMLViewer.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/ProgressBar.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/objc/Message.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/HttpServer.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/controls/Screenshot.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "tests/update/UpdateFixtures.h"
#include "tests/update/WindowOnScreen.h"
#include "update/BinaryInformation.h"
#include "update/FileHelpers.h"
#include "update/UpdateChecker.h"
#include "update/UpdateInformation.h"
#include "update/UpdateInitiater.h"
#include "update/UpdateWindowLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace update_testing;
using testing_support::readFile;
using Stage = TideUpdateWindow::Stage;

// Takes over the two calls that would reach outside the test: a quit is only counted and a message
// is only collected. So a test can carry on after Quit & Install and compare the exact texts in
// their order.
class TestWindow : public TideUpdateWindow {
 public:
  int quits = 0;
  std::vector<std::string> messages;

 protected:
  void QuitApplication() override { ++quits; }
  void ShowMessage(const std::string& message) override { messages.push_back(message); }
};

// The height `text` takes in the install message's font, wrapped at `width` with room to spare, as
// the screen shows it in a window of its own.
int heightWithRoom(const std::string& text, int width) {
  // The label is as wide as the one under test but 180 high, so no line is cut off and its ink
  // height is the measure for the real label. The title of its own keeps this window apart from
  // the update window when WindowOnScreen looks for it.
  auto reference = std::make_shared<Window>();
  reference->Title("Reference");
  reference->Width(width + 20);
  reference->Height(200);
  auto label = std::make_shared<Label>(text);
  label->SetBounds(10, 10, width, 180);
  label->TextSize(0);
  label->TextColor(Color::FromHex(0x000000));
  id cell = objc::send<id, "cell">(label->Handle());
  objc::send<void, "setWraps:">(cell, appkit::yes);
  objc::send<void, "setLineBreakMode:">(cell, 0UL);  // by words
  reference->AddControl(label);
  reference->Show();
  objc::send<void, "display">(reference->Handle());
  WindowOnScreen screen("Reference", 200);
  int height = 0;
  // The wait ends only when some pixel is not dark and the text has a height above 0. If that
  // never happens, the expectation fails and the function still returns, with 0; ASSERT_TRUE
  // cannot be used in a function that returns a value.
  EXPECT_TRUE(gui_testing::pumpUntil([&] {
    const auto pixels = screen.Pixels(10, 10, width, 180);
    const bool drawn = !std::ranges::all_of(pixels, Dark);  // a window not drawn yet is black
    return drawn && (height = InkHeight(pixels, width)) > 0;
  }));
  reference->Close();
  return height;
}

// Prepares archives, a server that hands them out and a checker for each test. The usual road is
// record, open, install: a record points at a server path, open shows a window that offers it,
// install presses OK and pumps events until a result stands. install works on window_, the window
// opened last, so a test with several windows must call it before opening the next one.
class UpdateWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The running program counts as 1.0 from here on; the notices and the comparisons with
    // MinimumRequiredVersion in the tests rest on that number.
    UseBundleOfVersion("1.0");
    UseArchiveTool();
    const fs::path work = folder_.Make("fixtures");
    MakeApplication(work, "Gullrake-2.0", "gullrake", "new", work / "marker");
    WriteFile(work / "_MACOSX/._Gullrake-2.0", "metadata");
    PackFolder(work / "Gullrake-2.0", work / "app.zip");
    // The hash is taken from the finished file, because the download is checked against these very
    // bytes. bad.zip gets no hash of its own: its record carries this one and has to fail on it.
    goodHash_ = Tide::HashOfFile(std::make_shared<FolderItem>(work / "app.zip"));
    std::string tampered = readFile(work / "app.zip");
    // Flips a single bit of the middle byte, so the archive keeps its length and differs in
    // content alone.
    tampered[tampered.size() / 2] ^= 0x20;
    WriteFile(work / "bad.zip", tampered);
    // The second entry climbs two folders up. The archive's own hash is kept for its case, so the
    // download passes the hash check and the refusal has to come from the unpacking step.
    MakeZip(work / "slip.zip", {{"Gullrake-2.0/gullrake", "x"}, {"../../escaped.txt", "x"}});
    slipHash_ = Tide::HashOfFile(std::make_shared<FolderItem>(work / "slip.zip"));
    // Both entries are of the kind passed over in the search for the application, a metadata
    // folder and a hidden file, so the archive unpacks but offers nothing to install.
    MakeZip(work / "noapp.zip", {{"_MACOSX/._Gullrake-2.0", "metadata"}, {".hidden", "x"}});
    noAppHash_ = Tide::HashOfFile(std::make_shared<FolderItem>(work / "noapp.zip"));
    // Besides the archives, the server has answers for downloads that do not simply succeed:
    // /stall for the timeout, /drip for a running download with a known size, /endless for the
    // size limit and the full disk, /trickle for an unknown length. A path not listed here, such
    // as /missing.zip, gives a 404.
    server_ = std::make_unique<testing_support::HttpServer>(
        "{\"/app.zip\": {\"file\": " + JSONQuoted((work / "app.zip").string()) + "}, \"/bad.zip\": {\"file\": " +
        JSONQuoted((work / "bad.zip").string()) + "}, \"/slip.zip\": {\"file\": " + JSONQuoted((work / "slip.zip").string()) +
        "}, \"/noapp.zip\": {\"file\": " + JSONQuoted((work / "noapp.zip").string()) +
        "}, \"/stall\": {\"body\": \"xxxxxxxxxx\", \"stall\": 60}, \"/drip\": {\"size\": 100000, \"drip\": 0.05}"
        ", \"/endless\": {\"endless\": 65536}, \"/trickle\": {\"endless\": 100, \"drip\": 0.05}}");
    checker_ = std::make_shared<Tide::UpdateChecker>(std::make_shared<FolderItem>(folder_.Make("support")),
                                                     "Tide_Preferences");
    // Lets the checker open the update window on its own, which the tests that go through
    // TestUpdate and Execute count on.
    checker_->AllowedInteraction = Tide::UpdateChecker::InteractionUpdateWindow;
  }

  void TearDown() override {
    // Every update window a test opened: the first of two, and the one a checker opened, too.
    while (TideUpdateWindow::IsOpenNow()) TideUpdateWindow::Implicit()->Cancel();
    // The pending installer, the leftovers folder, the opener variable and the bundle folder
    // belong to the process and not to this fixture, so the next test would inherit whatever is
    // not reset here.
    Tide::CancelUpdate();
    Tide::KeepLeftoversIn(nullptr);
    unsetenv("GULLRAKE_OPENER");
    System::SetBundleFolder({});
  }

  // Builds the record by way of JSON text. An empty hash means that of app.zip, whatever the path
  // is. The extra text is pasted in just before the closing brace, so it has to start with a
  // comma, as in ,"RequiresPayment":true.
  std::shared_ptr<Tide::UpdateInformation> record(const std::string& version, const std::string& path = "/app.zip",
                                                  const std::string& hash = "", const std::string& extra = "") {
    const std::string json = R"({"Security Token":"t","AppName":"Gullrake","Version":")" + version +
                             R"(","ReleaseNotes":"<p>Notes of )" + version + R"(</p>","LinuxBinary64bit":{"URL":)" +
                             JSONQuoted(server_->url(path)) + R"(,"Hash":")" + (hash.empty() ? goodHash_ : hash) +
                             R"(","ExecutableName":"gullrake"})" + extra + "}";
    return std::make_shared<Tide::UpdateInformation>(JSONItem(json));
  }

  std::shared_ptr<TestWindow> open(std::vector<std::shared_ptr<Tide::UpdateInformation>> updates) {
    // Assigning window_ only lets go of an earlier window and does not close it: it stays open
    // until the test cancels it or TearDown does.
    window_ = std::make_shared<TestWindow>();
    window_->Show();
    window_->ChooseUpdate(checker_, updates);
    return window_;
  }

  // Presses OK and waits until the download road has left PreparingUpdate.
  void install() {
    window_->btnOK()->Push();
    // Proves that the press started the road. Without this check the wait below could end at once
    // on ChoosingUpdate, which also differs from PreparingUpdate.
    EXPECT_EQ(window_->CurrentStage(), Stage::PreparingUpdate);
    ASSERT_TRUE(gui_testing::pumpUntil([this] { return window_->CurrentStage() != Stage::PreparingUpdate; }))
        << window_->lblInstallMessage()->Text();
  }

  TestFolder folder_;  // first: what follows is made in it
  std::unique_ptr<testing_support::HttpServer> server_;
  std::shared_ptr<Tide::UpdateChecker> checker_;
  std::shared_ptr<TestWindow> window_;
  std::string goodHash_, slipHash_, noAppHash_;
};

TEST_F(UpdateWindowTest, AFixedWindowWithItsControlsWhereTheyBelongThatRefusesAnOutsideClose) {
  auto window = open({record("2.0")});
  EXPECT_EQ(window->Title(), "Update Available");
  EXPECT_EQ(window->Width(), 800);
  EXPECT_EQ(window->Height(), 600);
  EXPECT_FALSE(window->CloseButton());
  EXPECT_FALSE(window->Resizeable());
  EXPECT_FALSE(window->MinimizeButton());
  const appkit::Rect frame = objc::send<appkit::Rect, "frame">(window->Handle());
  const appkit::Rect screen =
      objc::send<appkit::Rect, "visibleFrame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">()));
  // Only the horizontal middle is compared, with 2 points of tolerance for rounding.
  EXPECT_NEAR(frame.origin.x + frame.size.width / 2, screen.origin.x + screen.size.width / 2, 2) << "centred";
  struct Place {
    std::shared_ptr<RectControl> control;
    int left, top, width, height;
    bool visible;
  };
  // lblInstallMessage and btnSkipVersion both start at 149, 555, so only one of them may be
  // visible at a time; the message and the progress bar start hidden. hvNewWindow ends at -345 +
  // 300 = -45, wholly left of the window.
  for (const Place& p : {Place{window->hvNotes(), 149, 84, 631, 445, true}, Place{window->btnOK(), 630, 555, 150, 20, true},
                         Place{window->btnCancel(), 468, 555, 150, 20, true},
                         Place{window->btnSkipVersion(), 149, 555, 150, 20, true},
                         Place{window->lblMain(), 149, 14, 631, 20, true}, Place{window->lblSecondary(), 149, 39, 631, 25, true},
                         Place{window->Label1(), 149, 64, 631, 20, true},
                         Place{window->lblInstallMessage(), 149, 555, 294, 30, false},
                         Place{window->pbProgress(), 20, 555, 117, 20, false},
                         Place{window->hvNewWindow(), -345, 119, 300, 200, false}}) {
    EXPECT_EQ(p.control->Left(), p.left) << p.control->typeName();
    EXPECT_EQ(p.control->Top(), p.top) << p.control->typeName();
    EXPECT_EQ(p.control->Width(), p.width) << p.control->typeName();
    EXPECT_EQ(p.control->Height(), p.height) << p.control->typeName();
    EXPECT_EQ(p.control->Visible(), p.visible) << p.control->typeName() << " at " << p.left;
  }
  EXPECT_EQ(window->btnOK()->Caption(), "Install Update");
  EXPECT_TRUE(window->btnOK()->Default());
  EXPECT_EQ(window->btnCancel()->Caption(), "Remind Me Later");
  EXPECT_TRUE(window->btnCancel()->Cancel());
  EXPECT_EQ(window->btnSkipVersion()->Caption(), "Skip Version");
  EXPECT_EQ(window->Label1()->Text(), "Release Notes:");
  EXPECT_EQ(window->lblVersions()->Text(), "Available Versions:");
  EXPECT_TRUE(window->lblMain()->Bold());

  // nativeShouldClose answers the window manager, while Close is the program's own call. Both are
  // refused as long as the application is not quitting; Cancel is the way out that remains.
  EXPECT_FALSE(window->nativeShouldClose()) << "a close from the window manager is refused";
  window->Close();
  EXPECT_TRUE(window->IsOpen());
  EXPECT_TRUE(TideUpdateWindow::IsOpenNow());
  EXPECT_EQ(TideUpdateWindow::Implicit(), window) << "the open window is the one";
}

TEST_F(UpdateWindowTest, ListsVersionsNewestFirstAndShowsTheChosenOnesNotices) {
  // Versions are compared part by part as numbers, so 1.10 comes before 1.9; as text it would end
  // up below 1.2. The records are handed in out of order to show that the window sorts them
  // itself.
  auto window = open({record("1.2"), record("1.10"), record("1.9")});
  ASSERT_EQ(window->pumUpdates()->ListCount(), 3);
  EXPECT_EQ(window->pumUpdates()->List(0), "1.10");
  EXPECT_EQ(window->pumUpdates()->List(1), "1.9");
  EXPECT_EQ(window->pumUpdates()->List(2), "1.2");
  EXPECT_EQ(window->CurrentUpdate()->Version, "1.10");
  EXPECT_EQ(window->lblMain()->Text(), "A new version of Gullrake is available!");
  EXPECT_EQ(window->lblSecondary()->Text(), "You have version 1.0 and there are multiple updates available. Install one?");
  EXPECT_NE(window->hvNotes()->HTML().find("Notes of 1.10"), std::string::npos);
  EXPECT_TRUE(window->pumUpdates()->Visible());

  // Index 2 is 1.2, the oldest. The pump lets pending events run before the checks. The text
  // searched for is not part of the notes of 1.10, so stale notes cannot satisfy it.
  window->pumUpdates()->ListIndex(2);
  gui_testing::pump();
  EXPECT_EQ(window->CurrentUpdate()->Version, "1.2");
  EXPECT_NE(window->hvNotes()->HTML().find("Notes of 1.2"), std::string::npos);
  EXPECT_TRUE(window->hvNotes_CancelLoad("https://example.org/followed")) << "links in the notes load nothing";
  window->Cancel();

  // One record hides the chooser together with its label, and the question names the version
  // instead. With an empty AppName the notice speaks of this application.
  auto nameless = record("2.0");
  nameless->AppName = "";
  auto one = open({nameless});
  EXPECT_FALSE(one->pumUpdates()->Visible());
  EXPECT_FALSE(one->lblVersions()->Visible());
  EXPECT_EQ(one->lblSecondary()->Text(), "You have version 1.0. Would you like to install version 2.0?");
  EXPECT_EQ(one->lblMain()->Text(), "A new version of this application is available!");
}

TEST_F(UpdateWindowTest, NewWindowLinksOpenOnlyWebAddressesInTheBrowser) {
  const fs::path opened = folder_.Root() / "opened";
  const fs::path opener = folder_.Root() / "opener";
  // The script stands in for the browser: each call appends its first argument as one line, so the
  // file lists the addresses that were handed on.
  WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n", 0755);
  setenv("GULLRAKE_OPENER", opener.c_str(), 1);
  auto window = open({record("2.0")});
  EXPECT_EQ(window->hvNotes_NewWindow(), window->hvNewWindow());
  // True means the load is cancelled, and all three addresses get that answer. The web address
  // comes last and the file must hold it alone, so an earlier address that was handed on would
  // show up as an extra line.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/new"})
    EXPECT_TRUE(window->hvNewWindow_CancelLoad(url)) << "the hidden viewer never loads";
  ASSERT_TRUE(WaitFor([&] { return !readFile(opened).empty(); }, 10));
  EXPECT_EQ(readFile(opened), "https://example.org/new\n");
}

TEST_F(UpdateWindowTest, SkippingKeepsTheRestUnlessItWasTheLastAndNeverARequiredVersion) {
  // The running 1.0 is below the minimum of 2.1, which is 2.0, but meets the minimum of 1.5, which
  // is 1.0. Sorted, the list reads 2.1, 2.0, 1.5, so the first press on Skip Version concerns 2.1.
  auto window = open({record("2.0"), record("2.1", "/app.zip", "", R"(,"MinimumRequiredVersion":"2.0")"),
                      record("1.5", "/app.zip", "", R"(,"MinimumRequiredVersion":"1.0")")});
  window->btnSkipVersion()->Push();  // 2.1, whose minimum is newer than 1.0
  EXPECT_EQ(window->messages,
            std::vector<std::string>{"You cannot skip versions until you have updated to version 2.0 or beyond."});
  EXPECT_EQ(window->pumUpdates()->ListCount(), 3);
  EXPECT_TRUE(checker_->IgnoredVersions().empty());

  window->pumUpdates()->ListIndex(2);  // 1.5, whose minimum is the running version
  gui_testing::pump();
  window->btnSkipVersion()->Push();
  // A skip does three things: the checker remembers the version, the list loses it, and the choice
  // goes back to the newest one left.
  EXPECT_EQ(checker_->IgnoredVersions(), std::vector<std::string>{"1.5"});
  ASSERT_EQ(window->pumUpdates()->ListCount(), 2);
  EXPECT_EQ(window->CurrentUpdate()->Version, "2.1");
  EXPECT_TRUE(window->IsOpen());
  window->Cancel();

  // With nothing left to offer the window closes by itself and no installer is pending. The
  // ignored versions add up over both windows because they share one checker.
  auto last = open({record("2.0")});
  last->btnSkipVersion()->Push();
  EXPECT_FALSE(last->IsOpen());
  EXPECT_FALSE(Tide::PendingInitiater());
  EXPECT_EQ(checker_->IgnoredVersions(), (std::vector<std::string>{"1.5", "2.0"}));
}

TEST_F(UpdateWindowTest, ProgressIsScaledIntoTheBarsRange) {
  auto window = open({record("2.0", "/drip")});
  // Starts a download so that the window accepts progress, which it ignores in other stages such
  // as Cancelled. No events are pumped afterwards, so the real transfer cannot overwrite the
  // figures passed in by hand.
  window->btnOK()->Push();
  struct Case {
    std::int64_t received, total;
    double value, maximum;
  };
  // Small totals are taken over as they are, 1001 among them. Large ones are mapped onto a maximum
  // of 1000: 1250000 of 2500000 gives 1250000 * 1000 / 2500000 = 500. A total of 0 sets the
  // maximum to 0, the state of the busy bar.
  for (const Case& c : {Case{1250000, 2500000, 500, 1000}, Case{1000, 1000, 1000, 1000}, Case{1001, 1001, 1001, 1001},
                        Case{1999999, 1999999, 1000, 1000}, Case{0, 0, 0, 0}}) {
    window->hsSocket_ReceiveProgress(c.received, c.total);
    EXPECT_EQ(window->pbProgress()->Maximum(), c.maximum) << c.total;
    EXPECT_EQ(window->pbProgress()->Value(), c.value) << c.total;
  }
}

TEST_F(UpdateWindowTest, ADownloadThatChecksOutIsUnpackedAndArmsTheInstallerForQuitAndInstall) {
  const fs::path support = folder_.Make("leftovers");
  // Has to be set before the download starts, for the window notes its download folder in
  // Tide_Leftovers on the way. A quit with the installer handed over keeps that folder, so someone
  // else has to remove it later.
  Tide::KeepLeftoversIn(std::make_shared<FolderItem>(support));
  auto window = open({record("2.0")});
  install();
  ASSERT_EQ(window->CurrentStage(), Stage::ReadyToInstall) << window->lblInstallMessage()->Text();
  EXPECT_EQ(readFile(support / "Tide_Leftovers"), window->DeleteOnCancel().front()->NativePath() + "\n")
      << "the next start removes the download folder";
  EXPECT_EQ(window->btnOK()->Caption(), "Quit & Install");
  EXPECT_TRUE(window->btnOK()->Enabled());
  EXPECT_EQ(window->btnCancel()->Caption(), "Cancel");
  EXPECT_EQ(window->lblInstallMessage()->Text(), "Ready to install");
  EXPECT_FALSE(window->pbProgress()->Visible());
  EXPECT_FALSE(window->btnSkipVersion()->Visible());
  EXPECT_FALSE(window->pumUpdates()->Enabled());
  EXPECT_FALSE(window->DownloadFile()->Exists()) << "the archive goes once unpacked";
  const auto initiater = window->Initiater();
  ASSERT_TRUE(initiater);
  EXPECT_EQ(initiater->ReplacementAppFolder->Name(), "Gullrake-2.0") << "past _MACOSX";
  EXPECT_EQ(initiater->ReplacementExecutableName, "gullrake");
  ui_testing::screenshot(*window, "update-window-ready.png");

  // The same button now has its second meaning. As TestWindow only counts the quit, the test can
  // go on to see that the initiater is pending and that its unpacked folder is still there.
  window->btnOK()->Push();
  EXPECT_EQ(window->quits, 1);
  EXPECT_EQ(Tide::PendingInitiater(), initiater);
  EXPECT_TRUE(initiater->ReplacementAppFolder->Exists()) << "kept for the installer";
}

TEST_F(UpdateWindowTest, CancelWhenReadyDisarmsTheInstallerAndRemovesEveryTemporaryItem) {
  auto window = open({record("2.0")});
  install();
  ASSERT_EQ(window->CurrentStage(), Stage::ReadyToInstall);
  const auto initiater = window->Initiater();
  // The lists are copied before the press so that the items can still be checked once the window
  // is closed. A cancel has to remove both kinds: those kept for an install and those that go with
  // any close.
  auto items = window->DeleteOnCancel();
  items.insert(items.end(), window->DeleteOnClose().begin(), window->DeleteOnClose().end());
  window->btnCancel()->Push();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(window->quits, 0);
  // Disarming empties the initiater itself, so anyone who still holds it, as this test does, finds
  // no folder to install.
  EXPECT_FALSE(initiater->ReplacementAppFolder) << "disarmed";
  EXPECT_FALSE(Tide::PendingInitiater());
  for (const auto& item : items) EXPECT_FALSE(item->Exists()) << item->NativePath();
}

// The application's end closes every window: the update window too, removing its files and
// disarming its installer, unless the installer was handed over by Quit & Install.
TEST_F(UpdateWindowTest, TheApplicationsEndClosesTheWindowAndRemovesItsFilesUnlessItInstalls) {
  for (const bool handedOver : {false, true}) {
    SCOPED_TRACE(handedOver ? "Quit & Install" : "quit while ready");
    auto window = open({record("2.0")});
    install();
    ASSERT_EQ(window->CurrentStage(), Stage::ReadyToInstall);
    const auto initiater = window->Initiater();
    const auto download = window->DeleteOnCancel();
    const auto temporary = window->DeleteOnClose();
    // This press is the only difference between the two rounds: with it the initiater is handed
    // over before the application ends, without it the window still owns everything it unpacked.
    if (handedOver) window->btnOK()->Push();
    Application app;
    // Quit has to come before Close, because the window refuses to close while the application is
    // not quitting.
    app.Quit();
    window->Close();  // as the framework does at the end of the event loop
    EXPECT_FALSE(window->IsOpen());
    for (const auto& item : temporary) EXPECT_FALSE(item->Exists()) << item->NativePath();
    // The download folder holds the unpacked application, so it outlives the window only after a
    // handover; the items of DeleteOnClose are gone in both rounds.
    for (const auto& item : download) EXPECT_EQ(item->Exists(), handedOver) << item->NativePath();
    EXPECT_EQ(initiater->ReplacementAppFolder != nullptr, handedOver);
    EXPECT_EQ(Tide::PendingInitiater() == initiater, handedOver);
    Tide::CancelUpdate();
  }
}

TEST_F(UpdateWindowTest, EveryFailureOfTheRoadEndsInTheWindowWithNothingUnpacked) {
  struct Case {
    std::string path, hash, shown;
  };
  const std::string damaged = "The downloaded archive is damaged or unsafe, so it was not unpacked.";
  const std::string noApplication = "The downloaded archive holds no application that could be installed.";
  // An empty hash stands for that of app.zip, so bad.zip fails the comparison; the second case
  // sends the intact archive with a hash that is not its own. slip.zip and noapp.zip bring their
  // true hashes, since they are meant to get past that check and fail later.
  for (const Case& c : {Case{"/bad.zip", "", "The downloaded file appears to be corrupted."},
                        Case{"/app.zip", "00112233445566778899AABBCCDDEEFF", "The downloaded file appears to be corrupted."},
                        Case{"/missing.zip", "", "The server did not hand over the update (HTTP status 404)."},
                        Case{"/slip.zip", slipHash_, damaged},
                        Case{"/noapp.zip", noAppHash_, noApplication},
                        Case{"/endless", "", "The download was stopped: it is larger than any release could be."},
                        Case{"/stall", "", "The operation has timed out."}}) {
    SCOPED_TRACE(c.path);
    auto window = open({record("2.0", c.path, c.hash)});
    // 4 << 20 is 4194304 bytes. It is set before install, whose press starts the download.
    window->DownloadLimit = 4 << 20;  // the endless answer passes it within moments
    install();
    EXPECT_EQ(window->CurrentStage(), Stage::Failed);
    EXPECT_EQ(window->lblInstallMessage()->Text(), c.shown);
    EXPECT_TRUE(window->lblInstallMessage()->Visible());
    EXPECT_FALSE(window->btnOK()->Enabled());
    EXPECT_EQ(window->btnCancel()->Caption(), "Try Later");
    EXPECT_FALSE(window->btnSkipVersion()->Visible());
    EXPECT_FALSE(window->pbProgress()->Visible());
    EXPECT_FALSE(window->Initiater());
    // Read whole on the screen, below the notes and beside the buttons, in as many lines as it needs.
    const int needed = heightWithRoom(c.shown, window->lblInstallMessage()->Width());
    WindowOnScreen screen("Update Available", 600);
    int shown = 0;
    // The strip runs from 531, just under the notes that end at 84 + 445 = 529, down to 531 + 69 =
    // 600, the window's lower edge. It is taller than the label's first 30 points, so text that
    // needs more lines is measured in full. The comparison is repeated because the screen may lag
    // behind the window.
    const bool whole =
        gui_testing::pumpUntil([&] { return (shown = InkHeight(screen.Pixels(149, 531, 294, 69), 294)) == needed; });
    EXPECT_TRUE(whole) << "the text is " << shown << " rows high on the screen and " << needed << " with room";
    if (c.shown == noApplication || c.path == "/missing.zip") screen.Screenshot("update-window-failed-" + fs::path(c.path).stem().string() + ".png");
    // The path is copied now because it is needed after the button has closed the window and
    // removed the folder.
    const fs::path folder = window->DeleteOnCancel().front()->Path();
    // These two archives match their hashes, so unpacking may have begun for them. For the others,
    // a decompressed folder would mean that unpacking ran ahead of the check.
    if (c.path != "/slip.zip" && c.path != "/noapp.zip") {
      EXPECT_FALSE(fs::exists(folder / "decompressed")) << "nothing unpacked unverified";
    }
    // Counted from decompressed, ../../escaped.txt is a file beside the download folder; the next
    // line looks one level lower, inside it.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escaped.txt"));
    EXPECT_FALSE(fs::exists(folder / "escaped.txt"));
    window->btnCancel()->Push();
    EXPECT_FALSE(fs::exists(folder));
  }
}

// What the archive holds decides: the one application folder beside other entries is installed;
// two applications are refused; a disk that fills up while unpacking or downloading is told as such.
TEST_F(UpdateWindowTest, TheOneApplicationBesideOtherEntriesIsInstalledAndAFullDiskIsTold) {
  const fs::path work = folder_.Make("archives");
  MakeZip(work / "readme.zip", {{"README.txt", "read me"}, {"Gullrake-2.0/gullrake", "x"}, {"Gullrake-2.0/lib/x.txt", "new"}});
  MakeZip(work / "two.zip", {{"A/gullrake", "x"}, {"B/gullrake", "x"}});
  MakeZip(work / "big.zip", {{"Gullrake-2.0/gullrake", std::string(std::size_t{4} << 20, 'x')}});
  testing_support::HttpServer archives("{\"/readme.zip\": {\"file\": " + JSONQuoted((work / "readme.zip").string()) +
                                       "}, \"/two.zip\": {\"file\": " + JSONQuoted((work / "two.zip").string()) +
                                       "}, \"/big.zip\": {\"file\": " + JSONQuoted((work / "big.zip").string()) + "}}");
  // The record takes its hash from the named archive, but record can only build addresses of
  // server_. The address is therefore replaced with one on the second server before the window
  // sees the update.
  const auto offered = [&](const std::string& name) {
    auto update = record("2.0", "/app.zip", Tide::HashOfFile(std::make_shared<FolderItem>(work / name)));
    update->PlatformBinarySameBitness()->URL = archives.url("/" + name);
    return open({update});
  };

  auto beside = offered("readme.zip");
  install();
  ASSERT_EQ(beside->CurrentStage(), Stage::ReadyToInstall) << beside->lblInstallMessage()->Text();
  EXPECT_EQ(beside->Initiater()->ReplacementAppFolder->Name(), "Gullrake-2.0");
  beside->Cancel();

  auto two = offered("two.zip");
  install();
  EXPECT_EQ(two->lblInstallMessage()->Text(), "The downloaded archive holds no application that could be installed.");
  two->Cancel();

  // Puts a disk of 1 MiB over the temporary folder, after the earlier windows have been cancelled
  // and have cleaned up there. big.zip holds 4 MiB of one repeated letter: packed it fits on the
  // disk, unpacked it does not, so the failure falls in the unpacking step.
  testing_support::PrivateMount small(TestFolder::Temporary(), std::size_t{1} << 20);
  if (!small.mounted()) GTEST_SKIP() << "this process may not mount a small disk";
  auto full = offered("big.zip");
  install();
  EXPECT_EQ(full->CurrentStage(), Stage::Failed);
  EXPECT_EQ(full->lblInstallMessage()->Text(),
            "The disk is full, so the update could not be unpacked. Make some room and try again.");
  full->Cancel();

  // Now the download itself fills the disk. DownloadLimit keeps its default here, and the message
  // shows that the room runs out before that limit is reached.
  auto filling = open({record("2.0", "/endless")});
  install();
  EXPECT_EQ(filling->CurrentStage(), Stage::Failed);
  EXPECT_EQ(filling->lblInstallMessage()->Text(),
            "The disk is full, so the update could not be downloaded. Make some room and try again.");
  EXPECT_TRUE(fs::is_empty(filling->DeleteOnCancel().front()->Path())) << "no partial download is left";
  filling->Cancel();
}

TEST_F(UpdateWindowTest, StopDuringADownloadRemovesItsFilesAndLateEventsChangeNothing) {
  auto window = open({record("2.0", "/drip")});
  // Pushed directly and not through install, which would wait until the download has ended.
  window->btnOK()->Push();
  EXPECT_EQ(window->btnCancel()->Caption(), "Stop");
  EXPECT_EQ(window->lblInstallMessage()->Text(), "Downloading...");
  // Waiting for a value above 0 makes sure that bytes have arrived, so that Stop interrupts a
  // transfer that is really running.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return window->pbProgress()->Value() > 0; }));
  WindowOnScreen("Update Available", 600).Screenshot("update-window-downloading.png");
  const auto folder = window->DeleteOnCancel().front();
  window->btnCancel()->Push();
  EXPECT_EQ(window->CurrentStage(), Stage::Cancelled);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_FALSE(folder->Exists());
  const double value = window->pbProgress()->Value();
  // The three handlers are called by hand, like events that were already queued when Stop was
  // pressed. The window is closed and its stage is Cancelled, so progress must not move the bar,
  // the timer must not turn the stage to Failed, and the received file must not be unpacked.
  window->hsSocket_ReceiveProgress(99, 100);
  window->tmrTimeout_Action();
  window->hsSocket_FileReceived("", 200, window->DownloadFile());
  EXPECT_EQ(window->pbProgress()->Value(), value);
  EXPECT_EQ(window->CurrentStage(), Stage::Cancelled);
  EXPECT_FALSE(folder->Exists());
}

TEST_F(UpdateWindowTest, ADownloadOfUnknownLengthShowsABusyBarWhileBytesArrive) {
  auto window = open({record("2.0", "/trickle")});
  window->btnOK()->Push();
  // A maximum of 0 is the bar's busy state. The stage is checked as well, so that the busy bar is
  // known to belong to a download still under way and not to one that has ended.
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return window->pbProgress()->Maximum() == 0; }))
      << "maximum " << window->pbProgress()->Maximum();
  EXPECT_EQ(window->CurrentStage(), Stage::PreparingUpdate);
  window->btnCancel()->Push();
}

TEST_F(UpdateWindowTest, AVersionThatMustBePaidForAsksFirst) {
  auto window = open({record("2.0", "/app.zip", "", R"(,"RequiresPayment":true)")});
  // The answer is arranged before the push because the question comes up while Push is still at
  // work. After Cancel the window is back where it was, with OK enabled, so the same window can be
  // asked again and told to proceed.
  gui_testing::pressLater("Cancel");
  window->btnOK()->Push();
  EXPECT_EQ(window->CurrentStage(), Stage::ChoosingUpdate);
  EXPECT_TRUE(window->btnOK()->Enabled());
  gui_testing::pressLater("Proceed");
  install();
  EXPECT_EQ(window->CurrentStage(), Stage::ReadyToInstall);
}

TEST_F(UpdateWindowTest, TheCheckerOpensTheWindowAndADryRunDownloadsNothing) {
  // TestUpdate gets its records as text, so neither a server nor a signature is involved. The
  // checker makes a plain TideUpdateWindow and not a TestWindow: it is reached through Implicit,
  // and a quit would show in the Application object below.
  checker_->TestUpdate("[" + Record("2.0") + "]");
  ASSERT_TRUE(TideUpdateWindow::IsOpenNow());
  auto window = TideUpdateWindow::Implicit();
  EXPECT_EQ(window->pumUpdates()->List(0), "2.0");
  window->btnOK()->Push();
  EXPECT_EQ(window->CurrentStage(), Stage::PreparingUpdate);
  EXPECT_EQ(window->lblInstallMessage()->Text(), "(Dry run, not really installing)");
  EXPECT_TRUE(window->DeleteOnCancel().empty());
  Application app;
  window->btnCancel()->Push();  // "Stop"
  EXPECT_FALSE(window->IsOpen());
  EXPECT_FALSE(app.Quitting()) << "a dry run only closes";
}

TEST_F(UpdateWindowTest, RefusingARequiredUpdateQuits) {
  SigningKey key;
  // The minimum of 2.0 is above the running 1.0, which makes the update a required one. The packet
  // and the public key given to the checker come from the same SigningKey, so the checker accepts
  // the feed.
  const std::string records = "[" + Record("2.0", R"(,"MinimumRequiredVersion":"2.0")") + "]";
  testing_support::HttpServer feed("{\"/feed\": {\"body\": " + JSONQuoted(key.Packet(records)) + "}}");
  checker_->ServerPublicRSAKey = key.PublicKeyHex();
  checker_->UpdateURL = feed.url("/feed");
  checker_->AllowRedirection = true;
  checker_->Execute();
  ASSERT_EQ(checker_->Result(), Tide::UpdateChecker::RequiredUpdate);
  // Only the open windows hold the window, as in the program: closing it frees it.
  const std::weak_ptr<TideUpdateWindow> window = TideUpdateWindow::Implicit();
  // The button is held by a pointer of its own, since the push frees the window it belongs to. The
  // pointer from lock lives only to the end of this statement and so does not keep the window
  // alive, which would spoil the expired check.
  const auto remindMeLater = window.lock()->btnCancel();
  Application app;
  remindMeLater->Push();
  EXPECT_TRUE(window.expired());
  EXPECT_TRUE(app.Quitting());
}

TEST_F(UpdateWindowTest, TheBackgroundIsTheDefaultPictureAtHalfOpacityUntilTheVersionHasItsOwn) {
  auto red = std::make_shared<Picture>(40, 30, 32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) red->Pixel(x, y, Color::FromHex(0xCC2200));
  checker_->DefaultImage = red;
  auto opaque = record("2.0");
  opaque->UseTransparency = false;
  opaque->ReleaseNotes("<h2>What is new in 2.0</h2><ul><li>Feeds are checked <b>faster</b>.</li>"
                       "<li>The history window remembers its search.</li></ul><p>See the "
                       "<a href=\"https://example.org/notes\" target=\"_blank\">full notes</a>.</p>");
  auto window = open({opaque});
  ASSERT_TRUE(window->BackgroundImage());
  EXPECT_NEAR(window->BackgroundImage()->Pixel(5, 5).Red, 0xCC, 2) << "kept through the alpha channel's rounding";
  // Alpha counts transparency here: the untouched picture reads 0 when opaque, and half opacity
  // reads about 127 of 255. The window has to work on a copy, or the default picture would fade
  // with it.
  EXPECT_NEAR(window->BackgroundImage()->Pixel(5, 5).Alpha, 127, 1) << "the checker's transparency, not the record's";
  EXPECT_EQ(red->Pixel(5, 5).Alpha, 0) << "the default picture itself is untouched";
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return window->hvNotes()->HTML().find("faster") != std::string::npos; }));
  ui_testing::screenshot(*window, "update-window-notes.png");
  // The second record names no picture, so with the default gone there is nothing to draw and
  // BackgroundImage stays empty.
  checker_->DefaultImage.reset();
  auto plain = open({record("2.0")});
  EXPECT_FALSE(plain->BackgroundImage());
}

// A picture that arrives once the window is on the screen lies behind the controls: the notice's
// text and the Install button's caption are drawn over it where a person looks.
TEST_F(UpdateWindowTest, APictureThatArrivesLaterLiesBehindEveryControlOnTheScreen) {
  Picture green(40, 30, 32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) green.Pixel(x, y, Color::FromHex(0x00C000));
  const fs::path file = folder_.Make("pictures") / "green.png";
  green.Save(file);
  // The delay holds the picture back until the window and its controls are up; a picture that was
  // there from the start would not show whether a late one is put behind them.
  testing_support::HttpServer pictures("{\"/green.png\": {\"file\": " + JSONQuoted(file.string()) + ", \"delay\": 0.5}}");
  auto window = open({record("2.0", "/app.zip", "",
                             R"(,"UseTransparency":false,"ImageURL":)" + JSONQuoted(pictures.url("/green.png")))});
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return window->BackgroundImage() != nullptr; }));
  WindowOnScreen screen("Update Available", 600);
  // The picture's green is C0, so the limits leave room for small shifts in colour on the way to
  // the screen.
  const auto isGreen = [](const Color& p) { return p.Green > 0xA0 && p.Red < 0x40 && p.Blue < 0x40; };
  // The point at 60, 300 lies left of the notes, which start at 149, and shows the bare
  // background. The notice strip is the place of lblMain. The last one is the middle of the
  // Install button, 37 to 112 of its 150 points across and 4 to 16 of its 20 down, so its border
  // cannot pass for the caption.
  const auto shown = [&] {
    const auto empty = screen.Pixels(60, 300, 1, 1);
    const auto notice = screen.Pixels(149, 14, 631, 20);
    const auto install = screen.Pixels(630 + 37, 555 + 4, 75, 12);
    return !empty.empty() && isGreen(empty.front()) && std::ranges::any_of(notice, Dark) &&
           std::ranges::any_of(install, Dark) && !std::ranges::all_of(install, isGreen);
  };
  // Polled, because BackgroundImage being set says only that the window has the picture, not that
  // the screen shows it yet.
  const bool drawn = gui_testing::pumpUntil(shown);
  screen.Screenshot("update-window-picture.png");
  EXPECT_TRUE(drawn) << "the picture hides the controls";
}

}  // namespace
