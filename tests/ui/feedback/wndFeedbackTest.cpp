// The feedback window under a real display: its fresh state, the type and disclosure rules, the
// System tab filled from the machine profile, sending through the opener, and the error report.
#include "ui/feedback/wndFeedback.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/gui/DisclosureTriangle.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/TabPanel.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/TextField.h"
#include "sysinfo/MacSystemProfiler.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/sysinfo/ProfileFixtures.h"
#include "tests/ui/DesktopTest.h"
#include "tests/ui/controls/Screenshot.h"
#include "ui/controls/CanvasLogo.h"
#include "ui/controls/LabelFor.h"
#include "ui/feedback/RatingCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Works the feedback form through its controls, sent mouse events and keys typed on the X server,
// and checks both its state and the report that leaves it. The fixture puts in a fake tool runner,
// so the machine profile is sample data, and sets the address the mail goes to. Sending runs the
// program named by GULLRAKE_OPENER; the tests point it at a script that stores its argument in a
// file, which contentsOf reads back. That script has to be in place before anything is sent.
// Windows obtained through shown() are closed by TearDown if a test leaves them open.
std::string contentsOf(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FeedbackWindow : public ui_testing::DesktopTest {
 protected:
  // The runner has to be in place before a window is made, because a new window already holds the
  // profile text without being shown.
  void SetUp() override {
    runner_ = testing_support::sampleMachine();
    MacSystemProfiler::SetToolRunner(runner_);
    AppSettings::Prefs().Value("FeedbackAddress") = "feedback@example.org";
  }
  // A test stopped by a failed ASSERT leaves its window open. Closing it here matters because
  // Implicit() hands out the open window again, with whatever was typed into it.
  void TearDown() override {
    if (shown_ && shown_->IsOpen()) shown_->Close();
    MacSystemProfiler::SetToolRunner(nullptr);
    unsetenv("GULLRAKE_OPENER");
  }

  // An opener that writes its one argument to a file; the path of that file.
  std::filesystem::path recordingOpener() {
    const auto& root = ui_testing::testFolder();
    const auto opener = root / "opener.sh";
    // The script writes to opened.tmp and then renames it, so a test that waits for the file
    // opened to exist never reads half a link. The printf format '%s' leaves the many percent
    // signs of the link alone and adds no line end.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (root / "opened.tmp").string() << "' && mv '"
                          << (root / "opened.tmp").string() << "' '" << (root / "opened").string() << "'\n";
    // The script is started as a program, so it needs the execute permission that a newly written
    // file lacks.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("GULLRAKE_OPENER", opener.c_str(), 1);
    return root / "opened";
  }

  // The implicit window, shown, key and with the keyboard on the X server; the test's end closes it.
  std::shared_ptr<wndFeedback> shown() {
    shown_ = wndFeedback::Implicit();
    shown_->Show();
    // Typed keys go to whichever window has the server's focus, so a test may type only after this
    // wait.
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(shown_->Handle()); }));
    return shown_;
  }

  gui_testing::FollowingWindows following_;
  std::shared_ptr<testing_support::FakeToolRunner> runner_;
  // Stays null in tests that make their own window with make_shared; those have to close it
  // themselves.
  std::shared_ptr<wndFeedback> shown_;
};

TEST_F(FeedbackWindow, AFreshFormIsCollapsedFeedbackWithTheProfileBoxChecked) {
  auto w = shown();
  EXPECT_EQ(w->Title(), "Gullrake " + AppSettings::PrettyVersion() + " Feedback");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), wndFeedback::kCollapsedHeight);
  EXPECT_FALSE(w->Resizeable());
  // The panel is not hidden but lies below the window's bottom edge. Making the window taller is
  // enough to reveal it.
  EXPECT_GE(w->tabLog()->Top(), w->Height()) << "the tab panel is cut off";
  EXPECT_EQ(w->popFeedbackType()->ListIndex(), 0);
  EXPECT_EQ(w->popFeedbackType()->Text(), "Feedback");
  EXPECT_EQ(w->btnSend()->Caption(), "Send Feedback");
  EXPECT_TRUE(w->btnSend()->Default());
  EXPECT_TRUE(w->btnCancel()->Cancel());
  EXPECT_TRUE(w->cvsRating()->Visible());
  EXPECT_EQ(w->cvsRating()->Rating(), 0);
  EXPECT_EQ(w->lblForRating()->Text(), "Rate this application:");
  EXPECT_TRUE(w->chkSendSystemProfile()->Value());
  EXPECT_EQ(w->edtEmail()->Text(), "");
  EXPECT_EQ(w->edtEmail()->CueText(), "name@example.org");
  EXPECT_EQ(w->edtDescription()->Text(), "");
  EXPECT_EQ(w->lblArray(0)->Text(), "Feedback Form");
  EXPECT_EQ(w->lblArray(1)->Text(), wndFeedback::kDescription());
  EXPECT_EQ(w->lblArray(6)->Text(), "Description");
  EXPECT_EQ(w->lblArray(7)->Text(), "Email");
  // The label array has gaps: 0, 1, 6 and 7 answer, while 2 throws rather than giving null.
  EXPECT_THROW(w->lblArray(2), OutOfBoundsException);
  EXPECT_EQ(w->tabLog()->Value(), 0);
  EXPECT_EQ(w->tabLog()->Caption(1), "Error");
  EXPECT_EQ(w->edtErrorLog()->Text(), "");
  EXPECT_TRUE(w->pInfoError.empty());
  EXPECT_FALSE(w->edtEmail()->AutomaticallyCheckSpelling());
  EXPECT_TRUE(w->edtDescription()->AutomaticallyCheckSpelling());
  EXPECT_FALSE(w->edtSystemSettings()->AutomaticallyCheckSpelling());
  // The tab pages' texts answer in the window's coordinates, as the other controls do.
  for (const auto& area : {w->edtSystemSettings(), w->edtErrorLog()}) {
    EXPECT_EQ((std::array<int, 4>{area->Left(), area->Top(), area->Width(), area->Height()}),
              (std::array<int, 4>{40, 416, 520, 117}));
  }
  ui_testing::screenshot(*w, "feedback-collapsed.png");
  w->Close();
}

TEST_F(FeedbackWindow, TheTypeRuleSetsTheSendCaptionAndKeepsTheStarsWhileHidden) {
  auto w = shown();
  w->cvsRating()->Rating(3);
  // Index -1 means no type is chosen. It shares the caption of type 0 but not its stars, so the
  // caption alone does not tell whether the rating is shown.
  const struct {
    int index;
    const char* caption;
    bool rating;
  } cases[] = {{1, "Send Request", false}, {2, "Send Report", false}, {0, "Send Feedback", true}, {-1, "Send Feedback", false}};
  for (const auto& c : cases) {
    w->popFeedbackType()->ListIndex(c.index);
    EXPECT_EQ(w->btnSend()->Caption(), c.caption) << c.index;
    EXPECT_EQ(w->cvsRating()->Visible(), c.rating) << c.index;
    EXPECT_EQ(w->lblForRating()->Visible(), c.rating) << c.index;
  }
  // The 3 set before the first change has to survive all the hiding, since changing the type only
  // hides the control.
  w->popFeedbackType()->ListIndex(0);
  EXPECT_EQ(w->cvsRating()->Rating(), 3);
  w->Close();
}

TEST_F(FeedbackWindow, TheDisclosureShowsTheTabsWithoutMovingAControl) {
  auto w = shown();
  std::vector<std::shared_ptr<RectControl>> controls{w->cvsLogo(),     w->popFeedbackType(), w->edtEmail(),
                                                     w->edtDescription(), w->btnSend(),     w->btnCancel(),
                                                     w->dtMoreInfo(),  w->cvsRating(),      w->tabLog()};
  // Reads the positions afresh on each call, so one snapshot can be compared with the state after
  // every change of height.
  auto places = [&] {
    std::vector<std::array<int, 4>> at;
    for (const auto& c : controls) at.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
    return at;
  };
  const auto before = places();
  // AppKit places a window by its bottom left corner. A change of height alone would therefore
  // move the top edge up, and the window has to shift its origin to keep it still.
  const int top = w->Top();
  w->dtMoreInfo()->Value(true);
  EXPECT_EQ(w->Height(), wndFeedback::kExpandedHeight);
  EXPECT_EQ(w->Top(), top) << "the window grows downwards";
  EXPECT_EQ(places(), before);
  EXPECT_LE(w->tabLog()->Top() + w->tabLog()->Height(), w->Height());
  gui_testing::pump(0.1);
  ui_testing::screenshot(*w, "feedback-expanded.png");
  w->dtMoreInfo()->Value(false);
  EXPECT_EQ(w->Height(), wndFeedback::kCollapsedHeight);
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(places(), before);

  // A click on the triangle toggles it.
  auto click = [&] {
    // Worked out anew for each click: base coordinates run up from the window's bottom, so the
    // same spot on the triangle has another y once the window has grown.
    const appkit::Point at = gui_testing::inWindow(w->Handle(), 29.5, 349.5);
    for (unsigned long type : {appkit::kLeftMouseDown, appkit::kLeftMouseUp})
      objc::send<void, "sendEvent:">(w->Handle(), gui_testing::mouseEvent(w->Handle(), type, at));
  };
  click();
  EXPECT_TRUE(w->dtMoreInfo()->Value());
  EXPECT_EQ(w->Height(), wndFeedback::kExpandedHeight);
  click();
  EXPECT_EQ(w->Height(), wndFeedback::kCollapsedHeight);
  EXPECT_EQ(places(), before);
  w->Close();
}

TEST_F(FeedbackWindow, TheSystemTabShowsTheProfileAndTheSetting) {
  // Set before the window is made, as the settings text is read from the new window without any
  // later step.
  AppSettings::Prefs().Value("TUCheckForUpdatesAtStartUp") = true;
  auto w = std::make_shared<wndFeedback>();
  const std::string text = w->edtSystemSettings()->Text();
  // With a start position of 0, rfind can match only at the beginning, so this tests how the text
  // starts. The same form is used for the link and the clipboard text below.
  EXPECT_EQ(text.rfind("_______ Machine Info _______\nOperating System: ", 0), 0u) << text;
  EXPECT_NE(text.find("\nCPU Speed: 2.45 GHz\nCPU Type: Sample CPU\nRAM Size: 16.00 GB\nMachine Model: Sample1,1\n"
                      "OS Version: 10.13.6\n\nScreen Width: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nRetina: False\n\n_______ Settings _______\nAutomatic Updates: True"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\nAutomatic Updates: True")) << "no trailing empty line";
  // The pInfo strings hold the HTML form of the same facts, with tags that the text area does not
  // show.
  EXPECT_NE(w->pInfoSystem.find("<b>CPU Type:</b> Sample CPU<br/>"), std::string::npos);
  EXPECT_EQ(w->pInfoSettings, "<h2>_______ Settings _______</h2><br/><b>Automatic Updates:</b> True<br/><br/>");
  AppSettings::Prefs().Remove("TUCheckForUpdatesAtStartUp");
  // A setting that is not stored reads as False. The 41 is the length of what precedes the label:
  // 28 for the heading text with its h2 tag, 5 for the closing tag, 5 for the br and 3 for the b.
  EXPECT_EQ(std::make_shared<wndFeedback>()->pInfoSettings.find("Automatic Updates:</b> False"), 41u);
  w->Close();
}

TEST_F(FeedbackWindow, TheAccessorGivesTheOpenWindowOrAFreshOne) {
  auto w = shown();
  w->edtDescription()->Text("half typed");
  w->cvsRating()->Rating(2);
  EXPECT_EQ(wndFeedback::Implicit(), w);
  EXPECT_EQ(wndFeedback::Implicit()->edtDescription()->Text(), "half typed");
  EXPECT_TRUE(w->HandleMenu("FileClose"));
  EXPECT_FALSE(w->IsOpen());
  auto next = wndFeedback::Implicit();
  // The closed window is still held by w, so a new one cannot get the same address and the
  // comparison is sound.
  EXPECT_NE(next, w);
  EXPECT_EQ(next->edtDescription()->Text(), "");
  EXPECT_EQ(next->cvsRating()->Rating(), 0);
  EXPECT_EQ(next->Height(), wndFeedback::kCollapsedHeight);
}

TEST_F(FeedbackWindow, EscapePressesCancelAndSendsNothing) {
  // The opener is set although nothing should be sent: a report sent by mistake would then leave a
  // file to find.
  const auto opened = recordingOpener();
  auto w = shown();
  gui_testing::serverType("\x1b");
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !w->IsOpen(); }));
  // Gives an opener started by mistake the time to write its file; checked at once, its absence
  // would prove little.
  gui_testing::pump(0.2);
  EXPECT_FALSE(std::filesystem::exists(opened));
}

TEST_F(FeedbackWindow, ReturnSendsTheReportAsAMailLinkAndClosesTheWindow) {
  const auto opened = recordingOpener();
  auto w = shown();
  w->popFeedbackType()->ListIndex(1);
  // The spaces around the address have to be gone in the link, where the line end is followed
  // directly by someone%40.
  w->edtEmail()->Text(" someone@example.org ");
  // These characters have a meaning of their own in a link: a bare & would end the body and a bare
  // # would start a fragment. Each has to arrive percent-encoded, and the line end as %0D%0A.
  w->edtDescription()->Text("It fails when x < 5 & y > 2\n#1 100%?");
  w->chkSendSystemProfile()->Value(false);
  // Return sends only from outside the description, where it would make a new line, so the focus
  // is put into Email.
  objc::send<BOOL, "makeFirstResponder:">(w->Handle(), w->edtEmail()->Handle());
  gui_testing::serverType("\r");
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return std::filesystem::exists(opened); }));
  EXPECT_FALSE(w->IsOpen());
  const std::string link = contentsOf(opened);
  const std::string head = "mailto:feedback@example.org?subject=Gullrake%20v" + AppSettings::PrettyVersion() +
                           "%20-%20Support%20Request&body=Support%20Request%20Gullrake%20";
  EXPECT_EQ(link.rfind(head, 0), 0u) << link;
  EXPECT_NE(link.find("%0D%0A_______%20eMail%20Address%20_______%0D%0Asomeone%40example.org%0D%0A"), std::string::npos)
      << link;
  EXPECT_NE(link.find("It%20fails%20when%20x%20%3C%205%20%26%20y%20%3E%202%0D%0A%231%20100%25%3F"), std::string::npos)
      << link;
  EXPECT_EQ(link.find("Machine%20Info"), std::string::npos) << "the profile box was off";
  EXPECT_EQ(link.find("Stars"), std::string::npos) << "no rating for a support request";
  // The settings section is sent even with the profile box off; the box governs the machine
  // section.
  EXPECT_NE(link.find("Automatic%20Updates"), std::string::npos);
}

// Typed through the X server: into Email, Tab into Description, where Return makes a line
// end; back in Email, Return sends the report. The empty Email field shows its cue text.
TEST_F(FeedbackWindow, RealKeysTabIntoTheDescriptionWhereReturnEndsALineAndOutsideItSends) {
  const auto opened = recordingOpener();
  auto w = shown();
  // Takes the focus out of Email, so that the capture shows the empty field as it looks without a
  // caret or typed text.
  w->edtDescription()->SetFocus();
  ui_testing::screenshot(*w, "feedback-cue.png");
  gui_testing::Capture cue(w->edtEmail()->Handle());
  int inked = 0;  // dark pixels inside the field's border
  // Four pixels are left out on every side, so the border does not count as text.
  for (int y = 4; y < cue.height() - 4; ++y)
    for (int x = 4; x < cue.width() - 4; ++x) inked += cue.at(x, y).Red < 160 ? 1 : 0;
  EXPECT_GT(inked, 20) << "no cue text drawn";

  w->edtEmail()->SetFocus();
  gui_testing::serverType("me");
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w->edtEmail()->Text() == "me"; })) << w->edtEmail()->Text();
  // One run of keys: Tab leaves Email, x goes into the description, Return breaks the line there,
  // and y follows. If Tab had stayed in the field or Return had sent the form, the text would not
  // become x, line end, y.
  gui_testing::serverType("\tx\ry");
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->edtDescription()->Text() == "x\ny"; }))
      << w->edtDescription()->Text();
  EXPECT_TRUE(w->IsOpen());
  EXPECT_FALSE(std::filesystem::exists(opened));

  w->edtEmail()->SetFocus();
  gui_testing::serverType("\r");
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return std::filesystem::exists(opened); }));
  EXPECT_NE(contentsOf(opened).find("x%0D%0Ay"), std::string::npos) << contentsOf(opened);
}

TEST_F(FeedbackWindow, WithoutAMailProgramTheReportGoesToTheClipboardAndTheWindowStays) {
  setenv("GULLRAKE_OPENER", "/no/such/opener", 1);
  auto w = shown();
  w->edtDescription()->Text("keep me");
  // Arranged before the push, because the message appears while Push is still running and has to
  // be answered from there.
  gui_testing::pressLater("OK");
  w->btnSend()->Push();
  EXPECT_TRUE(w->IsOpen());
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->Visible(); }));
  EXPECT_EQ(w->edtDescription()->Text(), "keep me");
  const std::string copied = Clipboard().Text();
  // The clipboard gets the report as plain text, with simple line ends and none of the link's
  // percent-encoding. The subject comes first, then an empty line, then the body.
  EXPECT_EQ(copied.rfind("Gullrake v" + AppSettings::PrettyVersion() + " - Feedback\n\nFeedback Gullrake ", 0), 0u)
      << copied;
  EXPECT_NE(copied.find("_______ Description _______\nkeep me"), std::string::npos) << copied;
  w->Close();
}

TEST_F(FeedbackWindow, AnErrorReportIsAFixedBugReportOnTheError) {
  auto w = std::make_shared<wndFeedback>();
  // A null error still turns the form into a bug report with the type fixed, but leaves the error
  // section empty.
  w->AddErrorLog(nullptr, "");
  EXPECT_EQ(w->popFeedbackType()->ListIndex(), 2);
  EXPECT_FALSE(w->popFeedbackType()->Visible());
  EXPECT_FALSE(w->cvsRating()->Visible());
  EXPECT_EQ(w->btnSend()->Caption(), "Send Report");
  EXPECT_EQ(w->lblArray(1)->Text(), wndFeedback::kDescriptionError());
  EXPECT_TRUE(w->pInfoError.empty()) << "no error: the form only";

  w->AddErrorLog(RuntimeException("first", 1), "");
  w->AddErrorLog(RuntimeException("the <feed> went away", 42), "Unknown (caught at app level)");
  const std::string text = w->edtErrorLog()->Text();
  // The angle brackets of the message have to come through as text, not be taken for a tag and
  // dropped. The exception's message fills both the Message and the Reason line, and 42 is its
  // error number.
  EXPECT_NE(text.find("Error: 42\nMessage: the <feed> went away\nReason: the <feed> went away\n"
                      "Location: Unknown (caught at app level)"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("first"), std::string::npos) << "the second error replaces the first";
  // Adding an error neither opens the disclosure nor changes the tab; the test does both itself
  // below.
  EXPECT_EQ(w->Height(), wndFeedback::kCollapsedHeight);
  EXPECT_EQ(w->tabLog()->Value(), 0);
  w->Show();
  w->dtMoreInfo()->Value(true);
  w->tabLog()->Value(1);
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return w->Visible(); }));
  ui_testing::screenshot(*w, "feedback-error-report.png");
  w->Close();
}

// The unexpected-error path opens its own modal report while the feedback window stays open.
TEST_F(FeedbackWindow, AnErrorWhileTheFormIsOpenGetsASecondModalWindow) {
  auto form = shown();
  form->edtDescription()->Text("my own words");
  // Declared outside the callbacks, which capture it by reference, so the wait at the end can see
  // it as well.
  std::shared_ptr<wndFeedback> report;
  gui_testing::after(0.1, [&] {
    report = std::make_shared<wndFeedback>();
    report->AddErrorLog(RuntimeException("oops", 7), "Unknown (caught at app level)");
    // Scheduled before ShowModal, which does not return until the report is closed. The check and
    // the Close therefore have to run from the modal loop itself; placed after the call they would
    // never be reached.
    gui_testing::after(0.1, [&] {
      EXPECT_EQ(Window::FromHandle(objc::send<id, "modalWindow">(gui_testing::app())), report.get());
      EXPECT_NE(report.get(), form.get());
      report->Close();
    });
    report->ShowModal();
  });
  // The report is null until the first timer fires, hence the test before IsOpen.
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return report && !report->IsOpen(); }));
  EXPECT_TRUE(form->IsOpen());
  EXPECT_EQ(form->edtDescription()->Text(), "my own words");
  // A window made directly does not take the place of the form that the accessor gives out.
  EXPECT_EQ(wndFeedback::Implicit(), form);
  form->Close();
}

}  // namespace
