/*
 * Exercises the window controller wrapper on a window that the fixture makes afresh for each test.
 * The tests follow the link between controller and window in both directions, the retains a
 * controller takes and gives back, and the difference between a null window, which the constructor
 * refuses, and a wrapper of nil, which it accepts. The last test sends a table of members in order
 * to one controller and then reads what they left on the window.
 */
#include "native/appkit/NSWindowController.h"

#include "native/appkit/NSDocument.h"
#include "native/appkit/NSWindow.h"
#include "native/foundation/NSString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSWindow;
using Cocoa::NSWindowController;

unsigned long retainCount(::id object) { return objc::send<unsigned long, "retainCount">(object); }

class NSWindowControllerTest : public testing::Test {
 protected:
  // The application object has to exist before the window is made.
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    window = std::make_shared<NSWindow>(Cocoa::NSRect{{40, 40}, {240, 160}}, 15,
                                        NSWindow::NSBackingStoreType::Buffered, true);
    // The fixture's wrapper owns the window. If closing also released it, the wrapper would be
    // left with a dead object, and the last test reads the window after Close.
    window->IsReleasedWhenClosed(false);
  }

  // Declared before the window, so it is destroyed after it: references autoreleased while the
  // window goes away still have a pool.
  objc::AutoreleasePool pool;
  std::shared_ptr<NSWindow> window;
};

TEST_F(NSWindowControllerTest, ControlsTheWindowItWasMadeFor) {
  NSWindowController controller(window);
  ASSERT_NE(controller.Id(), nullptr);
  EXPECT_EQ(controller.Window()->Operator_Compare(window.get()), 0);
  // The link must also hold from the window's side, so it names the same controller object.
  EXPECT_EQ(window->WindowController()->Operator_Compare(&controller), 0);
  EXPECT_TRUE(controller.IsWindowLoaded());
  EXPECT_THROW(NSWindowController(std::shared_ptr<NSWindow>()), NilObjectException);
}

TEST_F(NSWindowControllerTest, ThousandControllersLeaveTheWindowAsTheyFoundIt) {
  // Each controller retains its window: a controller left alive shows as a retain more.
  const unsigned long before = retainCount(window->Id());
  for (int i = 0; i < 1000; ++i) {
    // Declared before the controller, so each pass first drops the controller and then drains the
    // references it autoreleased. Without it, retains could pile up until the test ends and spoil
    // the final count.
    objc::AutoreleasePool perController;
    NSWindowController controller(window);
    ASSERT_EQ(retainCount(controller.Id()), 1U);
  }
  EXPECT_EQ(retainCount(window->Id()), before);
}

TEST_F(NSWindowControllerTest, AControllerWithoutAWindow) {
  // The wrapper exists but holds nil, which gives a controller without a window; a null pointer
  // would raise instead.
  NSWindowController controller(std::make_shared<NSWindow>(nullptr, false));
  ASSERT_NE(controller.Window(), nullptr);
  EXPECT_EQ(controller.Window()->Id(), nullptr);
  EXPECT_EQ(controller.Document()->Id(), nullptr);
  EXPECT_FALSE(controller.IsWindowLoaded());
  controller.ShowWindow();
  controller.Window(window);
  EXPECT_EQ(controller.Window()->Id(), window->Id());
  // The setters take null to clear, although the constructor refuses it.
  controller.Window(nullptr);
  controller.Document(nullptr);
  EXPECT_EQ(controller.Window()->Id(), nullptr);
}

TEST_F(NSWindowControllerTest, WindowTitleOfADocumentIsANewString) {
  NSWindowController controller(window);
  auto name = std::make_shared<Cocoa::NSString>("Feeds.opml");
  auto title = controller.WindowTitleForDocumentDisplayName(name);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->StringValue(), "Feeds.opml");
  // Same text but another object, so the caller's string is not handed back.
  EXPECT_NE(title->Id(), name->Id());
  EXPECT_THROW(controller.WindowTitleForDocumentDisplayName(nullptr), NilObjectException);
}

TEST_F(NSWindowControllerTest, EveryMemberOnARealController) {
  NSWindowController controller(window);
  using C = NSWindowController;
  // The order matters: ShowWindow comes before Close, so the window must be hidden at the end,
  // while the edited mark set earlier has to survive.
  const std::vector<std::pair<const char*, std::function<void(C&)>>> members = {
      {"Document", [](C& c) { c.Document(c.Document()); }},
      {"IsWindowLoaded", [](C& c) { c.IsWindowLoaded(); }},
      {"ShouldCascadeWindows", [](C& c) { c.ShouldCascadeWindows(!c.ShouldCascadeWindows()); }},
      {"ShouldCloseDocument", [](C& c) { c.ShouldCloseDocument(!c.ShouldCloseDocument()); }},
      {"WindowFrameAutosaveName", [](C& c) { c.WindowFrameAutosaveName(std::make_shared<Cocoa::NSString>("Feeds")); }},
      {"DocumentEdited", [](C& c) { c.DocumentEdited(true); }},
      {"SynchronizeWindowTitleWithDocumentName", [](C& c) { c.SynchronizeWindowTitleWithDocumentName(); }},
      {"ShowWindow", [](C& c) { c.ShowWindow(); }},
      {"Close", [](C& c) { c.Close(); }},
  };
  for (const auto& [name, send] : members) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(send(controller));
  }
  EXPECT_TRUE(window->IsDocumentEdited());
  EXPECT_EQ(controller.WindowFrameAutosaveName()->StringValue(), "Feeds");
  EXPECT_FALSE(window->IsVisible());
}

}  // namespace
