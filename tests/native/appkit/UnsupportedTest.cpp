/*
 * Holds two tables of AppKit messages against the GNUstep that runs the tests. For unsupported
 * messages it asks the Objective-C runtime whether the class lacks the selector, and it sets and
 * reads three wrapper members to see zero come back. For stubbed messages it reads the getter at
 * first, after a native set and after a set through the member, and compares each answer with the
 * table. The fixture creates the shared application before a test body runs.
 */
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/StubbedMessages.h"
#include "native/appkit/Unsupported.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/appkit/StatusMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class UnsupportedTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  // Constructed with the fixture, so it is in place when SetUp sends its first message.
  objc::AutoreleasePool pool;
};

// Once GNUstep answers one of them, its entry goes and the member sends it.
TEST_F(UnsupportedTest, GNUstepAnswersNoneOfTheListedMessages) {
  for (const auto& entry : Cocoa::kUnsupportedMessages) {
    SCOPED_TRACE(std::string(entry.className) + " " + std::string(entry.selector));
    EXPECT_FALSE(entry.reason.empty());
    Class listed = objc::lookUpClass(entry.className);
    // Ends the test at an unknown class name: class_respondsToSelector answers NO for a null
    // class, so the check below would pass with no class to ask.
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(class_respondsToSelector(listed, objc::selector(entry.selector)));
  }
}

TEST_F(UnsupportedTest, TheirMembersAnswerZeroAfterASetAndRaiseNothing) {
  auto menu = Cocoa::NSMenu::Make("File");
  auto item = appkit_test::item("Open");
  menu->Append(item);
  auto app = Cocoa::NSApplication::App();
  ::id view = objc::send<::id, "new">(objc::cls<"NSView">());
  // The values set are not zero, such as 120 for MinimumWidth, so a zero read back cannot be an
  // echo of the set.
  const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
      {"MinimumWidth", [&] { menu->MinimumWidth(120); return menu->MinimumWidth() == 0; }},
      {"View", [&] { item->View(view); return item->View() == nullptr; }},
      {"HelpMenu", [&] { app->HelpMenu(menu); return app->HelpMenu() == nullptr; }},
  };
  for (const auto& [name, setThenRead] : cases) {
    SCOPED_TRACE(name);
    // Stays false if the lambda throws, so a raise fails the next check too.
    bool zero = false;
    EXPECT_NO_THROW(zero = setThenRead());
    EXPECT_TRUE(zero);
  }
  objc::send<void, "release">(view);
}

// GNUstep answers each stubbed pair, so neither the unsupported table nor the guard catches them; a set
// changes nothing, natively or through the member, and the getter answers what the table says. Once
// one keeps what is set, its entry goes.
TEST_F(UnsupportedTest, StubbedMessagesAnswerTheirListedValueWhateverIsSet) {
  using Cocoa::NSWindow;
  NSWindow window(Cocoa::NSRect{{50, 60}, {320, 200}}, 15, NSWindow::NSBackingStoreType::Buffered, false);
  // Close would otherwise release the native window while the wrapper still refers to it.
  window.IsReleasedWhenClosed(false);
  struct Probe {
    std::function<std::string()> read;
    std::function<void()> sendNatively;
    std::function<void()> setThroughMember;
  };
  const std::map<std::string, Probe, std::less<>> probes = {
      {"showsResizeIndicator",
       {[&] { return std::to_string(static_cast<int>(window.ShowsResizeIndicator())); },
        [&] { objc::send<void, "setShowsResizeIndicator:">(window.Id(), static_cast<BOOL>(NO)); },
        [&] { window.ShowsResizeIndicator(false); }}},
  };
  for (const auto& entry : Cocoa::kStubbedMessages) {
    SCOPED_TRACE(std::string(entry.className) + " " + std::string(entry.setter));
    EXPECT_FALSE(entry.reason.empty());
    Class listed = objc::lookUpClass(entry.className);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(class_respondsToSelector(listed, objc::selector(entry.setter)));
    EXPECT_TRUE(class_respondsToSelector(listed, objc::selector(entry.getter)));
    EXPECT_FALSE(std::ranges::any_of(Cocoa::kUnsupportedMessages, [&](const Cocoa::UnsupportedMessage& unsupported) {
      return unsupported.className == entry.className &&
             (unsupported.selector == entry.setter || unsupported.selector == entry.getter);
    }));
    // Probes are keyed by getter, so a new entry in the stubbed table needs a probe above, or the
    // test stops here.
    const auto probe = probes.find(entry.getter);
    ASSERT_NE(probe, probes.end());
    EXPECT_EQ(probe->second.read(), entry.answer);
    probe->second.sendNatively();
    EXPECT_EQ(probe->second.read(), entry.answer);
    EXPECT_NO_THROW(probe->second.setThroughMember());
    EXPECT_EQ(probe->second.read(), entry.answer);
  }
  window.Close();
}

}  // namespace
