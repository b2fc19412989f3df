#include "common/ToolbarExtensions.h"

#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSToolbarItem.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/objc/Strings.h"
#include "tests/support/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CocoaToolbar::NSToolbar;
using CocoaToolbar::NSToolbarItem;

class ToolbarExtensionsTest : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::usePrivateDisplay();
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    toolbar = std::make_shared<NSToolbar>("ExtensionsToolbar", [this](const std::string& identifier, const auto&) {
      calls.push_back(identifier);
    });
  }

  // The item the toolbar would hand the platform for that identifier.
  NSToolbarItem registered(const std::string& identifier) const {
    ::id item = objc::send<::id, "toolbar:itemForItemIdentifier:willBeInsertedIntoToolbar:">(
        toolbar->DelegateObject(), toolbar->Id(), objc::string(identifier), BOOL{1});
    return NSToolbarItem(item, false);
  }

  std::shared_ptr<PushButton> button(const std::string& name, double width, double height) const {
    auto made = std::make_shared<PushButton>("Go");
    made->Name = name;
    objc::send<void, "setFrame:">(made->Handle(), appkit::Rect{{0, 0}, {width, height}});
    return made;
  }

  std::shared_ptr<NSToolbar> toolbar;
  std::vector<std::string> calls;
};

TEST_F(ToolbarExtensionsTest, ControlsAreHostedWithTheirLabelsAndSizes) {
  struct Case {
    std::string palette, tip, wantPalette, wantTip;
  };
  const std::vector<Case> cases = {{"", "", "Refresh", "Refresh"},
                                   {"Palette", "", "Palette", "Palette"},
                                   {"", "Tip", "Refresh", "Tip"},
                                   {"Palette", "Tip", "Palette", "Tip"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.palette + "/" + c.tip);
    const std::string name = "btnRefresh" + std::to_string(n++);
    ToolbarExtensions::AddControl(toolbar, button(name, 31.5, 22.7), "Refresh", c.palette, c.tip);
    NSToolbarItem item = registered(name);
    ASSERT_NE(item.Id(), nullptr);
    EXPECT_EQ(item.ItemLabel(), "Refresh");
    EXPECT_EQ(item.PaletteLabel(), c.wantPalette);
    EXPECT_EQ(item.ToolTip(), c.wantTip);
    // Truncated sizes, the minimum 8 points taller than the maximum.
    EXPECT_EQ(item.MaxSize().width, 31);
    EXPECT_EQ(item.MaxSize().height, 22);
    EXPECT_EQ(item.MinSize().width, 31);
    EXPECT_EQ(item.MinSize().height, 30);
  }
  EXPECT_THROW(ToolbarExtensions::AddControl(nullptr, button("x", 10, 10), "x", "", ""), NilObjectException);
  EXPECT_THROW(ToolbarExtensions::AddControl(toolbar, nullptr, "x", "", ""), NilObjectException);
}

TEST_F(ToolbarExtensionsTest, ButtonsTakeTheToolbarsHandlerAndOnlyAToolTipWithText) {
  struct Case {
    std::string identifier, palette, tip, wantPalette, wantTip;
    bool isTemplate;
  };
  const std::vector<Case> cases = {{"PrefsGeneral", "", "   ", "General", "", false},
                                   {"PrefsAdvanced", "Expert", " Advanced settings ", "Expert", " Advanced settings ",
                                    true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    auto image = std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{16, 16});
    ToolbarExtensions::AddButton(toolbar, c.identifier, image, c.identifier.substr(5), c.palette, c.tip, c.isTemplate);
    NSToolbarItem item = registered(c.identifier);
    ASSERT_NE(item.Id(), nullptr);
    EXPECT_EQ(item.Image()->Id(), image->Id());
    EXPECT_EQ(item.ItemLabel(), c.identifier.substr(5));
    EXPECT_EQ(item.PaletteLabel(), c.wantPalette);
    EXPECT_EQ(item.ToolTip(), c.wantTip);
    objc::send<void, "action:">(item.Target(), item.Id());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), c.identifier);
  }
  auto image = std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{16, 16});
  EXPECT_THROW(ToolbarExtensions::AddButton(nullptr, "x", image, "x", "", "", false), NilObjectException);
  EXPECT_THROW(ToolbarExtensions::AddButton(toolbar, "x", nullptr, "x", "", "", false), NilObjectException);
}

}  // namespace
