#include "platform/framework/mends/DispatchFailures.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/Window.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/NativeException.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

// Native exceptions raised inside GNUstep's handling of events, as real clicks on the test's X server
// start it, and outside every handler.
namespace {

using gui_testing::after;
using gui_testing::onceItHolds;
using gui_testing::Speed;

void raiseOnClick(id, SEL, id) {
  objc::raiseNative(std::make_exception_ptr(RuntimeException("NSGenericException: the view failed its click")));
}

// A window whose whole content is a view that raises a native exception on each click.
struct RaisingWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  id view;
  RaisingWindow() {
    static Class raising = objc::ClassBuilder("GRViewRaisingOnClick", "NSView")
                               .method("mouseDown:", objc::implementation(raiseOnClick), "v@:@")
                               .registerClass();
    window->Width(200);
    window->Height(120);
    id content = objc::send<id, "contentView">(window->Handle());
    view = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(raising), objc::send<appkit::Rect, "bounds">(content));
    objc::send<void, "addSubview:">(content, view);
    objc::send<void, "release">(view);
  }
};

// The windows the window manager lists now that it did not list in `before`.
std::vector<unsigned long> clientsAdded(const std::vector<unsigned long>& before) {
  std::vector<unsigned long> added;
  for (unsigned long client : gui_testing::serverClients())
    if (std::find(before.begin(), before.end(), client) == before.end()) added.push_back(client);
  return added;
}

class DispatchFailures : public testing::TestWithParam<Speed> {};

// A click whose handling raises, first in the program's event loop, then in a modal session's: each
// failure reaches the application's handler, no other window (GNUstep's panel of uncaught exceptions)
// comes up, and the modal session goes on until its window closes.
TEST_P(DispatchFailures, AClickThatRaisesReachesTheHandlerInTheLoopAndInAModalSession) {
  const Speed speed = GetParam();
  Application app;
  std::vector<std::string> seen;
  app.UnhandledException = [&](const RuntimeException& e) {
    seen.push_back(e.Message());
    return true;
  };
  RaisingWindow main, dialog;
  dialog.window->Left(300);
  const auto before = gui_testing::serverClients();
  std::vector<unsigned long> ours;
  std::vector<unsigned long> addedInTheLoop, addedInTheSession;
  bool held = false, stillModal = false, modalEnded = false;
  const auto clicked = [&](std::size_t count) { return [&seen, count] { return seen.size() >= count; }; };
  app.Open = [&] {
    main.window->Show();
    onceItHolds([&] { return gui_testing::serverFocused(main.window->Handle()); }, [&] {
      gui_testing::serverClickOn(main.view, speed);
      onceItHolds(clicked(1), [&] {
        addedInTheLoop = clientsAdded(before);
        onceItHolds([&] { return gui_testing::serverFocused(dialog.window->Handle()); }, [&] {
          gui_testing::serverClickOn(dialog.view, speed);
          onceItHolds(clicked(2), [&] {
            addedInTheSession = clientsAdded(before);
            stillModal = objc::send<id, "modalWindow">(gui_testing::app()) == dialog.window->Handle();
            dialog.window->Close();
            after(0.1, [&] { app.Quit(); });
          }, &held);
        }, &held);
        ours = {gui_testing::serverWindow(main.window->Handle()), gui_testing::serverWindow(dialog.window->Handle())};
        dialog.window->ShowModal();
        modalEnded = true;
      }, &held);
    }, &held);
  };
  app.Run();
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& message : seen) EXPECT_EQ(message, "NSGenericException: the view failed its click");
  EXPECT_TRUE(stillModal) << "the modal session ended with the failure";
  EXPECT_TRUE(modalEnded) << "the modal session did not end as its window closed";
  EXPECT_THAT(addedInTheLoop, testing::IsSubsetOf(ours));
  EXPECT_THAT(addedInTheSession, testing::IsSubsetOf(ours));
}

INSTANTIATE_TEST_SUITE_P(Speeds, DispatchFailures, testing::ValuesIn(gui_testing::kSpeeds), gui_testing::SpeedNames{});

// Raises once each time it is armed, so that the test sees when it has.
bool armed = false;
void raiseFor(id, SEL, id) {
  if (!std::exchange(armed, false)) return;
  objc::raiseNative(std::make_exception_ptr(RuntimeException("NSGenericException: the run loop's work failed")));
}

id raisingTarget() {
  static id target = objc::send<id, "new">(objc::ClassBuilder("GRTargetRaising", "NSObject")
                                               .method("fail:", objc::implementation(raiseFor), "v@:@")
                                               .registerClass());
  return target;
}

id loopModes() {
  id modes[] = {NSDefaultRunLoopMode, NSModalPanelRunLoopMode};
  return objc::send<id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), modes, 2UL);
}

// What the run loop runs of its own accord.
struct Work {
  const char* name;
  std::function<void()> start;
};

const std::vector<Work>& work() {
  static const std::vector<Work> all = {
      {"a timer",
       [] {
         id timer = objc::send<id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
             objc::cls<"NSTimer">(), 0.01, raisingTarget(), objc::sel<"fail:">(), static_cast<id>(nullptr), appkit::no);
         id loop = objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">());
         for (id mode : {NSDefaultRunLoopMode, NSModalPanelRunLoopMode})
           objc::send<void, "addTimer:forMode:">(loop, timer, mode);
       }},
      {"a delayed perform",
       [] {
         objc::send<void, "performSelector:withObject:afterDelay:inModes:">(raisingTarget(), objc::sel<"fail:">(),
                                                                            static_cast<id>(nullptr), 0.01, loopModes());
       }},
      {"a queued notification",
       [] {
         id name = objc::string("GRTestWorkFailed");
         id center = objc::send<id, "defaultCenter">(objc::cls<"NSNotificationCenter">());
         objc::send<void, "removeObserver:">(center, raisingTarget());
         objc::send<void, "addObserver:selector:name:object:">(center, raisingTarget(), objc::sel<"fail:">(), name,
                                                               static_cast<id>(nullptr));
         constexpr unsigned long kPostASAP = 2, kCoalesceNone = 0;
         id notification = objc::send<id, "notificationWithName:object:">(objc::cls<"NSNotification">(), name,
                                                                          static_cast<id>(nullptr));
         objc::send<void, "enqueueNotification:postingStyle:coalesceMask:forModes:">(
             objc::send<id, "defaultQueue">(objc::cls<"NSNotificationQueue">()), notification, kPostASAP, kCoalesceNone,
             loopModes());
       }},
  };
  return all;
}

enum class Loop { Program, ModalSession };

class DispatchFailuresOfTheRunLoop : public testing::TestWithParam<Loop> {};

// A timer, a delayed perform and a queued notification that raise, in the program's loop and in a
// modal session's: GNUstep's run loop catches and logs what they raise itself, and the loop goes on, a
// modal session until its window closes, with no other window up.
TEST_P(DispatchFailuresOfTheRunLoop, LeaveTheLoopRunningWithoutAPanel) {
  for (const auto& [name, start] : work()) {
    SCOPED_TRACE(name);
    Application app;
    app.UnhandledException = [](const RuntimeException&) { return true; };
    auto window = std::make_shared<Window>();
    window->Width(200);
    window->Height(120);
    const auto before = gui_testing::serverClients();
    std::vector<unsigned long> added;
    bool held = false, raised = false, stillModal = false, modalEnded = false;
    app.Open = [&] {
      onceItHolds([&] { return gui_testing::serverFocused(window->Handle()); }, [&] {
        armed = true;
        start();
        onceItHolds([] { return !armed; }, [&] {
          raised = !armed;
          added = clientsAdded(before);
          stillModal = objc::send<id, "modalWindow">(gui_testing::app()) == window->Handle();
          window->Close();
          after(0.1, [&] { app.Quit(); });
        }, &held);
      }, &held);
      if (GetParam() == Loop::Program) return window->Show();
      window->ShowModal();
      modalEnded = true;
    };
    app.Run();
    armed = false;
    EXPECT_TRUE(raised);
    EXPECT_THAT(added, testing::IsSubsetOf({gui_testing::serverWindow(window->Handle())}));
    if (GetParam() == Loop::ModalSession) {
      EXPECT_TRUE(stillModal) << "the modal session ended with the failure";
      EXPECT_TRUE(modalEnded) << "the modal session did not end as its window closed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, DispatchFailuresOfTheRunLoop, testing::Values(Loop::Program, Loop::ModalSession),
                         [](const testing::TestParamInfo<Loop>& info) {
                           return info.param == Loop::Program ? "Program" : "ModalSession";
                         });

// GNUstep's handler of native exceptions that nothing catches: what the runtime calls for one.
extern "C" void (*NSGetUncaughtExceptionHandler(void))(id);

// A native exception that nothing catches, once the application is made (which installs GNUstep's
// handler, a panel waiting for a click): the application's handler reports it, then the process ends.
TEST(UncaughtNativeException, ReachesTheApplicationsHandlerInsteadOfGNUstepsPanel) {
  if (testing_support::inItsOwnProcess()) {
    Application app;
    app.UnhandledException = [](const RuntimeException& e) {
      std::printf("handled: %s\n", e.Message().c_str());
      std::fflush(stdout);
      return true;
    };
    id exception = objc::send<id, "exceptionWithName:reason:userInfo:">(
        objc::cls<"NSException">(), objc::string("NSGenericException"), objc::string("nothing caught this"),
        static_cast<id>(nullptr));
    NSGetUncaughtExceptionHandler()(exception);
    return;
  }
  const testing_support::ScopedVariable limit("GULLRAKE_TEST_TIMEOUT", "10");
  const testing_support::AloneRun run = testing_support::runAlone(60);
  ASSERT_TRUE(run.status.has_value()) << "still running after 60 s:\n" << run.output;
  EXPECT_TRUE(WIFSIGNALED(*run.status) && WTERMSIG(*run.status) == SIGABRT) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("handled: NSGenericException: nothing caught this\n"));
}

}  // namespace
