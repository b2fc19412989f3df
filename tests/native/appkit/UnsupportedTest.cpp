#include "native/appkit/NSApplication.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/Unsupported.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/appkit/StatusMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class UnsupportedTest : public testing::Test {
 protected:
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  objc::AutoreleasePool pool;
};

// Once GNUstep answers one of them, its entry goes and the member sends it.
TEST_F(UnsupportedTest, GNUstepAnswersNoneOfTheListedMessages) {
  for (const auto& entry : Cocoa::kUnsupportedMessages) {
    SCOPED_TRACE(std::string(entry.className) + " " + std::string(entry.selector));
    EXPECT_FALSE(entry.reason.empty());
    Class listed = objc::lookUpClass(entry.className);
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
  const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
      {"MinimumWidth", [&] { menu->MinimumWidth(120); return menu->MinimumWidth() == 0; }},
      {"View", [&] { item->View(view); return item->View() == nullptr; }},
      {"HelpMenu", [&] { app->HelpMenu(menu); return app->HelpMenu() == nullptr; }},
  };
  for (const auto& [name, setThenRead] : cases) {
    SCOPED_TRACE(name);
    bool zero = false;
    EXPECT_NO_THROW(zero = setThenRead());
    EXPECT_TRUE(zero);
  }
  objc::send<void, "release">(view);
}

}  // namespace
