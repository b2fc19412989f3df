// The real program updating itself from a loopback server: update information signed with the
// project's script and a key pair of the test's own, the program's icon in a real system tray, the
// update window driven by real clicks and keys under the window manager, and the relaunch of the new
// bundle; a required update refused.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/framework/files/FolderItem.h"
#include "tests/app/AppDomain.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedVariable.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFeed.h"
#include "tests/update/UpdateFixtures.h"
#include "tests/update/WindowOnScreen.h"
#include "update/FileHelpers.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using update_testing::JSONQuoted;
using update_testing::WaitFor;

// A button of the update window: its rectangle in the window's content.
struct Button {
  int left, top, width, height;
};
constexpr Button kInstall{630, 555, 150, 20}, kRemindMeLater{468, 555, 150, 20}, kSkip{149, 555, 150, 20};
constexpr const char* kWindowTitle = "Update Available";
constexpr int kContentHeight = 600;
constexpr const char* kBoxTitle = "Information";

// A copy of the built bundle in `folder`, where the test's program runs and the installer swaps it;
// its files are hard links, which the swap removes without touching the build's.
fs::path installedBundle(const fs::path& folder) {
  const fs::path bundle = folder / "installed" / "Gullrake.app";
  fs::create_directories(bundle.parent_path());
  fs::copy(GULLRAKE_BUNDLE_DIR, bundle, fs::copy_options::recursive | fs::copy_options::create_hard_links);
  return bundle;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    result.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return result;
}

class UpdateRun : public testing::Test {
 protected:
  void SetUp() override {
    if (!tray_test::onPath("trayer")) GTEST_SKIP() << "trayer is not installed";
    ASSERT_TRUE(tray_test::openTrayDisplay(display, trayer));
    update_testing::UseArchiveTool();
    const fs::path work = folder / "release";
    update_testing::MakeApplication(work, "Gullrake-99.0", "Gullrake", "new", marker);
    update_testing::PackFolder(work / "Gullrake-99.0", work / "Gullrake-99.0.zip");
    archive = work / "Gullrake-99.0.zip";
  }
  void TearDown() override {
    app.reset();
    trayer.reset();
    if (display != nullptr) XCloseDisplay(display);
  }

  // Serves version 99.0 (with `extra` in its record) signed by a new key, and starts the program,
  // which checks for updates as its first Preferences window opens.
  void startOffering(const std::string& extra) {
    update_testing::SigningKey key;
    server = std::make_unique<testing_support::HttpServer>(
        R"({"/online": {"body": "<html>online</html>"}, "/Gullrake-99.0.zip": {"file": )" + JSONQuoted(archive.string()) +
        "}}");
    const std::string record =
        R"([{"Security Token":"t","AppName":"Gullrake","Version":"99.0","ReleaseNotes":"<p>Version 99</p>",)"
        R"("LinuxBinary64bit":{"URL":)" + JSONQuoted(server->url("/Gullrake-99.0.zip")) + R"(,"Hash":")" +
        Tide::HashOfFile(std::make_shared<FolderItem>(archive)) + R"(","ExecutableName":"Gullrake"})" + extra + "}]";
    const fs::path packet = folder / "updates";
    update_testing::WriteFile(packet, key.Packet(record));
    updates = std::make_unique<testing_support::HttpServer>(R"({"/updates": {"file": )" +
                                                            JSONQuoted(packet.string()) + "}}");
    app_testing::setAppPreference("ConnectivityTestURL", server->url("/online"));
    app_testing::setAppPreference("FirstBoot", true);
    app_testing::setAppPreference("TUCheckForUpdatesAtStartUp", true);
    app_testing::setAppPreference("UpdateURL", updates->url("/updates"));
    app_testing::setAppPreference("UpdatePublicKey", key.PublicKeyHex());
    app = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{(bundle / "Gullrake").string()});
    ASSERT_EQ(app->readLine(60), "Gullrake started");
    ASSERT_TRUE(WaitFor([&] { return tray_test::findIcon(display, DefaultRootWindow(display)) != None; }, 60))
        << "the icon did not dock in the tray";
    ASSERT_TRUE(WaitFor([&] { return (window = tray_test::namedWindow(display, kWindowTitle)) != None; }, 60))
        << "the update window did not open";
  }
  // A click on the window's empty left column gives it the keyboard.
  void takeKeyboard() {
    const auto [x, y] = origin();
    gui_testing::serverClick(x + 60, y + 300);
    ASSERT_TRUE(WaitFor([&] { return gui_testing::serverFocusWindow() == window; }, 30))
        << "the update window did not take the keyboard";
  }

  // Where the content of the update window is on the screen, once the window manager has placed it.
  std::pair<int, int> origin() {
    bool steady = false;
    const auto place = update_testing::ContentOrigin(display, window, kContentHeight, &steady);
    EXPECT_TRUE(steady);
    return place;
  }
  // The pixels of `button`'s face inside its border, as the screen shows them; `middle` keeps only
  // the middle of the face, where its caption is.
  std::vector<tray_test::Pixel> face(const Button& button, bool middle = false) {
    const auto [x, y] = origin();
    const int inset = middle ? button.width / 4 : 4;
    return tray_test::pixelsIn(display, DefaultRootWindow(display), x + button.left + inset, y + button.top + 4,
                               button.width - 2 * inset, button.height - 8);
  }
  // Whether `button` shows its caption in the dark text colour: it is drawn, and enabled (a disabled
  // one is a mid grey, well above this).
  bool enabledCaption(const Button& button) {
    return std::ranges::any_of(face(button, true), [](const tray_test::Pixel& p) {
      return p.red < 0x50 && p.green < 0x50 && p.blue < 0x50;
    });
  }
  bool archiveRequested() const {
    return std::ranges::any_of(server->requests(), [](const std::string& line) {
      return line.starts_with("GET\t/Gullrake-99.0.zip\t");
    });
  }
  void click(const Button& button) {
    const auto [x, y] = origin();
    gui_testing::serverClick(x + button.left + button.width / 2, y + button.top + button.height / 2);
  }
  // The program has ended by itself with status 0 (a sanitizer's report ends it otherwise).
  void expectCleanExit() {
    const auto status = app->waitForExit(60);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
  }

  Display* display = nullptr;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  update_testing::TestFolder testFolder;  // first: what follows is made in it
  const fs::path folder = testFolder.Root();
  const fs::path bundle = installedBundle(folder);
  const fs::path marker = folder / "marker";
  fs::path archive;
  std::unique_ptr<testing_support::HttpServer> server, updates;
  std::unique_ptr<testing_support::ChildProcess> app;
  Window window = None;
};

TEST_F(UpdateRun, InstallDownloadsUnpacksAndQuitAndInstallRelaunchesTheNewBundle) {
  ASSERT_NO_FATAL_FAILURE(startOffering(""));
  ASSERT_TRUE(WaitFor([&] { return enabledCaption(kInstall) && enabledCaption(kSkip); }, 30))
      << "the buttons are not drawn";
  tray_test::screenshot(display, "gullrake-update-offered.png");
  const auto skip = face(kSkip);

  ASSERT_NO_FATAL_FAILURE(takeKeyboard());
  gui_testing::serverKeys({"Return"});  // Install Update is the default button
  // Ready to install: Install is enabled again (as Quit & Install), and the install message has
  // taken Skip Version's place. While downloading Install is disabled; after a failure too.
  const bool ready = WaitFor([&] { return face(kSkip) != skip && enabledCaption(kInstall); }, 60);
  tray_test::screenshot(display, "gullrake-update-ready.png");
  ASSERT_TRUE(ready) << "the update did not become ready to install";
  EXPECT_TRUE(archiveRequested());
  EXPECT_FALSE(fs::exists(marker));

  click(kInstall);
  expectCleanExit();
  ASSERT_TRUE(WaitFor([&] { return lines(readFile(marker)).size() == 3; }, 60)) << "the new bundle was not started";
  const auto relaunch = lines(readFile(marker));
  EXPECT_EQ(relaunch[0], "new");
  EXPECT_EQ(relaunch[1], "--tide-success");
  EXPECT_TRUE(relaunch[2].ends_with("_64-bit") && !relaunch[2].starts_with("99")) << "the old version: " << relaunch[2];
  EXPECT_EQ(readFile(bundle / "Gullrake"), readFile(archive.parent_path() / "Gullrake-99.0/Gullrake"));
  EXPECT_FALSE(fs::exists(bundle / "Resources")) << "the old bundle was swapped whole";
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(bundle.parent_path())) beside.push_back(entry.path().filename());
  EXPECT_EQ(beside, std::vector<std::string>{"Gullrake.app"}) << "the old bundle and the staged copy are gone";
}

// A required version: Skip Version refuses with a message box and the window stays; Remind Me Later
// quits the program. Nothing is installed.
TEST_F(UpdateRun, ARequiredUpdateCannotBeSkippedAndRemindMeLaterQuits) {
  ASSERT_NO_FATAL_FAILURE(startOffering(R"(,"MinimumRequiredVersion":"99.0")"));
  ASSERT_TRUE(WaitFor([&] { return enabledCaption(kSkip) && enabledCaption(kRemindMeLater); }, 30))
      << "the buttons are not drawn";

  ASSERT_NO_FATAL_FAILURE(takeKeyboard());
  // A click that arrives while a window is being activated can be lost: Skip Version is clicked
  // again until the box shows, and the box's OK until it has gone.
  Window box = None;
  ASSERT_TRUE(WaitFor([&] {
    click(kSkip);
    return WaitFor([&] { return (box = tray_test::namedWindow(display, kBoxTitle)) != None; }, 5);
  }, 30)) << "no message box";
  tray_test::screenshot(display, "gullrake-update-cannot-skip.png");
  // Its one button, OK, sits at its bottom right corner.
  ASSERT_TRUE(WaitFor([&] {
    XWindowAttributes shape{};
    int x = 0, y = 0;
    Window child;
    if (!XGetWindowAttributes(display, box, &shape)) return true;
    XTranslateCoordinates(display, box, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    gui_testing::serverClick(x + shape.width - 40, y + shape.height - 20);
    return WaitFor([&] { return tray_test::namedWindow(display, kBoxTitle) == None; }, 5);
  }, 30)) << "the box stays";
  EXPECT_EQ(tray_test::namedWindow(display, kWindowTitle), window) << "the update window stays";

  ASSERT_TRUE(WaitFor([&] { return gui_testing::serverFocusWindow() == window; }, 30)) << "the window has no keyboard";
  gui_testing::serverKeys({"Escape"});  // Remind Me Later is the cancel button
  expectCleanExit();
  EXPECT_EQ(tray_test::namedWindow(display, kWindowTitle), None);
  EXPECT_TRUE(fs::exists(bundle / "Resources")) << "the installed bundle is unchanged";
  EXPECT_FALSE(fs::exists(marker)) << "nothing was relaunched";
  EXPECT_FALSE(archiveRequested());
  const fs::path ignored = testing_support::Sandbox::current().dataHome() / "Gullrake/Tide_Preferences";
  ASSERT_TRUE(fs::exists(ignored)) << "the updater's settings were saved at the end";
  EXPECT_EQ(readFile(ignored).find("99.0"), std::string::npos) << "the required version was skipped";
}

// Quitting (as SIGTERM and the tray's Quit do) with the update window open, before and after the
// download: the window closes and removes its files, and the program's temporary folder goes with
// them. Nothing is installed.
TEST_F(UpdateRun, QuittingWithTheWindowOpenLeavesNoTemporaryFolder) {
  const fs::path temporary = testing_support::Sandbox::current().temporary();
  const auto ours = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temporary))
      if (entry.path().filename().string().starts_with("gullrake-")) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  };
  for (const bool downloaded : {false, true}) {
    SCOPED_TRACE(downloaded ? "ready to install" : "offered");
    const auto before = ours();
    ASSERT_NO_FATAL_FAILURE(startOffering(""));
    ASSERT_TRUE(WaitFor([&] { return enabledCaption(kInstall) && enabledCaption(kSkip); }, 30));
    EXPECT_NE(ours(), before) << "the program made its temporary folder";
    if (downloaded) {
      const auto skip = face(kSkip);
      ASSERT_NO_FATAL_FAILURE(takeKeyboard());
      gui_testing::serverKeys({"Return"});
      ASSERT_TRUE(WaitFor([&] { return face(kSkip) != skip && enabledCaption(kInstall); }, 60)) << "not ready";
    }
    ASSERT_EQ(kill(app->pid(), SIGTERM), 0);
    expectCleanExit();
    EXPECT_EQ(ours(), before) << "the temporary folder stays";
    EXPECT_TRUE(fs::exists(bundle / "Resources")) << "the installed bundle is unchanged";
    EXPECT_FALSE(fs::exists(marker)) << "nothing was relaunched";
    app.reset();
  }
}

// A start while the installer copies the new build beside the bundle is a second instance: it ends
// at once and leaves the copy alone, and the install goes on to start the new build. The copy waits
// (a stand-in of cp does the copying and then waits) until the second start has ended.
TEST_F(UpdateRun, AStartWhileTheInstallerCopiesEndsAtOnceAndTheNewBuildStartsWhenInstalled) {
  const fs::path bin = folder / "bin", copied = folder / "copied", goOn = folder / "go-on";
  update_testing::WriteFile(bin / "cp",
                            "#!/bin/bash\n/usr/bin/cp \"$@\" || exit\ncase \"${@: -1}\" in */.Gullrake.app.new-*) ;; *) exit 0;; esac\n"
                            "touch '" + copied.string() + "'\nwhile [ ! -e '" + goOn.string() + "' ]; do sleep 0.1; done\n",
                            0755);
  const testing_support::ScopedVariable path{"PATH", bin.string() + ":" + std::getenv("PATH")};
  ASSERT_NO_FATAL_FAILURE(startOffering(""));
  ASSERT_TRUE(WaitFor([&] { return enabledCaption(kInstall) && enabledCaption(kSkip); }, 30));
  const auto skip = face(kSkip);
  ASSERT_NO_FATAL_FAILURE(takeKeyboard());
  gui_testing::serverKeys({"Return"});
  ASSERT_TRUE(WaitFor([&] { return face(kSkip) != skip && enabledCaption(kInstall); }, 60)) << "not ready";
  click(kInstall);
  expectCleanExit();
  ASSERT_TRUE(WaitFor([&] { return fs::exists(copied); }, 60)) << "the installer did not copy the new build";

  testing_support::ChildProcess again({(bundle / "Gullrake").string()});
  EXPECT_EQ(again.readLine(60), "Gullrake is running already: this one quits without checking the feeds");
  EXPECT_EQ(again.waitForExit(60), 0);
  update_testing::WriteFile(goOn, "");
  ASSERT_TRUE(WaitFor([&] { return lines(readFile(marker)).size() == 3; }, 60)) << "the new bundle was not started";
  EXPECT_EQ(lines(readFile(marker))[1], "--tide-success");
  EXPECT_FALSE(fs::exists(bundle / "Resources")) << "the old bundle was swapped whole";
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(bundle.parent_path())) beside.push_back(entry.path().filename());
  EXPECT_EQ(beside, std::vector<std::string>{"Gullrake.app"}) << "the old bundle and the staged copy are gone";
}

}  // namespace
