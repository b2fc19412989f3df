/*
 * Runs real applications on a display server and checks how they start, quit and report errors.
 * Most tests set Open and Close, plan timers with after, and call Run, which blocks until
 * something quits; the handlers note what happened in a list that is compared afterwards. A second
 * Application cannot be made while one lives, so tests that need several make them one after
 * another. Two tests go on only in a fresh process, because GNUstep settles its modifier keys and
 * its theme for the whole process.
 */
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/ApplicationBundle.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using gui_testing::after;

TEST(Application, RunRaisesOpenThenCloseAroundTheEventLoop) {
  Application app;
  std::vector<std::string> events;
  app.Open = [&] {
    events.push_back("Open");
    // The timer can fire only once the event loop runs, so its place between Open and Close proves
    // that Open comes before the loop and Close after it.
    after(0.05, [&] {
      events.push_back("timer");
      app.Quit();
    });
  };
  app.Close = [&] { events.push_back("Close"); };
  app.Run();
  EXPECT_EQ(events, (std::vector<std::string>{"Open", "timer", "Close"}));
  EXPECT_EQ(Application::Current(), &app);
  // The first application is still alive here, which is why making another one throws.
  EXPECT_THROW(Application(), UnsupportedOperationException);
}

extern "C" {
typedef void LogHandler(id);
// GNUstep's NSLog hands its finished line to the function this variable points to, so swapping the
// pointer captures the log.
extern LogHandler* _NSLog_printf_handler;
}

// The log handler is a plain function pointer and cannot capture anything, so the lines are kept
// in a static that both it and the test can reach.
std::vector<std::string>& loggedLines() {
  static std::vector<std::string> lines;
  return lines;
}

void keepLine(id line) { loggedLines().push_back(objc::text(line)); }

// However often the application runs, GNUstep's application takes each change of a window once:
// each launch registered it again for them all, and a closed key window then resigned once for each
// launch, all but the first a bogus attempt to resign.
TEST(Application, RunAgainItTakesAClosedWindowsResignOnce) {
  for (int run = 0; run < 2; ++run) {
    Application app;
    app.Open = [&app] { app.Quit(); };
    app.Run();
  }
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closing{window};
  window->Show();
  // A window becomes key through events from the server, so they are pumped until it does; closing
  // a window that is not key would make it resign nothing and prove nothing.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0; }));
  loggedLines().clear();
  // The handler is swapped for the Close alone. The assertion above, which can leave the test
  // early, comes before the swap, so the old handler is put back on the way through.
  LogHandler* const previous = std::exchange(_NSLog_printf_handler, keepLine);
  window->Close();
  _NSLog_printf_handler = previous;
  EXPECT_EQ(loggedLines(), std::vector<std::string>{});
}

TEST(Application, SigtermQuitsThroughQuit) {
  Application app;
  bool closed = false;
  // The signal arrives while Open is still running, before the loop waits for its first event; the
  // quit must be remembered until then.
  app.Open = [] { std::raise(SIGTERM); };
  app.Close = [&] { closed = true; };
  app.Run();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(app.Quitting());
}

// A loop nested in a handler may take the wake-up that a quit posts (GNUstep's own loops do, while
// they wait): the application's loop ends all the same.
TEST(Application, AQuitWhoseWakeUpANestedLoopTookEndsTheEventLoop) {
  Application app;
  bool took = false, ended = false;
  app.Open = [&] {
    after(0.05, [&] {
      // The signal's quit posts an application-defined event to wake the loop. The nested loop
      // below dequeues it, so the outer loop gets no event to wake it and must notice the quit by
      // itself.
      std::raise(SIGTERM);
      id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 10.0);
      while (!took) {
        id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(
            gui_testing::app(), ~0UL, until, objc::string("NSDefaultRunLoopMode"), appkit::yes);
        // A null event means the ten seconds ran out; took then stays false and the test fails
        // below.
        if (event == nullptr) break;
        took = objc::send<unsigned long, "type">(event) == appkit::kApplicationDefined;
      }
    });
    // Turns a hang into a failure: if the loop still waits after ten seconds, this records it and
    // posts a wake-up so that Run can return.
    after(10, [&] {
      if (ended) return;
      ADD_FAILURE() << "the event loop waits on";
      appkit::wakeEventLoop();
    });
  };
  app.Run();
  ended = true;
  EXPECT_TRUE(took) << "the nested loop saw no wake-up";
}

TEST(Application, SigtermDuringAnAlertEndsItAndNoLaterAlertOrModalWindowWaits) {
  Application app;
  std::vector<std::string> events;
  app.Open = [&] {
    // Planned before the alert is shown, because ShowModal blocks Open until the signal ends it.
    after(0.2, [] { std::raise(SIGTERM); });
    MessageDialog first;
    first.CancelButton.Visible = true;
    first.ShowModal();
    events.push_back("first ended");
    // Nothing is planned to end this alert or the window after it, so each must return at once now
    // that the application is quitting. The alert answers with its cancel button, as if the user
    // had declined.
    MessageDialog second;
    second.CancelButton.Visible = true;
    events.push_back(second.ShowModal() == &second.CancelButton ? "second cancelled" : "second answered");
    auto window = std::make_shared<Window>();
    window->ShowModal();
    events.push_back("window ended");
  };
  app.Close = [&] { events.push_back("Close"); };
  app.Run();
  EXPECT_EQ(events, (std::vector<std::string>{"first ended", "second cancelled", "window ended", "Close"}));
}

// Two message boxes, the second opened while the first is up, and then the way of quitting: both
// end, and the program with them, at once.
TEST(Application, QuitSigtermAndSigintEndStackedMessageBoxesAndTheProgram) {
  const struct {
    const char* name;
    std::function<void(Application&)> quit;
  } ways[] = {
      {"Quit", [](Application& app) { app.Quit(); }},
      {"SIGTERM", [](Application&) { std::raise(SIGTERM); }},
      {"SIGINT", [](Application&) { std::raise(SIGINT); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Application app;
    std::vector<std::string> events;
    std::chrono::steady_clock::time_point asked;
    app.Open = [&] {
      // The timers nest the boxes. Open shows the first; at about 0.1 s this timer runs inside its
      // modal loop and shows the second; at about 0.2 s the inner timer quits with both up. The
      // second call sits on top of the first, so it has to return first.
      after(0.1, [&] {
        after(0.1, [&] {
          asked = std::chrono::steady_clock::now();
          way.quit(app);
        });
        MessageDialog second;
        second.ShowModal();
        events.push_back("second ended");
      });
      // Were a box left up, this ends it, late.
      after(5, [] { gui_testing::pressLater("OK"); });
      MessageDialog first;
      first.ShowModal();
      events.push_back("first ended");
    };
    app.Close = [&] { events.push_back("Close"); };
    app.Run();
    // Two seconds lies well under the five after which the fallback presses OK, so boxes ended by
    // the fallback fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
    EXPECT_EQ(events, (std::vector<std::string>{"second ended", "first ended", "Close"}));
  }
}

TEST(Application, QuittingClosesEveryOpenWindowBeforeClose) {
  Application app;
  std::vector<std::string> events;
  auto first = std::make_shared<Window>();
  auto second = std::make_shared<Window>();
  first->OnClose = [&] { events.push_back("first closed"); };
  second->OnClose = [&] { events.push_back("second closed"); };
  app.Open = [&] {
    first->Show();
    second->Show();
    app.Quit();
  };
  app.Close = [&] { events.push_back("Close"); };
  app.Run();
  // The window shown last closes first, and both are gone before the application's own Close.
  EXPECT_EQ(events, (std::vector<std::string>{"second closed", "first closed", "Close"}));
  EXPECT_EQ(WindowCount(), 0);
}

// Pressed on the X server, Ctrl+W chooses the menu item whose shortcut is W. The menu labels the
// shortcuts the desktop's way.
TEST(Application, ControlIsTheCommandKeyAndShortcutsSayCtrl) {
  Application app;
  auto bar = std::make_shared<MenuItem>("");
  auto file = std::make_shared<MenuItem>("File");
  auto close = std::make_shared<MenuItem>("Close");
  // A bare letter takes Ctrl by itself. Alt+W names its own modifier and gets no Ctrl, while
  // Shift+Q still does, as the labels at the end show. Two items share the letter W, so the key
  // press also proves that the modifiers are compared.
  close->KeyboardShortcut("W");
  auto other = std::make_shared<MenuItem>("Other");
  other->KeyboardShortcut("Alt+W");
  auto quit = std::make_shared<MenuItem>("Quit");
  quit->KeyboardShortcut("Shift+Q");
  std::vector<std::string> chosen;
  for (const auto& item : {close, other}) {
    // The item is captured by value because the loop's list is gone when the action runs. Both
    // actions quit, so a wrong choice ends the run as well and shows up in the list.
    item->Action = [&, item] {
      chosen.push_back(item->Text());
      app.Quit();
      return true;
    };
  }
  file->Append(close);
  file->Append(other);
  file->Append(quit);
  bar->Append(file);
  app.MenuBar(bar);
  auto window = std::make_shared<Window>();
  // A click into the window gives it the keyboard; the keys go to the program's own loop, which
  // makes the menus ready for a shortcut.
  std::function<void()> pressOnceFocused = [&] {
    if (!gui_testing::serverFocused(window->Handle())) return after(0.05, pressOnceFocused);
    gui_testing::serverKeys({"Control_L", "w"});
  };
  std::function<void()> clickIntoWindow = [&] {
    // Once the window manager has taken the window on.
    if (gui_testing::serverActiveWindow() != gui_testing::serverWindow(window->Handle()))
      return after(0.05, clickIntoWindow);
    appkit::Rect frame = objc::send<appkit::Rect, "frame">(window->Handle());
    appkit::Rect screen = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(window->Handle()));
    // Aims at the window's middle. AppKit measures y up from the bottom of the screen and the
    // server down from the top, so it is turned over: on a screen 1000 high, a window at y 300
    // that is 200 high has its middle at 1000 - 300 - 100 = 600.
    gui_testing::serverClick(static_cast<int>(frame.origin.x + frame.size.width / 2),
                             static_cast<int>(screen.size.height - frame.origin.y - frame.size.height / 2));
    after(0.05, pressOnceFocused);
  };
  app.Open = [&] {
    window->Show();
    objc::send<void, "activateIgnoringOtherApps:">(app.Handle(), appkit::yes);
    after(0.05, clickIntoWindow);
    // A limit, in case the window gets no focus or the shortcut is not taken: the run ends with
    // nothing chosen, and the comparison below fails.
    after(20, [&] { app.Quit(); });
  };
  app.Run();
  EXPECT_EQ(chosen, (std::vector<std::string>{"Close"}));
  // The labels are read from the cells GNUstep draws, in the order the items were appended: Close,
  // Other, Quit.
  id menu = file->SubmenuHandle();
  id cells = objc::send<id, "menuRepresentation">(menu);
  auto label = [&](long index) {
    return objc::text(objc::send<id, "_keyEquivalentString">(objc::send<id, "menuItemCellForItemAtIndex:">(cells, index)));
  };
  EXPECT_EQ(label(0), "Ctrl+W");
  EXPECT_EQ(label(1), "Alt+W");  // the modifiers it names
  EXPECT_EQ(label(2), "Ctrl+Shift+Q");
}

// GNUstep's display server reads its modifier keys once, as the first window makes the
// application: Control is the command key also when a window comes before the Application.
TEST(ApplicationInAFreshProcess, ControlIsTheCommandKeyAlsoInAWindowMadeBeforeTheApplication) {
  if (!testing_support::inAFreshProcess()) return;
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closing{window};
  window->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(window->Handle()); }));
  // Made only after the window is up and focused, since the window must be the one to start
  // GNUstep's application and have the modifier keys read.
  const Application app;
  gui_testing::serverKeys({"Control_L", "w"});
  id typed = nullptr;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Takes events by hand in waits of 0.05 s, for ten seconds at most. Pressing Control arrives as
  // a change of modifier flags and not as a key-down, so the first key-down is the w; other events
  // are passed on for the application to handle.
  while (typed == nullptr && std::chrono::steady_clock::now() < end) {
    id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.05);
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(app.Handle(), ~0UL, until,
                                                                                NSDefaultRunLoopMode, appkit::yes);
    if (event == nullptr) continue;
    if (objc::send<unsigned long, "type">(event) == appkit::kKeyDown) typed = event;
    else objc::send<void, "sendEvent:">(app.Handle(), event);
  }
  ASSERT_NE(typed, nullptr);
  EXPECT_NE((objc::send<unsigned long, "modifierFlags">(typed) & appkit::kCommandKeyMask), 0UL);
}

// A way to fail and a piece of the message that must reach the handler.
struct Failure {
  const char* name;
  std::function<void()> raise;
  std::string message;
};

TEST(Application, ExceptionsInCallbacksReachUnhandledException) {
  // One exception of each origin: the framework's own class, a C++ standard one, and an
  // Objective-C one raised by asking an empty array for index 3. The handler sees all three as a
  // RuntimeException.
  const std::vector<Failure> failures = {
      {"framework error", [] { throw NilObjectException("no object"); }, "no object"},
      {"standard exception", [] { throw std::runtime_error("broken"); }, "broken"},
      {"native exception",
       [] { objc::send<id, "objectAtIndex:">(objc::send<id, "array">(objc::cls<"NSArray">()), 3UL); },
       "NSRangeException"},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.name);
    Application app;
    std::vector<std::string> seen;
    app.UnhandledException = [&](const RuntimeException& e) {
      seen.push_back(e.Message());
      // True means the error is dealt with and the application goes on, so the test has to quit by
      // itself.
      return true;
    };
    auto menu = std::make_shared<MenuItem>("Menu");
    auto item = std::make_shared<MenuItem>("Fail");
    item->Action = [&] {
      failure.raise();
      return true;
    };
    menu->Append(item);
    app.Open = [&] {
      // The action runs within this call. The exception must be caught before it returns here, or
      // the Quit on the next line would be skipped.
      objc::send<void, "performActionForItemAtIndex:">(menu->SubmenuHandle(), 0L);
      app.Quit();
    };
    app.Run();
    ASSERT_EQ(seen.size(), 1u);
    // Searched for and not compared whole, as the text of a native exception may hold more than
    // its name.
    EXPECT_NE(seen[0].find(failure.message), std::string::npos) << seen[0];
  }
}

TEST(Application, AnExceptionInAControlEventReachesUnhandledExceptionWithoutAPanel) {
  Application app;
  auto window = std::make_shared<Window>();
  auto button = std::make_shared<PushButton>("Fail");
  window->AddControl(button);
  button->Action = [] { throw OutOfBoundsException("index 7"); };
  std::string seen;
  app.UnhandledException = [&](const RuntimeException& e) {
    seen = e.Message();
    return true;
  };
  app.Open = [&] {
    window->Show();
    button->Push();
    // The wait gives an error panel time to appear, so finding none afterwards means something.
    after(0.2, [&] { app.Quit(); });
  };
  app.Run();
  EXPECT_EQ(seen, "index 7");
  EXPECT_EQ(gui_testing::visiblePanels(), std::vector<std::string>{});
}

// No UnhandledException handler is set here: an exception that nobody answers for quits the
// application, and Close is still raised on the way out.
TEST(Application, UnhandledExceptionAnsweringFalseQuits) {
  Application app;
  bool closed = false;
  app.Open = [] { throw RuntimeException("fatal"); };
  app.Close = [&] { closed = true; };
  app.Run();  // would not return without the quit
  EXPECT_TRUE(closed);
}

TEST(Application, RegistersItsDefaults) {
  Application app;
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  BOOL suppressed = objc::send<BOOL, "boolForKey:">(defaults, objc::string("GSSuppressAppIcon"));
  EXPECT_TRUE(suppressed);
  EXPECT_EQ(objc::text(objc::send<id, "stringForKey:">(defaults, objc::string("NSMenuInterfaceStyle"))),
            "NSWindows95InterfaceStyle");
  // The registration domain lives in memory and ranks below the user's own settings, so finding
  // the key there shows that a user can still override it.
  id registered = objc::send<id, "volatileDomainForName:">(defaults, objc::string("NSRegistrationDomain"));
  EXPECT_NE((objc::send<id, "objectForKey:">(registered, objc::string("NSMenuInterfaceStyle"))), nullptr)
      << "registered, never written into the user's defaults";
}

// The bundle names its theme; the application selects the theme of its own bundle. GNUstep
// switches to the theme the GSTheme default names as soon as it changes, and naming the process's
// own theme again afterwards does not bring its look back: the tests after this one drew wrongly.
TEST(ApplicationInAFreshProcess, SelectsTheThemeItsBundleNames) {
  if (!testing_support::inAFreshProcess()) return;
  const auto bundle = testing_support::Sandbox::current().root() / "Other.app";
  std::filesystem::create_directories(bundle / "Resources/Other.theme");
  std::ofstream(bundle / "Resources/Info-gnustep.plist") << "{ GSTheme = \"Other.theme\"; }";
  // Has to come before the Application is made, which is when the theme is chosen.
  System::SetBundleFolder(bundle);
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  {
    Application app;
    // The bundle gives a bare name, but the default must hold the full path into this bundle's
    // Resources, so that no theme of the same name elsewhere is picked.
    EXPECT_EQ(objc::text(objc::send<id, "stringForKey:">(defaults, objc::string("GSTheme"))),
              (bundle / "Resources/Other.theme").string());
  }
  // Clears the bundle folder so that the made-up one does not outlast the test.
  System::SetBundleFolder({});
}

}  // namespace
