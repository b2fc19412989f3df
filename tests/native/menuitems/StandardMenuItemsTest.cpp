/*
 * Checks the titles, actions and enabled state of ready-made menu items. The title test writes a
 * strings file into a temporary bundle and looks each title up with and without a language. The
 * other tests append an item to a stage's edit menu, call RunEnableMenu and then read what it did
 * to the item. A responder set as the stage's delegate stands in for a window and records the
 * actions that reach it.
 */
#include "native/menuitems/CocoaMenuItemShowToolbar.h"
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "tests/native/menuitems/FakeResponder.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// One expected title: the key it has in the strings file, the text wanted when no language is
// named, and the static function that takes a language and returns the title.
struct Title {
  const char* key;
  const char* english;
  std::function<std::string(const std::string&)> lookUp;
};

TEST(StandardMenuItems, TitlesAreLookedUpUnderTheirKeysWithTheEnglishDefault) {
  const std::vector<Title> titles = {
      {"MenuItemFileMenu.LocalizedText", "File", &MenuItemFileMenu::LocalizedText},
      {"CocoaMenuItemClose.LocalIzedText", "Close", &CocoaMenuItemClose::LocalIzedText},
      {"CocoaMenuItemPrint.LocalizedText", "Print\xE2\x80\xA6", &CocoaMenuItemPrint::LocalizedText},
      {"CocoaMenuItemPageSetup.LocalizedText", "Page Setup\xE2\x80\xA6", &CocoaMenuItemPageSetup::LocalizedText},
      {"MenuItemHelpMenu.LocalizedText", "Help", &MenuItemHelpMenu::LocalizedText},
      {"MenuItemViewMenu.LocalizedText", "View", &MenuItemViewMenu::LocalizedText},
      {"CocoaMenuItemShowToolbar.LocalizedTextShow", "Show Toolbar", &CocoaMenuItemShowToolbar::LocalizedTextShow},
      {"CocoaMenuItemShowToolbar.LocalizedTextHide", "Hide Toolbar", &CocoaMenuItemShowToolbar::LocalizedTextHide},
      {"CocoaMenuItemCustomizeToolbar.LocalizedText", "Customize Toolbar\xE2\x80\xA6",
       &CocoaMenuItemCustomizeToolbar::LocalizedText},
      {"CocoaMenuItemToggleFullscreen.LocalizedTextEnterFullscreen", "Enter Full Screen",
       &CocoaMenuItemToggleFullscreen::LocalizedTextEnterFullscreen},
      {"CocoaMenuItemToggleFullscreen.LocalizedTextExitFullscreen", "Exit Full Screen",
       &CocoaMenuItemToggleFullscreen::LocalizedTextExitFullscreen},
      {"MenuItemWindowMenu.LocalizedText", "Window", &MenuItemWindowMenu::LocalizedText},
      {"MenuItemMinimize.LocalizedText", "Minimize", &MenuItemMinimize::LocalizedText},
      {"MenuItemZoom.LocalizedText", "Zoom", &MenuItemZoom::LocalizedText},
      {"MenuItemBringAllToFront.LocalizedText", "Bring All To Front", &MenuItemBringAllToFront::LocalizedText},
  };
  auto bundle = testing_support::Sandbox::current().makeFolder("Standard.app");
  System::SetBundleFolder(bundle);
  std::filesystem::create_directories(bundle / "Resources/qq.lproj");
  std::ofstream strings(bundle / "Resources/qq.lproj/Localizable.strings");
  // Each value repeats its own key, as in "MenuItemZoom.LocalizedText" = "key
  // MenuItemZoom.LocalizedText". A lookup under a wrong key, or one that falls back to English,
  // therefore can't match by chance.
  for (const auto& t : titles) strings << '"' << t.key << "\" = \"key " << t.key << "\";\n";
  // Closing flushes the entries to disk; the lookups below read the file while this stream is
  // still in scope.
  strings.close();
  for (const auto& t : titles) {
    EXPECT_EQ(t.lookUp(""), t.english);
    EXPECT_EQ(t.lookUp("qq"), std::string("key ") + t.key);
  }
  // The bundle folder is set for the whole process, so it is cleared here to keep this one from
  // staying in force for later tests.
  System::SetBundleFolder({});
}

TEST(StandardMenuItems, FileAndWindowItemsSendTheWindowsActions) {
  // An item with the selector it must send. applicationAnswers marks the selectors that NSApp
  // handles itself, which the recording delegate would therefore not see.
  struct Case {
    std::shared_ptr<MenuItem> item;
    const char* action;
    bool applicationAnswers = false;  // NSApp precedes the delegate in the chain
  };
  const Case cases[] = {
      {std::make_shared<CocoaMenuItemClose>(), "performClose:"},
      {std::make_shared<CocoaMenuItemPrint>(), "print:"},
      {std::make_shared<CocoaMenuItemPageSetup>(), "runPageLayout:", true},
      {std::make_shared<CocoaMenuItemCustomizeToolbar>(), "runToolbarCustomizationPalette:"},
      {std::make_shared<MenuItemMinimize>(), "performMiniaturize:"},
      {std::make_shared<MenuItemZoom>(), "performZoom:"},
      {std::make_shared<MenuItemBringAllToFront>(), "arrangeInFront:", true},
  };
  // The one delegate answers every selector in the table, so each item finds a target and can
  // become enabled.
  std::vector<std::string> actions;
  for (const auto& c : cases) actions.push_back(c.action);
  menu_testing::Stage stage;
  stage.delegate(menu_testing::makeResponder(actions, {}, {}));
  int n = 0;
  for (const auto& c : cases) {
    c.item->Text("Item " + std::to_string(++n));
    stage.edit().Append(c.item);
    // The record is shared by all rounds. Left uncleared, the second round would hold
    // performClose: as well as print: and fail the exact comparison below.
    menu_testing::answers().sent.clear();
    c.item->RunEnableMenu();
    EXPECT_EQ(menu_testing::actionOf(c.item->Handle()), c.action);
    EXPECT_TRUE(c.item->Enabled());
    // For runPageLayout: and arrangeInFront: the check ends with the selector and the enabled
    // state, since firing them would go to NSApp and leave nothing in the record.
    if (c.applicationAnswers) continue;
    EXPECT_TRUE(c.item->Event_Action());
    EXPECT_EQ(menu_testing::answers().sent, (std::vector<menu_testing::Sent>{{c.action, 0}}));
  }
}

// The full-screen item follows the front window; GNUstep allows no window full screen.
TEST(StandardMenuItems, FullScreenItemIsHiddenWithoutAnAllowingFrontWindow) {
  menu_testing::Stage stage;
  auto item = std::make_shared<CocoaMenuItemToggleFullscreen>();
  item->Text("Enter Full Screen");
  stage.edit().Append(item);
  item->RunEnableMenu();
  EXPECT_FALSE(item->Visible());
  EXPECT_FALSE(item->Enabled());
  // Hiding the item leaves its title as it was set above.
  EXPECT_EQ(item->Text(), "Enter Full Screen");
}

// A responder other than a window may answer toggleToolbarShown: without answering "toolbar".
TEST(StandardMenuItems, ToolbarItemReadsShowForAnyTargetWithoutAVisibleToolbar) {
  // Without a responder the item is disabled, with one it is enabled, and the title reads the same
  // in both rounds. The stage is built inside the loop so that neither round inherits the other's
  // delegate.
  for (bool responder : {false, true}) {
    menu_testing::Stage stage;
    if (responder) stage.delegate(menu_testing::makeResponder({"toggleToolbarShown:"}, {}, {}));
    auto item = std::make_shared<CocoaMenuItemShowToolbar>();
    // Starting from the opposite title proves that RunEnableMenu rewrote it.
    item->Text("Hide Toolbar");
    stage.edit().Append(item);
    item->RunEnableMenu();
    EXPECT_EQ(item->Enabled(), responder);
    EXPECT_EQ(item->Text(), "Show Toolbar");
  }
}

}  // namespace
