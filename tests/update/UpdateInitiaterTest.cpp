// The installer: the script's text helpers, the pending installer, and the swap of a sandboxed
// bundle after the process that armed it has ended.
#include "update/UpdateInitiater.h"

#include "app/InstanceLock.h"
#include "common/Helpers.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/SpecialFolder.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"
#include "tests/update/TestFolder.h"
#include "tests/update/UpdateFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace update_testing;
using testing_support::readFile;
using Tide::UpdateInitiater;

// Single quotes keep bash from expanding anything, so only the quote itself needs work: a'b
// becomes 'a'\''b', which closes the string, adds an escaped quote and opens a new string. An
// empty word must still give '' or it would vanish from a command line.
TEST(UpdateInitiaterText, QuotesWordsPathsAndArraysForBash) {
  struct Case {
    std::string in, quoted;
  };
  for (const Case& c : {Case{"a'b", "'a'\\''b'"}, Case{"", "''"}, Case{"$(rm -rf x) `y` \"z\"", "'$(rm -rf x) `y` \"z\"'"}})
    EXPECT_EQ(UpdateInitiater::ShellQuote(c.in), c.quoted) << c.in;
  struct PathCase {
    std::string path, quoted;
  };
  // Trailing slashes go before quoting: "/x/" gives '/x' and the root gives an empty word. A "/"
  // and a name can then follow the quoted path without doubling the slash, even for the root.
  for (const PathCase& c : {PathCase{"/x/", "'/x'"}, PathCase{"/", "''"}, PathCase{"/a b/c'd//", "'/a b/c'\\''d'"}})
    EXPECT_EQ(UpdateInitiater::ShellPathQuote(std::make_shared<FolderItem>(c.path)), c.quoted) << c.path;
  EXPECT_EQ(UpdateInitiater::ArrayToShellScript({"a", "b c"}, "NEW_APP_OTHER_NAME"),
            "NEW_APP_OTHER_NAME[0]='a'\nNEW_APP_OTHER_NAME[1]='b c'\n");
  // An empty list gives no assignment at all, not an element holding an empty name.
  EXPECT_EQ(UpdateInitiater::ArrayToShellScript({}, "NEW_APP_OTHER_NAME"), "");
}

TEST(UpdateInitiaterText, FillsEachPlaceholderOnceAndNeverReadsInsertedText) {
  // The value for the name itself contains "@@APP_VERSION@@" and must survive as plain text.
  // Replacing one placeholder after another over the whole text would put a second quoted word
  // inside the first and break the quoting. A2 shows that a repeated placeholder is filled at each
  // place, and unknown tokens and a lone "@@" stay.
  const std::string filled = UpdateInitiater::FillTemplate(
      "A=@@APP_NAME@@ V=@@APP_VERSION@@ A2=@@APP_NAME@@ @@UNKNOWN@@ @@",
      {{"@@APP_NAME@@", "'x @@APP_VERSION@@'"}, {"@@APP_VERSION@@", "'1.0_64-bit'"}});
  EXPECT_EQ(filled, "A='x @@APP_VERSION@@' V='1.0_64-bit' A2='x @@APP_VERSION@@' @@UNKNOWN@@ @@");
}

TEST(UpdateInitiaterText, TheManifestLeavesOutTheExecutableAndFinderFiles) {
  const TestFolder test;
  const fs::path folder = test.Make("manifest");
  // "Gullrake" is left out for the executable "gullrake", and ".DS_STORE" as well as ".DS_Store",
  // so both names are matched without regard to letter case.
  for (const char* name : {"Gullrake", ".DS_STORE", "lib", "read me.txt"}) WriteFile(folder / name, "x");
  EXPECT_EQ(UpdateInitiater::GetManifest(std::make_shared<FolderItem>(folder), "gullrake"),
            (std::vector<std::string>{"lib", "read me.txt"}));
  const fs::path only = test.Make("only");
  WriteFile(only / "gullrake", "x");
  WriteFile(only / ".DS_Store", "x");
  EXPECT_TRUE(UpdateInitiater::GetManifest(std::make_shared<FolderItem>(only), "gullrake").empty());
}

TEST(UpdateInitiaterText, TheScriptIsValidBashWithEveryPlaceholderFilled) {
  const TestFolder test;
  const fs::path script = test.Make("syntax") / "tide_updater.sh";
  // FillTemplate inserts values as they are, so they are passed here already quoted, or as
  // finished assignments in the case of the array.
  WriteFile(script, UpdateInitiater::FillTemplate(UpdateInitiater::LinuxTemplate(),
                                                  {{"@@APP_NAME@@", "'Gullrake'"},
                                                   {"@@APP_PARENT@@", "'/opt/Gullrake.app'"},
                                                   {"@@APP_VERSION@@", "'1.0_64-bit'"},
                                                   {"@@NEW_APP_NAME@@", "'gullrake'"},
                                                   {"@@NEW_APP_PARENT@@", "'/tmp/x/decompressed/Gullrake'"},
                                                   {"@@TEMP_FOLDER@@", "'/tmp/y'"},
                                                   {"@@PID_FILE_PATH@@", "'/tmp/y/tide.lock'"},
                                                   {"@@LOG_FILE@@", "'/tmp/gullrake-x/tide_updater.log'"},
                                                   {"@@PROGRAM_TEMPORARY@@", "'/tmp/gullrake-x'"},
                                                   {"@@INSTANCE_LOCK@@", "'/home/u/.local/share/Gullrake/Gullrake.lock'"},
                                                   {"@@EXCHANGE_TOOL@@", "'/opt/Gullrake.app/Tools/exchange'"},
                                                   {"@@NEW_APP_OTHER_UB@@", "0"},
                                                   {"@@NEW_APP_OTHER_ARRAY@@", "NEW_APP_OTHER_NAME[0]='lib'\n"}}));
  // With -n bash parses the script without running it, so none of the paths above has to exist.
  EXPECT_EQ(std::system(("bash -n '" + script.string() + "'").c_str()), 0);
  // FillTemplate leaves an unknown token in place, so a placeholder added to the template but not
  // to the list above is caught here.
  EXPECT_EQ(readFile(script).find("@@"), std::string::npos);
}

// Counts the calls of Cancel and still runs the real one. The counter belongs to the test and must
// outlive the installer, because the pending slot may hold the installer longer than the test's
// own pointer does.
struct Recording : UpdateInitiater {
  int* cancels;
  explicit Recording(int* count) : cancels(count) {}
  void Cancel() override {
    ++*cancels;
    UpdateInitiater::Cancel();
  }
};

TEST(PendingInstaller, ANewUpdateCancelsTheOneBeforeAndInstallingDropsIt) {
  int first = 0, second = 0;
  auto one = std::make_shared<Recording>(&first);
  auto two = std::make_shared<Recording>(&second);
  Tide::StartUpdate(one);
  Tide::StartUpdate(one);
  EXPECT_EQ(first, 0) << "the same installer again is kept";
  Tide::StartUpdate(two);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Tide::PendingInitiater(), two);
  Tide::InstallPendingUpdate();  // nothing unpacked: nothing happens
  // Installing empties the slot without a Cancel, which is why `second` stays 0. It also leaves no
  // installer behind for later tests in this process.
  EXPECT_FALSE(Tide::PendingInitiater());
  EXPECT_EQ(second, 0);
}

TEST(RelaunchArguments, TellSuccessFailureOrNothing) {
  using Tide::RelaunchOutcome;
  EXPECT_EQ(Tide::RelaunchOutcomeOf({"Gullrake", "--tide-success", "1.0_64-bit"}), RelaunchOutcome::Succeeded);
  EXPECT_EQ(Tide::RelaunchOutcomeOf({"Gullrake", "--tide-fail"}), RelaunchOutcome::Failed);
  EXPECT_EQ(Tide::RelaunchOutcomeOf({"Gullrake"}), RelaunchOutcome::None);
  // The whole word has to match; that it begins with "--tide-success" is not enough.
  EXPECT_EQ(Tide::RelaunchOutcomeOf({"Gullrake", "--tide-successful"}), RelaunchOutcome::None);
}

// A running bundle of version 1.0 whose executable records how it was started, in a folder whose
// path holds spaces, quotes, "$", "`" and "@@" tokens; and an unpacked version 2.0.
class SwapTest : public testing::Test {
 protected:
  // Runs before each test, and the kill test calls it again for each of its cases. The members are
  // then assigned anew, but the folders of the round before must be gone first.
  void SetUp() override {
    const fs::path root = folder_.Root();
    parent_ = root / "opt/Gull 'rake\" $HOME `id` @@APP_PARENT@@";
    bundle_ = parent_ / "Gullrake.app";
    exchange_ = bundle_ / UpdateInitiater::kExchangeTool;
    marker_ = root / "launched";
    MakeApplication(parent_, "Gullrake.app", "Gullrake", "old", marker_);
    WriteFile(bundle_ / "Resources/Info-gnustep.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>CFBundleShortVersionString</key><string>1.0</string>"
              "<key>CFBundleExecutable</key><string>Gullrake</string></dict></plist>\n");
    WriteFile(bundle_ / "old.txt", "only in 1.0");
    fs::create_directories(exchange_.parent_path());
    // copy_file fails if the target exists, so a repeated SetUp needs `parent_` removed
    // beforehand.
    fs::copy_file(GULLRAKE_EXCHANGE_TOOL, exchange_);
    download_ = folder_.Make("download @@TEMP_FOLDER@@") / "decompressed";
    // The executables differ in letter case, "Gullrake" in the old build and "gullrake" in the new
    // one, and in the first line they write to the shared marker, "old" or "new". From these the
    // tests tell which build was started.
    newApp_ = MakeApplication(download_, "Gullrake-2.0", "gullrake", "new", marker_);
  }

  // The bundle folder is state of the whole process. Tests that set it would otherwise leave later
  // ones pointing into a removed sandbox.
  void TearDown() override { System::SetBundleFolder({}); }

  // Runs the program's last step in a helper process that then ends; `path` goes before PATH. With
  // `instanceLock` the helper holds that instance lock, as the program does.
  int installFromHelper(const std::string& executable, const fs::path& path = {}, const fs::path& instanceLock = {}) {
    std::vector<std::string> command{"env"};
    // The helper's temporary folder, where the script writes its log, is the test's own.
    command.push_back("TMPDIR=" + helperTemporary_.string());
    if (!path.empty()) command.push_back("PATH=" + path.string() + ":" + std::getenv("PATH"));
    for (const std::string& word : {std::string(GULLRAKE_INSTALL_HELPER), bundle_.string(), newApp_.string(), executable})
      command.push_back(word);
    if (!instanceLock.empty()) command.push_back(instanceLock.string());
    testing_support::ChildProcess helper(command);
    // The helper's end is only the start of the swap, since the script waits for that end. Callers
    // must therefore wait for the marker or a log line before they look at the bundle. A time-out
    // gives -1, which fails their check for 0.
    const auto status = helper.waitForExit(30);
    return status ? *status : -1;
  }

  // Joins every log found, because the script's folder has a name the test doesn't know. In a test
  // with several runs, logs of earlier runs that still exist are included.
  std::string log() const {
    std::string text;
    for (const auto& file : FindNamed(helperTemporary_, UpdateInitiater::kLogName))
      text += file.string() + ":\n" + readFile(file);
    return text;
  }

  // The iterator also returns names starting with a dot, so a leftover ".Gullrake.app.new-..."
  // shows up here. Sorting is needed because directory order is unspecified.
  std::vector<std::string> siblings() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(parent_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must be declared before `helperTemporary_`, whose initializer already uses it.
  TestFolder folder_;
  const fs::path helperTemporary_ = folder_.Make("helper-tmp");
  fs::path parent_, bundle_, marker_, download_, newApp_;
  fs::path exchange_;
};

// Done, the script removes the program's temporary folder whole, its log too; a stand-in of rm
// keeps a copy of the log for the test as the folder goes.
TEST_F(SwapTest, TheNewBuildReplacesTheBundleAfterTheProgramEndsAndIsLaunchedWithSuccess) {
  const fs::path bin = folder_.Make("bin-keep-log");
  const fs::path kept = folder_.Root() / "kept.log";
  WriteFile(bin / "rm",
            "#!/bin/bash\nfor a in \"$@\"; do [ -f \"$a/" + std::string(UpdateInitiater::kLogName) + "\" ] && /usr/bin/cp -- \"$a/" +
                UpdateInitiater::kLogName + "\" '" + kept.string() + "'; done\nexec /usr/bin/rm \"$@\"\n",
            0755);
  ASSERT_EQ(installFromHelper("gullrake", bin), 0);
  ASSERT_TRUE(WaitFor([&] { return readFile(marker_).rfind("new\n", 0) == 0; }, 30)) << log();
  // The version handed over is that of the replaced bundle, 1.0 from its plist with "_64-bit"
  // added, not the 2.0 just installed.
  EXPECT_EQ(readFile(marker_), "new\n--tide-success\n1.0_64-bit\n");
  EXPECT_EQ(readFile(bundle_ / "lib/x.txt"), "new");
  EXPECT_FALSE(fs::exists(bundle_ / "old.txt")) << "nothing of the old bundle is left in it";
  EXPECT_EQ(siblings(), std::vector<std::string>{"Gullrake.app"}) << "no renamed or staged copy remains";
  // The script goes on after launching the new build, so its clean-up needs a wait of its own.
  ASSERT_TRUE(WaitFor([&] { return readFile(kept).find("Removing temp folder") != std::string::npos; }, 10)) << log();
  EXPECT_TRUE(WaitFor([&] { return fs::is_empty(helperTemporary_); }, 10))
      << "the program's temporary folder is removed, the script's folder and the log in it:\n" << log();
  for (const char* line : {"STARTING UPDATE OF Gullrake.app", "Renaming old application Gullrake.app to .Gullrake.app.new-",
                           "...confirmed", "Starting new application at "})
    EXPECT_NE(readFile(kept).find(line), std::string::npos) << line;
}

TEST_F(SwapTest, AFailedCopyOrMoveLeavesTheOldBundleWorkingAndLaunchesItWithFailure) {
  struct Case {
    const char* tool;
    std::string fake;
    std::vector<std::string> logged;
  };
  const std::vector<Case> cases{
      {"exchange", "#!/bin/bash\nexit 1\n",
       {"Could not move in new application", "Attempting to restore old application and launch it"}},
      {"cp", "#!/bin/bash\nmkdir -p \"${@: -1}\"\nexit 1\n", {"Could not copy the new application beside "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    // A marker left by the case before would end the wait below at once.
    fs::remove(marker_);
    const fs::path bin = folder_.Make(std::string("bin-") + c.tool);
    // The swap tool is the bundle's own, the others are found on PATH.
    WriteFile(std::string(c.tool) == "exchange" ? exchange_ : bin / c.tool, c.fake, 0755);
    ASSERT_EQ(installFromHelper("gullrake", bin), 0);
    ASSERT_TRUE(WaitFor([&] { return !readFile(marker_).empty(); }, 30)) << log();
    EXPECT_EQ(readFile(marker_), "old\n--tide-fail\n");
    EXPECT_EQ(readFile(bundle_ / "old.txt"), "only in 1.0");
    EXPECT_EQ(readFile(bundle_ / "lib/x.txt"), "old");
    EXPECT_EQ(siblings(), std::vector<std::string>{"Gullrake.app"}) << "no staged or renamed copy remains";
    for (const auto& line : c.logged) EXPECT_NE(log().find(line), std::string::npos) << line << "\n" << log();
    EXPECT_TRUE(fs::exists(newApp_ / "gullrake")) << "the unpacked build stays where it was";
  }
}

// The installer killed at each step of the swap (by a stand-in of the step's tool), then the next
// start: the bundle is the old build or the new one, whole, nothing staged is left beside it, and
// it starts.
TEST_F(SwapTest, KilledAtAnyStepTheNextStartFindsOneWholeBundleThatStarts) {
  struct Case {
    const char* step;
    const char* tool;  // cp and rm on PATH, the bundle's exchange tool
    std::string body;  // runs before the kill
    bool swapped;
  };
  // `swapped` tells which build bears the bundle's name when the kill comes: the old one until the
  // exchange has run, the new one afterwards, with the old build then under the staged name. The
  // copying case gets only lib/x.txt across, from the last but one argument to the last. The
  // removing case has already deleted old.txt, so that old build must not be brought back.
  const std::vector<Case> cases{
      {"while copying", "cp", R"SH(mkdir -p "${@: -1}/lib" && /usr/bin/cp -- "${@: -2:1}/lib/x.txt" "${@: -1}/lib/")SH",
       false},
      {"before the swap", "exchange", ":", false},
      {"after the swap", "exchange", std::string("'") + GULLRAKE_EXCHANGE_TOOL + R"SH(' "$@")SH", true},
      {"while removing the old build", "rm", R"SH(/usr/bin/rm -f -- "${@: -1}/old.txt")SH", true},
  };
  // A stand-in of cp or rm does the real tool's work except on the staged copy.
  const std::string onlyStaged = R"SH(for a in "$@"; do case "$(basename -- "$a")" in .Gullrake.app.new-*) hit=1;; esac; done
[ -n "$hit" ] || exec /usr/bin/"$(basename -- "$0")" "$@"
)SH";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Without this SetUp would fail on the existing exchange tool, and the build swapped in by the
    // round before would pass for the old one.
    fs::remove_all(parent_);  // a fresh old bundle and new build
    fs::remove_all(download_.parent_path());
    SetUp();
    const fs::path killed = folder_.Root() / "killed";
    fs::remove(killed);
    fs::remove(marker_);
    const bool exchange = std::string(c.tool) == "exchange";
    const fs::path bin = folder_.Make(std::string("bin-kill-") + c.tool);
    WriteFile(exchange ? exchange_ : bin / c.tool,
              "#!/bin/bash\n" + (exchange ? "" : onlyStaged) + c.body + "\nkill -9 $PPID\ntouch '" + killed.string() + "'\n",
              0755);
    ASSERT_EQ(installFromHelper("gullrake", bin), 0);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(killed); }, 30)) << log();
    // If nothing were left over, the clean-up checked below would have nothing to prove.
    EXPECT_GT(siblings().size(), 1u) << "the kill left the staged copy";

    // Gets only the bundle and must clear whatever lies beside it: a half copy, a whole new build,
    // a whole old build or a partly removed one.
    Tide::RemoveInterruptedInstall(std::make_shared<FolderItem>(bundle_));
    EXPECT_EQ(siblings(), std::vector<std::string>{"Gullrake.app"});
    EXPECT_EQ(readFile(bundle_ / "lib/x.txt"), c.swapped ? "new" : "old");
    EXPECT_EQ(fs::exists(bundle_ / "old.txt"), !c.swapped) << "one build, whole";
    // The file name depends on which build won. Started without arguments, it writes its first
    // line alone.
    testing_support::ChildProcess start({(bundle_ / (c.swapped ? "gullrake" : "Gullrake")).string()});
    EXPECT_EQ(start.waitForExit(30), 0);
    EXPECT_EQ(readFile(marker_), c.swapped ? "new\n" : "old\n");
  }
}

TEST_F(SwapTest, WhileTheProgramRunsTheScriptGivesUpAndTouchesNothing) {
  // Here the test process plays the program itself instead of a helper, so the bundle has to be
  // set in this process.
  System::SetBundleFolder(bundle_);
  UpdateInitiater initiater;
  initiater.ReplacementAppFolder = std::make_shared<FolderItem>(newApp_);
  initiater.ReplacementExecutableName = "gullrake";
  ASSERT_TRUE(initiater.RunScript());  // this process holds the lock until it ends
  // The script was started from this process and logs to this process's temporary folder, where
  // log() doesn't look.
  const auto logFile = SpecialFolder::Temporary()->Child(UpdateInitiater::kLogName)->Path();
  ASSERT_TRUE(WaitFor([&] { return readFile(logFile).find("it never quit") != std::string::npos; }, 30));
  EXPECT_NE(readFile(logFile).find("ERROR: Could not update app, it never quit"), std::string::npos);
  EXPECT_EQ(readFile(bundle_ / "lib/x.txt"), "old");
  EXPECT_EQ(siblings(), std::vector<std::string>{"Gullrake.app"});
  EXPECT_FALSE(fs::exists(marker_)) << "nothing is launched";
}

// The program started again just as it ended, before the script took its instance lock: the script
// gives up and touches nothing; the program that runs keeps the old build. A stand-in of flock lets
// the test take the lock at that moment.
TEST_F(SwapTest, StartedAgainAsTheProgramEndedTheScriptGivesUpAndTouchesNothing) {
  const fs::path bin = folder_.Make("bin-flock");
  const fs::path asked = folder_.Root() / "asked", taken = folder_.Root() / "taken";
  const fs::path instanceLock = folder_.Root() / "Gullrake.lock";
  // Only the call with exactly "-n 9", a try without waiting on descriptor 9, is held up: it
  // reports through `asked` and pauses until `taken` exists. Then, like other calls, it goes to
  // the real flock, which now finds the lock held by the test.
  WriteFile(bin / "flock",
            "#!/bin/bash\nif [ \"$*\" == '-n 9' ]; then touch '" + asked.string() + "'; while [ ! -e '" + taken.string() +
                "' ]; do sleep 0.1; done; fi\nexec /usr/bin/flock \"$@\"\n",
            0755);
  ASSERT_EQ(installFromHelper("gullrake", bin, instanceLock), 0);
  ASSERT_TRUE(WaitFor([&] { return fs::exists(asked); }, 30)) << log();
  const InstanceLock startedAgain(instanceLock);
  // Shows that the helper's lock went with the helper and that the test got it before the script
  // did. The object stays in scope to the end of the test, so the script's try must fail.
  ASSERT_FALSE(startedAgain.HeldElsewhere());
  WriteFile(taken, "");
  ASSERT_TRUE(WaitFor([&] { return log().find("it was started again") != std::string::npos; }, 30)) << log();
  EXPECT_NE(log().find("ERROR: Could not update app, it was started again"), std::string::npos) << log();
  EXPECT_EQ(readFile(bundle_ / "lib/x.txt"), "old");
  EXPECT_EQ(siblings(), std::vector<std::string>{"Gullrake.app"});
  EXPECT_FALSE(fs::exists(marker_)) << "nothing is launched";
}

TEST_F(SwapTest, NothingStartsWithoutAnUnpackedBuildOrItsExecutable) {
  System::SetBundleFolder(bundle_);
  const auto temporary = SpecialFolder::Temporary()->Path();
  UpdateInitiater cancelled;
  cancelled.ReplacementAppFolder = std::make_shared<FolderItem>(newApp_);
  cancelled.ReplacementExecutableName = "gullrake";
  // The folder and the executable name were valid, so the refusal comes from the cancel alone.
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.RunScript());
  UpdateInitiater gone;
  gone.ReplacementAppFolder = std::make_shared<FolderItem>(download_ / "missing");
  EXPECT_FALSE(gone.RunScript());
  EXPECT_TRUE(fs::is_empty(temporary)) << "no files for nothing to install";

  WriteFile(newApp_ / "notes.txt", "not a program");
  // Each name fails for its own reason: no such file, a path that leads out of the folder though
  // it ends at the real executable, a folder, and a file written with mode 0644 and so not
  // executable.
  const std::vector<std::string> executables{"missing", "../Gullrake-2.0/gullrake", "lib", "notes.txt"};
  // Sized up front so that the strings handed out in the loop don't move.
  std::vector<std::string> shown(executables.size());
  for (std::size_t i = 0; i < executables.size(); ++i) {
    UpdateInitiater wrong;
    wrong.ReplacementAppFolder = std::make_shared<FolderItem>(newApp_);
    wrong.ReplacementExecutableName = executables[i];
    // Must be set up before RunScript, whose message is modal and would otherwise wait for a
    // click.
    gui_testing::readModalAndPressOK(shown[i]);
    EXPECT_FALSE(wrong.RunScript()) << executables[i];
    const std::string told =
        "Could not complete update - The new application has no executable named \"" + executables[i];
    EXPECT_NE(shown[i].find(told), std::string::npos) << "the user is told: " << shown[i];
    EXPECT_NE(Helpers::LogMessages().back().find("Could not complete update - "), std::string::npos) << executables[i];
    EXPECT_TRUE(FindNamed(temporary, UpdateInitiater::kScriptName).empty()) << executables[i];
  }
  EXPECT_EQ(readFile(bundle_ / "lib/x.txt"), "old");
}

}  // namespace
