#include "ui/controls/WindowPro.h"

#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSToolbarButtonItem.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records the opening steps instead of sending them to the platform.
class RecordingWindow : public WindowPro {
 public:
  RecordingWindow() {
    Open = [this] { steps.push_back("Open"); };
    ConstructToolbar = [this](const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
      steps.push_back("ConstructToolbar " + toolbar->Identifier());
      built = toolbar;
      if (throwInConstruct) throw RuntimeException("construct failed");
      return answer;
    };
  }
  void names(const std::string& frame, const std::string& toolbar) {
    Settings = [this, frame, toolbar] {
      steps.push_back("Settings");
      PrefFrameName = frame;
      PrefToolbarName = toolbar;
    };
  }
  std::string frameName() const { return PrefFrameName; }
  std::string toolbarName() const { return PrefToolbarName; }

  std::vector<std::string> steps;
  std::shared_ptr<CocoaToolbar::NSToolbar> built;
  bool answer = true;
  bool throwInConstruct = false;

 protected:
  void keepFrameUnder(const std::string& name) override { steps.push_back("keep " + name); }
  void attachToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) override {
    steps.push_back("attach " + toolbar->Identifier());
  }
};

class WindowProTest : public testing::Test {
 protected:
  void SetUp() override { gui_testing::app(); }
};

struct Opening {
  const char* what;
  std::optional<std::pair<std::string, std::string>> names;  // nothing: no Settings handler
  bool constructAnswer;
  std::vector<std::string> steps;
  std::string frameAfter, toolbarAfter;
};

TEST_F(WindowProTest, TheOpeningNamesKeepsBuildsAttachesAndThenOpens) {
  const std::vector<Opening> cases = {
      {"both names, toolbar wanted", std::pair{" wndHistory ", "\tNSToolbarHistory  "}, true,
       {"Settings", "keep wndHistory", "ConstructToolbar NSToolbarHistory", "attach NSToolbarHistory", "Open"},
       "wndHistory", "NSToolbarHistory"},
      {"toolbar refused", std::pair{"wndPreferences", "PreferencesToolbar"}, false,
       {"Settings", "keep wndPreferences", "ConstructToolbar PreferencesToolbar", "Open"}, "wndPreferences",
       "PreferencesToolbar"},
      {"blank names", std::pair{"   ", ""}, true, {"Settings", "Open"}, "", ""},
      {"toolbar only", std::pair{"", "Tools"}, true, {"Settings", "ConstructToolbar Tools", "attach Tools", "Open"}, "",
       "Tools"},
      {"no Settings handler", std::nullopt, true, {"Open"}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = std::make_shared<RecordingWindow>();
    if (c.names) w->names(c.names->first, c.names->second);
    w->answer = c.constructAnswer;
    w->Show();
    EXPECT_EQ(w->steps, c.steps);
    EXPECT_EQ(w->frameName(), c.frameAfter);
    EXPECT_EQ(w->toolbarName(), c.toolbarAfter);
    EXPECT_EQ(w->built != nullptr, !c.toolbarAfter.empty());
    w->Close();
  }
}

TEST_F(WindowProTest, AFailureEndsTheOpeningBeforeOpenAndKeepsWhatWasDone) {
  auto settingsFail = std::make_shared<RecordingWindow>();
  settingsFail->Settings = [] { throw RuntimeException("settings failed"); };
  EXPECT_THROW(settingsFail->Show(), RuntimeException);
  EXPECT_TRUE(settingsFail->steps.empty());

  auto constructFails = std::make_shared<RecordingWindow>();
  constructFails->names(" wndX ", "Tb");
  constructFails->throwInConstruct = true;
  EXPECT_THROW(constructFails->Show(), RuntimeException);
  EXPECT_EQ(constructFails->steps, (std::vector<std::string>{"Settings", "keep wndX", "ConstructToolbar Tb"}));
  EXPECT_EQ(constructFails->frameName(), "wndX");
  EXPECT_NE(constructFails->built, nullptr);
  settingsFail->Close();
  constructFails->Close();
}

TEST_F(WindowProTest, ToolbarActionsGetTheIdentifierAndNoMenuItemAndTheToolbarDoesNotKeepTheWindow) {
  auto w = std::make_shared<RecordingWindow>();
  w->names("", "Tb");
  std::vector<std::pair<std::string, bool>> actions;
  w->ToolbarActions = [&](const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) {
    actions.emplace_back(identifier, item != nullptr);
  };
  w->Show();
  auto item = std::make_shared<CocoaToolbar::NSToolbarButtonItem>("btnRefresh", nullptr);
  w->built->AddItem(item);
  item->ActionHandler()("btnRefresh", nullptr);
  EXPECT_EQ(actions, (std::vector<std::pair<std::string, bool>>{{"btnRefresh", false}}));

  w->Close();
  std::weak_ptr<RecordingWindow> gone = w;
  auto toolbar = w->built;
  w.reset();
  EXPECT_TRUE(gone.expired()) << "the toolbar's handler holds the window";
  item->ActionHandler()("btnRefresh", nullptr);
  EXPECT_EQ(actions.size(), 1u);
}

// A window of the program's kind, with the platform's own steps.
class KeptWindow : public WindowPro {
 public:
  explicit KeptWindow(const std::string& frame, const std::string& toolbar = "") {
    Settings = [this, frame, toolbar] {
      PrefFrameName = frame;
      PrefToolbarName = toolbar;
    };
  }
};

appkit::Rect frameOf(const Window& w) { return objc::send<appkit::Rect, "frame">(w.Handle()); }

TEST_F(WindowProTest, AKeptFrameSurvivesClosingAndANewInstanceAndIsStoredForTheNextRun) {
  {
    auto first = std::make_shared<KeptWindow>("wndKept");
    first->Show();
    first->Left(150);
    first->Top(120);
    first->Width(320);
    first->Height(210);
    gui_testing::pump(0.1);
    first->Close();
  }
  auto second = std::make_shared<KeptWindow>("wndKept");
  second->Show();
  EXPECT_EQ(second->Left(), 150);
  EXPECT_EQ(second->Top(), 120);
  EXPECT_EQ(second->Width(), 320);
  EXPECT_EQ(second->Height(), 210);
  second->Left(170);
  gui_testing::pump(0.1);
  second->Close();
  second.reset();
  auto third = std::make_shared<KeptWindow>("wndKept");
  third->Show();
  EXPECT_EQ(third->Left(), 170) << "the new instance keeps the frame too";
  // The whole frame is kept, a window manager's border included.
  const auto frameLeft = std::to_string(static_cast<int>(objc::send<appkit::Rect, "frame">(third->Handle()).origin.x));
  third->Close();

  // The next run reads what the closing wrote out: the user's defaults on disk, and from them the window.
  std::string onDisk;
  for (const auto& file : std::filesystem::directory_iterator(testing_support::Sandbox::current().defaults())) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path());
    onDisk += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(onDisk.find("<string>" + frameLeft + " "), std::string::npos) << onDisk;
  objc::send<void, "resetStandardUserDefaults">(objc::cls<"NSUserDefaults">());
  {
    objc::AutoreleasePool pool;
    auto nextRun = std::make_shared<KeptWindow>("wndKept");
    nextRun->Show();
    EXPECT_EQ(nextRun->Left(), 170);
    EXPECT_EQ(nextRun->Top(), 120);
    EXPECT_EQ(nextRun->Width(), 320);
    nextRun->Close();
  }
}

TEST_F(WindowProTest, AFrameKeptOffEveryScreenComesBackOntoTheScreen) {
  {
    auto first = std::make_shared<KeptWindow>("wndFarAway");
    first->Show();
    appkit::Rect far = frameOf(*first);
    far.origin.x = 20000;
    far.origin.y = -20000;
    objc::send<void, "setFrame:display:">(first->Handle(), far, appkit::yes);
    first->Close();
  }
  auto again = std::make_shared<KeptWindow>("wndFarAway");
  again->Show();
  appkit::Rect frame = frameOf(*again);
  appkit::Rect screen =
      objc::send<appkit::Rect, "visibleFrame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">()));
  EXPECT_GE(frame.origin.x, screen.origin.x);
  EXPECT_LT(frame.origin.x, screen.origin.x + screen.size.width);
  EXPECT_GE(frame.origin.y + frame.size.height, screen.origin.y);
  EXPECT_LE(frame.origin.y + frame.size.height, screen.origin.y + screen.size.height);
  again->Close();
}

TEST_F(WindowProTest, AnAttachedToolbarShowsItsButtonWhoseClickArrivesAsToolbarActions) {
  auto w = std::make_shared<KeptWindow>("", "WindowProToolbar");
  std::vector<std::string> clicked;
  w->ConstructToolbar = [](const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
    toolbar->AllowsUserCustomization(false);
    toolbar->DisplayMode(CocoaToolbar::NSToolbar::NSToolbarDisplayMode::LabelOnly);
    toolbar->AllowedItems({"btnHello"});
    toolbar->DefaultItems({"btnHello"});
    auto item = std::make_shared<CocoaToolbar::NSToolbarButtonItem>("btnHello", nullptr);
    item->ItemLabel("Hello");
    toolbar->AddItem(item);
    return true;
  };
  w->ToolbarActions = [&](const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>&) {
    clicked.push_back(identifier);
  };
  w->Width(300);
  w->Height(120);
  w->Show();
  id frameView = objc::send<id, "superview">(objc::send<id, "contentView">(w->Handle()));
  id button = nullptr;
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return (button = gui_testing::findButton(frameView, "Hello")) != nullptr; }));
  ui_testing::screenshot(*w, "windowpro-toolbar.png");
  objc::send<void, "performClick:">(button, static_cast<id>(nullptr));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !clicked.empty(); }));
  EXPECT_EQ(clicked, std::vector<std::string>{"btnHello"});
  w->Close();
}

}  // namespace
