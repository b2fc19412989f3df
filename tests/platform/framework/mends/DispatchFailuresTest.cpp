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
#include <cstdio>
#include <memory>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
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

}  // namespace
