#include "platform/framework/gui/Window.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/RectControl.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerPlace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using gui_testing::pump;

// Where the screen shows the content, once the window manager has framed the window.
TEST(Window, FrameUsesTopLeftScreenCoordinates) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  window->Left(50);
  window->Top(60);
  window->Width(200);
  window->Height(150);
  window->Show();
  EXPECT_EQ(gui_testing::placeOnServer(window->Handle()), (gui_testing::Place{50, 60, 200, 150}));
  EXPECT_EQ(window->Left(), 50);
  EXPECT_EQ(window->Top(), 60);
  EXPECT_EQ(window->Width(), 200);
  EXPECT_EQ(window->Height(), 150);
}

// A window manager frames each style apart (no resize handle on a fixed window): the content keeps
// its place and size, within its limits, whichever button or border is taken away or given before
// the window shows (as windows set their style).
TEST(Window, StyleChangesKeepTheContentWhereItIs) {
  const std::vector<std::pair<const char*, std::function<void(Window&, bool)>>> styles = {
      {"resizeable", [](Window& w, bool on) { w.Resizeable(on); }},
      {"close button", [](Window& w, bool on) { w.CloseButton(on); }},
      {"minimize button", [](Window& w, bool on) { w.MinimizeButton(on); }},
  };
  for (const auto& [name, change] : styles) {
    SCOPED_TRACE(name);
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closingWindow{window};
    window->Left(120);
    window->Top(140);
    window->Width(472);
    window->Height(256);
    window->MinHeight(256);
    for (bool on : {false, true, false}) change(*window, on);
    window->Show();
    EXPECT_EQ(gui_testing::placeOnServer(window->Handle()), (gui_testing::Place{120, 140, 472, 256}));
    window->Close();
  }
}

// A window shown after another has closed takes the keyboard: the window manager moved the focus
// meanwhile, later than the last event the program read.
TEST(Window, EachWindowShownTakesTheKeyboard) {
  for (int shown = 0; shown < 4; ++shown) {
    SCOPED_TRACE("window " + std::to_string(shown));
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closingWindow{window};
    window->Left(100 + 40 * shown);
    window->Top(120);
    window->Width(300);
    window->Height(200);
    window->Show();
    EXPECT_TRUE(gui_testing::pumpUntil([&] {
      return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0 && gui_testing::hasInputFocus(window->Handle());
    }));
    window->Close();
  }
}

double screenHeight() {
  return objc::send<appkit::Rect, "frame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">())).size.height;
}

// The middle of a native frame, bottom-left origin.
appkit::Point middle(appkit::Rect r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

// Where the window opens, as the window manager leaves it: within a few points (its frame's border
// and title bar) of the middle its placement names.
TEST(Window, OpensWhereItsPlacementSays) {
  auto parent = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingParent{parent};
  parent->Left(40);
  parent->Top(50);
  parent->Width(400);
  parent->Height(300);
  parent->Show();
  appkit::Rect screen = objc::send<appkit::Rect, "visibleFrame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">()));
  const struct {
    const char* name;
    int placement;
    std::function<appkit::Point()> expected;
  } cases[] = {
      {"default", Window::PlacementDefault, [] { return appkit::Point{100 + 100, screenHeight() - 100 - 75}; }},
      {"parent", Window::PlacementParent, [&] { return middle(objc::send<appkit::Rect, "frame">(parent->Handle())); }},
      {"main screen", Window::PlacementMainScreen, [&] { return middle(screen); }},
      {"parent's screen", Window::PlacementParentScreen, [&] { return middle(screen); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closingWindow{window};
    window->Width(200);
    window->Height(150);
    window->Left(100);
    window->Top(100);
    window->Placement = c.placement;
    window->Show();
    auto near = [&] {
      appkit::Point at = middle(objc::send<appkit::Rect, "frame">(window->Handle()));
      appkit::Point expected = c.expected();
      return std::abs(at.x - expected.x) <= 8 && std::abs(at.y - expected.y) <= 8;
    };
    EXPECT_TRUE(gui_testing::pumpUntil(near));
    window->Close();
  }
}

TEST(Window, OpenReachesControlsBeforeTheWindowAndCloseCanBeCancelled) {
  std::vector<std::string> events;
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  auto control = std::make_shared<Control>();
  control->Open = [&] { events.push_back("control Open"); };
  control->Close = [&] { events.push_back("control Close"); };
  window->AddControl(control);
  window->Open = [&] { events.push_back("window Open"); };
  window->OnClose = [&] { events.push_back("window Close"); };
  bool refuse = true;
  window->CancelClose = [&] { return refuse; };

  window->Show();
  window->Show();
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_EQ(WindowAt(0), window);
  window->Close();
  EXPECT_TRUE(window->IsOpen());
  refuse = false;
  window->Close();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"control Open", "window Open", "window Close", "control Close"}));
  // The native window outlives the close and opens again.
  id handle = window->Handle();
  EXPECT_EQ(objc::text(objc::send<id, "className">(handle)), "NSWindow");
  window->Show();
  EXPECT_EQ(window->Handle(), handle);
  EXPECT_EQ(events.back(), "window Open");
  EXPECT_THROW(WindowAt(1), OutOfBoundsException);
}

TEST(Window, TheCloseButtonAsksCancelCloseToo) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  int asked = 0;
  window->CancelClose = [&] { return ++asked == 1; };
  window->Show();
  objc::send<void, "performClose:">(window->Handle(), static_cast<id>(nullptr));
  EXPECT_TRUE(window->IsOpen());
  objc::send<void, "performClose:">(window->Handle(), static_cast<id>(nullptr));
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(asked, 2);
}

TEST(Window, RegistryIsFrontToBack) {
  auto first = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingFirst{first};
  auto second = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingSecond{second};
  first->Show();
  second->Show();
  EXPECT_EQ(WindowAt(0), second);
  first->Show();
  EXPECT_EQ(WindowAt(0), first);
  EXPECT_EQ(WindowAt(1), second);
}

TEST(Window, ShowModalReturnsWhenTheWindowCloses) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  bool timerRan = false;
  gui_testing::after(0.05, [&] {
    timerRan = true;
    window->Close();
  });
  window->ShowModal();
  EXPECT_TRUE(timerRan);
  EXPECT_FALSE(window->IsOpen());
}

TEST(Window, StyleAndSizeLimits) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  EXPECT_TRUE(window->Resizeable());
  EXPECT_TRUE(window->CloseButton());
  window->Resizeable(false);
  window->CloseButton(false);
  EXPECT_FALSE(window->Resizeable());
  EXPECT_FALSE(window->CloseButton());
  unsigned long mask = objc::send<unsigned long, "styleMask">(window->Handle());
  EXPECT_EQ(mask & (appkit::kResizable | appkit::kClosable), 0u);
  window->MinWidth(120);
  window->MinHeight(80);
  window->MaxWidth(900);
  window->MaxHeight(700);
  EXPECT_EQ(window->MinWidth(), 120);
  EXPECT_EQ(window->MinHeight(), 80);
  EXPECT_EQ(window->MaxWidth(), 900);
  EXPECT_EQ(window->MaxHeight(), 700);
  window->Title("Preferences");
  EXPECT_EQ(window->Title(), "Preferences");
}

TEST(Window, ResizedAndActivateEvents) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  int resized = 0, activated = 0;
  window->Resized = [&] { ++resized; };
  window->Activate = [&] { ++activated; };
  window->Show();
  pump();
  window->Width(400);
  pump();
  EXPECT_GE(resized, 1);
  EXPECT_GE(activated, 1);
}

TEST(Window, ControlsAreListedAndOwnedOnce) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  auto control = std::make_shared<Control>();
  window->AddControl(control);
  EXPECT_EQ(window->ControlCount(), 1);
  EXPECT_EQ(window->Control(0), control);
  EXPECT_EQ(control->Window(), window.get());
  EXPECT_THROW(window->AddControl(control), InvalidParentException);
  EXPECT_THROW(window->AddControl(nullptr), NilObjectException);
  EXPECT_THROW(window->Control(1), OutOfBoundsException);
}

TEST(Window, ItsMenuBarShowsWhileItIsTheKeyWindow) {
  Application app;
  auto appBar = std::make_shared<MenuItem>(), ownBar = std::make_shared<MenuItem>(), otherBar = std::make_shared<MenuItem>();
  app.MenuBar(appBar);
  auto own = std::make_shared<Window>(), plain = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingOwn{own};
  const gui_testing::ClosesAtEnd closingPlain{plain};
  own->MenuBar(ownBar);
  EXPECT_EQ(own->MenuBar(), ownBar);
  EXPECT_EQ(plain->MenuBar(), nullptr);
  auto shown = [&] { return objc::send<id, "mainMenu">(app.Handle()); };
  // Shown, a window is key at once, and again once the window manager has given it the keyboard
  // (its answer to an earlier window's showing may make that one key meanwhile): wait for that.
  auto showAsKey = [](const std::shared_ptr<Window>& next) {
    next->Show();
    ASSERT_TRUE(gui_testing::pumpUntil([&] {
      return objc::send<BOOL, "isKeyWindow">(next->Handle()) != 0 && gui_testing::hasInputFocus(next->Handle());
    }));
  };
  // Without a window manager GNUstep leaves the previous key window key: take it away as one would.
  auto makeKey = [&](const std::shared_ptr<Window>& next, const std::shared_ptr<Window>& previous) {
    objc::send<void, "resignKeyWindow">(previous->Handle());
    showAsKey(next);
  };
  showAsKey(own);
  EXPECT_EQ(shown(), ownBar->SubmenuHandle());
  makeKey(plain, own);
  EXPECT_EQ(shown(), appBar->SubmenuHandle());
  makeKey(own, plain);
  EXPECT_EQ(shown(), ownBar->SubmenuHandle());
  own->MenuBar(otherBar);  // replaced while key: at once
  EXPECT_EQ(shown(), otherBar->SubmenuHandle());
  plain->MenuBar(ownBar);  // not key: later
  EXPECT_EQ(shown(), otherBar->SubmenuHandle());
}

// The menu bar is inside each window: the window's own or else the application's, whichever window
// is key, and nowhere while no window is open. A person's click on a head of a window behind and
// then on an item of its menu chooses that item.
// A closed window is neither key nor main any more: shown again, it asks for the keyboard again.
TEST(Window, AClosedWindowIsNeitherKeyNorMainAndTakesTheKeyboardWhenShownAgain) {
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closing{window};
  for (int shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE("shown " + std::to_string(shown + 1) + " times");
    window->Show();
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
    window->Close();
    gui_testing::pump();
    EXPECT_FALSE((objc::send<BOOL, "isKeyWindow">(window->Handle())));
    EXPECT_FALSE((objc::send<BOOL, "isMainWindow">(window->Handle())));
  }
}

// A menu bar set while the application is active (a window of it took the keyboard) floats in no
// panel of its own either, nor once the application is active again after another program was.
TEST(Window, AMenuBarSetWhileTheApplicationIsActiveFloatsNowhere) {
  auto window = std::make_shared<Window>();
  {
    const gui_testing::ClosesAtEnd closing{window};
    window->Show();
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0; }));
  }
  ASSERT_TRUE((objc::send<BOOL, "isActive">(gui_testing::app())));
  Application app;
  auto bar = std::make_shared<MenuItem>(), head = std::make_shared<MenuItem>("Head");
  head->Append(std::make_shared<MenuItem>("Item"));
  bar->Append(head);
  app.MenuBar(bar);
  gui_testing::pump();
  id panel = objc::send<id, "window">(bar->SubmenuHandle());
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(panel)));
  objc::send<void, "deactivate">(gui_testing::app());
  objc::send<void, "activateIgnoringOtherApps:">(gui_testing::app(), appkit::yes);
  gui_testing::pump();
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(panel))) << "shown again as the application became active";
}

TEST(Window, EachWindowShowsItsMenuBarInsideItAndAClickThereChoosesAnItem) {
  Application app;
  auto appBar = std::make_shared<MenuItem>(), ownBar = std::make_shared<MenuItem>();
  std::vector<std::string> chosen;
  for (const auto& [bar, name] : {std::pair{appBar, "Application"}, std::pair{ownBar, "Own"}}) {
    auto head = std::make_shared<MenuItem>(name);
    for (const char* text : {"First", "Second"}) {
      auto item = std::make_shared<MenuItem>(std::string(name) + " " + text);
      item->Action = [&chosen, item = item.get()] {
        chosen.push_back(item->Text());
        return true;
      };
      head->Append(item);
    }
    bar->Append(head);
  }
  app.MenuBar(appBar);
  id menuPanel = objc::send<id, "window">(appBar->SubmenuHandle());
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(menuPanel)));
  auto plain = std::make_shared<Window>(), own = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingPlain{plain};
  const gui_testing::ClosesAtEnd closingOwn{own};
  own->MenuBar(ownBar);
  const struct {
    std::shared_ptr<Window> window;
    std::shared_ptr<MenuItem> bar;
    int left;
  } windows[] = {{plain, appBar, 60}, {own, ownBar, 500}};
  for (const auto& [window, bar, left] : windows) {
    window->Left(left);
    window->Top(200);
    window->Width(300);
    window->Height(200);
    window->Show();
    ASSERT_TRUE(gui_testing::pumpUntil([&] {
      return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0 && gui_testing::hasInputFocus(window->Handle());
    }));
  }
  // The place set, not the window's own reading: that one moves while the window manager frames it.
  for (const auto& [window, bar, left] : windows) {
    id shownBar = gui_testing::menuBarIn(window->Handle());
    ASSERT_NE(shownBar, nullptr);
    EXPECT_EQ((objc::send<id, "menu">(shownBar)), bar->SubmenuHandle());
    EXPECT_EQ(gui_testing::placeOnServer(window->Handle()), (gui_testing::Place{left, 200, 300, 200}))
        << "the bar is above the content, which keeps its place and size";
  }
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(menuPanel))) << "no floating menu beside the windows";

  id head = appBar->Item(0)->SubmenuHandle();
  const auto [x, y] = gui_testing::menuItemOnScreen(gui_testing::menuBarIn(plain->Handle()), 0);
  bool shown = false;
  gui_testing::onceItHolds([&] { return gui_testing::showsOnTopWhereItIsPlaced(objc::send<id, "window">(head)); },
                           [&] {
                             const auto [itemX, itemY] =
                                 gui_testing::menuItemOnScreen(objc::send<id, "menuRepresentation">(head), 1);
                             gui_testing::serverClick(itemX, itemY);
                           },
                           &shown);
  gui_testing::serverClick(x, y);
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !chosen.empty(); }));
  EXPECT_TRUE(shown);
  EXPECT_EQ(chosen, std::vector<std::string>{"Application Second"});

  plain->Close();
  own->Close();
  pump();
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(menuPanel))) << "no menu without a window";
}

}  // namespace
