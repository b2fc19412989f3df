// The menu bar's tree, its lookups, the Debug item's visibility and the bar on screen.
#include "ui/menus/MainMenubar.h"

#include "app/App.h"
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/ApplicationMenuItem.h"
#include "platform/framework/gui/QuitMenuItem.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/support/HttpServer.h"
#include "tests/ui/DesktopTest.h"
#include "ui/menus/HelpMenuItemDebug.h"
#include "ui/menus/MenuItemAbout.h"
#include "ui/menus/MenubarRow.h"

#include "platform/framework/runtime/Exceptions.h"
#include "tests/ui/menus/HeldAltKey.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The shared bar is built once per process, by whichever test asks first, and a GNUstep menu takes
// the interface style in force when it is made: as in the program, the application object registers
// the program's style before the bar is built (else the bar's menu floats as a panel of its own).
class MainMenubarTest : public ui_testing::DesktopTest {
 protected:
  // The object lives only for this statement. Tests that need an application make their own
  // afterwards, and the first check of the HelpDebug test relies on none being left.
  void SetUp() override { Application registering; }
};

// One item as the hand-written list expects it. The position is needed beside the name because
// separators of one menu share the name "MenuSeparator".
struct Expected {
  const char* path;  // head names from the bar, then the item's name
  int position;      // among its menu's items
  const char* caption;
  const char* shortcut;
  bool autoEnable;
  int index;
};

// Lists the direct children only; submenus are not entered.
std::vector<std::string> names(const MenuItem& menu) {
  std::vector<std::string> result;
  for (int i = 0; i < menu.Count(); ++i) result.push_back(menu.Item(i)->Name);
  return result;
}

// Reads the captions from the AppKit menu itself, so it shows what the user sees: items the
// framework hides are missing here though they still count in the MenuItem tree.
std::vector<std::string> nativeTitles(id menu) {
  std::vector<std::string> titles;
  for (long i = 0, n = objc::send<long, "numberOfItems">(menu); i < n; ++i) {
    id item = objc::send<id, "itemAtIndex:">(menu, i);
    titles.push_back(objc::send<BOOL, "isSeparatorItem">(item) ? "-" : objc::text(objc::send<id, "title">(item)));
  }
  return titles;
}

TEST_F(MainMenubarTest, FiveMenusOfTheirSizesInOrderBuiltOnce) {
  auto bar = MainMenubar::Shared();
  // Compares the pointers, so a second bar with equal contents would fail.
  EXPECT_EQ(MainMenubar::Shared(), bar);
  EXPECT_EQ(names(*bar), (std::vector<std::string>{"FileMenu", "EditMenu", "ViewMenu", "WindowMenu", "HelpMenu"}));
  std::vector<int> sizes;
  for (int i = 0; i < bar->Count(); ++i) sizes.push_back(bar->Item(i)->Count());
  EXPECT_EQ(sizes, (std::vector<int>{6, 19, 4, 5, 10}));
  auto edit = bar->Child("EditMenu");
  // Counts the Edit menu itself, its 19 items and the items of their submenus: 1 + 19 + 28 = 48.
  // Only one level of submenus is added, so a deeper one would not be counted.
  int entries = 1 + edit->Count();
  for (int i = 0; i < edit->Count(); ++i) entries += edit->Item(i)->Count();
  EXPECT_EQ(entries, 48);
  EXPECT_EQ(bar->Child("NoSuchMenu"), nullptr);
  EXPECT_EQ(bar->Child("FileClose"), nullptr) << "Child looks at direct children only";
}

// Every row of the table against the item built for it, in the same depth-first order.
TEST_F(MainMenubarTest, EveryItemCarriesItsRowsNameClassCaptionShortcutAndFlags) {
  auto bar = MainMenubar::Shared();
  std::vector<std::shared_ptr<MenuItem>> built;
  // Each item is stored before its own children, so a head such as "FileMenu" comes right before
  // "FileClose". The rows must be listed in that same order for the comparison by position to
  // hold. The std::function is there so that the lambda can call itself.
  std::function<void(const MenuItem&)> walk = [&](const MenuItem& menu) {
    for (int i = 0; i < menu.Count(); ++i) {
      built.push_back(menu.Item(i));
      walk(*menu.Item(i));
    }
  };
  walk(*bar);
  std::vector<MenubarRow> rows;
  for (auto menu : {FileMenuRows(), EditMenuRows(), ViewMenuRows(), WindowMenuRows(), HelpMenuRows()})
    rows.insert(rows.end(), menu.begin(), menu.end());
  // The loop below indexes both lists with the same number, so a difference in length has to end
  // the test here.
  ASSERT_EQ(built.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MenubarRow& row = rows[i];
    const MenuItem& item = *built[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(item.Name, row.name);
    // Makes a second item from the row just to compare classes. As typeid is applied to the
    // objects and not the pointers, it gives their actual derived types.
    auto fresh = row.make();
    EXPECT_EQ(typeid(item), typeid(*fresh));
    // A row without a caption function is a separator, whose text is "-"; a row without a shortcut
    // must give an empty one.
    EXPECT_EQ(item.Text(), row.caption != nullptr ? row.caption() : "-");
    EXPECT_EQ(item.KeyboardShortcut(), row.shortcut != nullptr ? row.shortcut : "");
    EXPECT_EQ(item.AutoEnable, row.autoEnable);
    EXPECT_EQ(item.Index, row.index);
    // The full-screen item shows only while the front window allows full screen.
    if (!dynamic_cast<const CocoaMenuItemToggleFullscreen*>(&item)) {
      EXPECT_EQ(item.Visible(), row.visible);
    }
    // Items directly in the bar have no parent name in the table. Otherwise the row gives a path
    // of which the last part is compared: "EditMenu/EditFind" becomes "EditFind". Without a slash
    // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole string.
    std::string parent = item.Parent() == bar.get() ? "" : item.Parent()->Name;
    std::string expectedParent = row.parent;
    EXPECT_EQ(parent, expectedParent.substr(expectedParent.rfind('/') + 1));
  }
}

// The items as the program's users know them, independent of the table.
TEST_F(MainMenubarTest, ItemsHaveTheirCaptionsShortcutsEnablingAndIndexes) {
  auto bar = MainMenubar::Shared();
  // Written out by hand, so a wrong entry in the table is caught here even though the test above,
  // which takes its expectations from the table, would pass.
  const Expected cases[] = {
      {"FileMenu/FileClose", 0, "Close", "Cmd+W", false, -1},
      {"FileMenu/MenuSeparator", 1, "-", "", true, 0},
      {"FileMenu/CocoaFilePageSetup", 2, "Page Setup\u2026", "Cmd+Shift+P", false, -1},
      {"FileMenu/CocoaFilePrint", 3, "Print\u2026", "Cmd+P", true, -1},
      {"FileMenu/FileQuit", 5, "Quit", "Cmd+Q", true, -1},
      {"EditMenu/EditClear", 7, "Delete", "", true, -1},
      {"EditMenu/MenuSeparator", 13, "-", "", true, 4},
      {"EditMenu/EditSpellingandGrammar/MenuSeparator", 2, "-", "", true, 5},
      {"EditMenu/EditSubstitutions/MenuSeparator", 1, "-", "", true, 6},
      {"EditMenu/EditFind/UntitledItem4", 5, "Select Line\u2026", "Cmd+L", false, -1},
      {"ViewMenu/ViewToggleToolbar", 0, "Show Toolbar", "", false, -1},
      {"ViewMenu/ViewCustomizeToolbar", 1, "Customize Toolbar\u2026", "", false, -1},
      {"ViewMenu/MenuSeparator", 2, "-", "", true, 16},
      {"ViewMenu/ViewToggleFullscreen", 3, "Enter Full Screen", "Cmd+Control+F", true, -1},
      {"WindowMenu/WindowMinimize", 0, "Minimize", "Cmd+M", false, -1},
      {"WindowMenu/AppWindowMenuTitleZoom", 1, "Zoom", "", false, -1},
      {"WindowMenu/MenuSeparator", 2, "-", "", true, 19},
      {"WindowMenu/AppWindowMenuTitleBringAllToFront", 3, "Bring All To Front", "", false, -1},
      {"WindowMenu/MenuSeparator", 4, "-", "", true, 20},
      {"HelpMenu/ApplicationAbout", 0, "About", "", true, -1},
      {"HelpMenu/ApplicationPreferences", 2, "Preferences", "", true, -1},
      {"HelpMenu/ApplicationDonate", 5, "Donate...", "", true, 0},
      {"HelpMenu/HelpSendFeedback", 6, "Send Feedback...", "", true, -1},
      {"HelpMenu/HelpVisitWebsite", 7, "Visit Website", "", true, 0},
      {"HelpMenu/UntitledSeparator", 8, "-", "", true, -1},
      {"HelpMenu/HelpDebug", 9, "Debug", "", true, -1},
  };
  for (const Expected& c : cases) {
    std::string path = c.path;
    SCOPED_TRACE(path);
    std::shared_ptr<MenuItem> menu = bar;
    std::size_t slash;
    // Goes down one menu for each name before a slash and leaves the item's own name in path.
    // "EditMenu/EditFind/UntitledItem4" goes through EditMenu and EditFind and ends with
    // "UntitledItem4". Each menu is asserted before the next step uses it.
    while ((slash = path.find('/')) != std::string::npos) {
      menu = menu->Child(path.substr(0, slash));
      ASSERT_TRUE(menu);
      path = path.substr(slash + 1);
    }
    // Taken by position and then checked by name, because a lookup by name could not tell two
    // separators of the same menu apart.
    auto item = menu->Item(c.position);
    EXPECT_EQ(item->Name, path);
    EXPECT_EQ(item->Text(), c.caption);
    EXPECT_EQ(item->KeyboardShortcut(), c.shortcut);
    EXPECT_EQ(item->AutoEnable, c.autoEnable);
    EXPECT_EQ(item->Index, c.index);
  }
  auto help = bar->Child("HelpMenu");
  // The separators at 1 and 3 are of the class ApplicationMenuItem, like the About item, while the
  // one at 8, before the Debug item, is not. The dynamic_casts pin that difference, which name and
  // caption do not show.
  for (int separator : {1, 3}) {
    EXPECT_NE(dynamic_cast<ApplicationMenuItem*>(help->Item(separator).get()), nullptr);
    EXPECT_EQ(help->Item(separator)->Name, "MenuSeparator");
    EXPECT_EQ(help->Item(separator)->Index, -1);
  }
  EXPECT_EQ(dynamic_cast<ApplicationMenuItem*>(help->Item(8).get()), nullptr);
  EXPECT_NE(dynamic_cast<QuitMenuItem*>(bar->Child("FileMenu")->Item(5).get()), nullptr);
  EXPECT_NE(dynamic_cast<ApplicationMenuItem*>(help->Item(0).get()), nullptr);
  auto window = bar->Child("WindowMenu");
  // The Window menu ends in a separator.
  EXPECT_TRUE(window->Item(window->Count() - 1)->IsSeparator());
}

TEST_F(MainMenubarTest, TheNativeMenusShowEveryItemButTheHiddenDebugItem) {
  auto bar = MainMenubar::Shared();
  // This and the two checks below read the native menus. Help has ten items in the tree but eight
  // here, since the Debug item at 9 and the separator at 8 are both hidden.
  EXPECT_EQ(nativeTitles(bar->SubmenuHandle()), (std::vector<std::string>{"File", "Edit", "View", "Window", "Help"}));
  EXPECT_EQ(nativeTitles(bar->Child("FileMenu")->SubmenuHandle()),
            (std::vector<std::string>{"Close", "-", "Page Setup\u2026", "Print\u2026", "-", "Quit"}));
  // The separator before the hidden Debug item leaves with it.
  EXPECT_EQ(nativeTitles(bar->Child("HelpMenu")->SubmenuHandle()),
            (std::vector<std::string>{"About", "-", "Preferences", "-", "Check for Updates", "Donate...",
                                      "Send Feedback...", "Visit Website"}));
  id close = bar->Child("FileMenu")->Item(0)->Handle();
  // The shortcut "Cmd+W" becomes a lower-case key and a mask with the Command key alone.
  EXPECT_EQ(objc::text(objc::send<id, "keyEquivalent">(close)), "w");
  EXPECT_EQ((objc::send<unsigned long, "keyEquivalentModifierMask">(close)), appkit::kCommandKeyMask);
  id complete = bar->Child("EditMenu")->Child("EditComplete")->Handle();
  // The Escape character, so Escape is the key of this item.
  EXPECT_EQ(objc::text(objc::send<id, "keyEquivalent">(complete)), "\x1b");
}

TEST_F(MainMenubarTest, AFailedBuildStopsAtTheFailingMenuAndLeavesNoInstance) {
  // Makes the step for the third menu throw. The test runs Constructor on an object of its own and
  // does not go through Shared, so the bar used by the other tests is left as it is.
  struct Failing : MainMenubar {
    void Untitled2() override { throw NilObjectException("no View menu"); }
  };
  auto failing = std::make_shared<Failing>();
  EXPECT_THROW(failing->Constructor(), NilObjectException);
  // The exception reaches the caller, and the two menus added before it stay in the object:
  // nothing is rolled back.
  EXPECT_EQ(names(*failing), (std::vector<std::string>{"FileMenu", "EditMenu"}));
}

// The checks go from less to more: no application, no menu bar, a bar with the right name on the
// wrong class, and then the real bar. The first must run before the application object is made.
TEST_F(MainMenubarTest, HelpDebugFindsTheTypedItemOfTheApplicationsMenuBarOrNothing) {
  EXPECT_EQ(HelpDebug(), nullptr) << "no application";
  Application app;
  EXPECT_EQ(HelpDebug(), nullptr) << "no menu bar";
  auto other = std::make_shared<MenuItem>();
  // A plain MenuItem that carries the name of the Debug item. The lookup has to check the class as
  // well as the name, or it would hand back this one as the typed item.
  auto stray = std::make_shared<MenuItem>("Debug");
  stray->Name = "HelpDebug";
  other->Append(stray);
  app.MenuBar(other);
  EXPECT_EQ(HelpDebug(), nullptr) << "an item of that name but not of its class";
  app.MenuBar(MainMenubar::Shared());
  auto debug = HelpDebug();
  ASSERT_NE(debug, nullptr);
  EXPECT_EQ(debug, MainMenubar::Shared()->Child("HelpMenu")->Item(9));
}

TEST_F(MainMenubarTest, TheDebugItemShowsInARefreshWhileAltIsHeldOnly) {
  App app;
  auto bar = MainMenubar::Shared();
  app.MenuBar(bar);
  auto help = bar->Child("HelpMenu");
  // Debug shows after its separator; without it the menu ends with Visit Website.
  auto shown = [&] {
    const auto titles = nativeTitles(help->SubmenuHandle());
    const std::vector<std::string> end(titles.end() - 2, titles.end());
    EXPECT_EQ(end, (end.back() == "Debug" ? std::vector<std::string>{"-", "Debug"}
                                          : std::vector<std::string>{"Send Feedback...", "Visit Website"}));
    return end.back() == "Debug";
  };
  ASSERT_FALSE(HelpDebug()->Visible());
  // Starting from hidden, the sequence shows the item, keeps it, hides it, shows it again, hides
  // it and keeps it hidden. Every change and every repeat of the state is met, so an item that
  // merely toggles at each refresh would fail at the second step.
  const bool altHeld[] = {true, true, false, true, false, false};
  for (bool held : altHeld) {
    SCOPED_TRACE(held ? "Alt held" : "Alt up");
    if (held) {
      // The key goes up at the closing brace, after the refresh and before the checks. The item
      // must therefore keep the state of the last refresh and not follow the key by itself.
      HeldAltKey alt;
      app.UpdateMenus(*help);
    } else {
      app.UpdateMenus(*help);
    }
    EXPECT_EQ(HelpDebug()->Visible(), held);
    EXPECT_EQ(shown(), held);
    EXPECT_TRUE(HelpDebug()->Enabled());
  }
}

// A titled framework window shown and key under the application's menu bar.
std::shared_ptr<Window> keyWindow(const std::string& title) {
  auto window = std::make_shared<Window>();
  window->Title(title);
  window->Left(80);
  window->Top(80);
  window->Show();
  // The window does not become key within Show but only as events are handled, so the loop is
  // pumped until it is. Callers rely on this, since menu enabling and shortcuts depend on the key
  // window.
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0; }));
  return window;
}

TEST_F(MainMenubarTest, WithAWindowKeyTheMenusEnableAndCommandWClosesIt) {
  gui_testing::FollowingWindows following;
  Application app;
  auto bar = MainMenubar::Shared();
  app.MenuBar(bar);
  auto back = keyWindow("Back");
  // Shown last, so it is the key window and the one that the shortcut has to close.
  auto front = keyWindow("Front");
  auto file = bar->Child("FileMenu");
  // Enabling is worked out during this refresh, so it has to come after the windows are up and
  // before the checks.
  app.UpdateMenus(*bar);
  EXPECT_EQ(nativeTitles(objc::send<id, "mainMenu">(app.Handle())),
            (std::vector<std::string>{"File", "Edit", "View", "Window", "Help"}));
  EXPECT_TRUE(file->Child("FileClose")->Enabled()) << "the key window answers performClose:";
  EXPECT_TRUE(file->Child("FileQuit")->Enabled());
  EXPECT_FALSE(bar->Child("ViewMenu")->Child("ViewCustomizeToolbar")->Enabled()) << "the window has no toolbar";
  EXPECT_FALSE(bar->Child("EditMenu")->Child("EditFind")->Child("UntitledItem4")->Enabled());
  EXPECT_TRUE(bar->Child("HelpMenu")->Child("ApplicationAbout")->Enabled());

  // Sent to the application and not to the window, so that the key can reach the main menu as a
  // shortcut. The close is then awaited by pumping, and the other window must stay open.
  objc::send<void, "sendEvent:">(app.Handle(), gui_testing::keyEvent(front->Handle(), "w", appkit::kKeyDown,
                                                                     appkit::kCommandKeyMask));
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return !front->IsOpen(); }));
  EXPECT_TRUE(back->IsOpen());
  // The window that holds the menu when it stands as a panel of its own. It must stay out of sight
  // both while the bar sits inside a window and after the last window has closed.
  id menuPanel = objc::send<id, "window">(bar->SubmenuHandle());
  EXPECT_NE(gui_testing::menuBarIn(back->Handle()), nullptr) << "the main menu shows inside the window";
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(menuPanel))) << "and nowhere else";
  back->Close();
  // Gives the effects of closing a chance to happen, since a panel that appeared only after the
  // next events would otherwise be missed.
  gui_testing::pump();
  EXPECT_FALSE((objc::send<BOOL, "isVisible">(menuPanel))) << "no stray menu panel without a window";
}

// A large window at the top left, key and placed by the window manager, under the application's
// menu bar.
std::shared_ptr<Window> windowUnderTheMenus(Application& app) {
  auto bar = MainMenubar::Shared();
  app.MenuBar(bar);
  auto window = std::make_shared<Window>();
  window->Title("Under the menus");
  window->Left(0);
  window->Top(0);
  window->Width(900);
  window->Height(700);
  window->Show();
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(window->Handle()) != 0; }));
  // The tests click at screen coordinates, so the window's real place on the server has to be
  // settled before any are worked out.
  EXPECT_TRUE(gui_testing::placeOnServer(window->Handle()));
  app.UpdateMenus(*bar);
  return window;
}

// A person clicks each head of the menu bar inside the window in turn: its submenu shows above the
// window, and a second click puts it away. The bar holds the program's own menus only.
TEST_F(MainMenubarTest, ARealClickOnEachHeadShowsItsSubmenuAboveTheWindows) {
  gui_testing::FollowingWindows following;
  Application app;
  auto bar = MainMenubar::Shared();
  auto window = windowUnderTheMenus(app);
  ASSERT_NE(gui_testing::menuBarIn(window->Handle()), nullptr);
  EXPECT_EQ(nativeTitles(objc::send<id, "menu">(gui_testing::menuBarIn(window->Handle()))),
            (std::vector<std::string>{"File", "Edit", "View", "Window", "Help"}));
  for (long head = 0; head < bar->Count(); ++head) {
    SCOPED_TRACE(bar->Item(static_cast<int>(head))->Name);
    id submenu = objc::send<id, "window">(bar->Item(static_cast<int>(head))->SubmenuHandle());
    // The heads are found by their position in the bar, which is the same as in the MenuItem tree
    // because no head is hidden.
    const auto [x, y] = gui_testing::menuItemOnScreen(gui_testing::menuBarIn(window->Handle()), head);
    // The bar tracks its menus from the first click until the next.
    bool shown = false;
    // The second click is arranged before the first is made, because the bar keeps tracking from
    // the first click on. It is sent once the submenu shows on top, and the flag records that this
    // happened.
    gui_testing::onceItHolds([&] { return gui_testing::showsOnTop(submenu); }, [&] { gui_testing::serverClick(x, y); },
                             &shown);
    gui_testing::serverClick(x, y);
    // The flag is part of the condition because a submenu that never appeared is not visible
    // either and would pass.
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return shown && objc::send<BOOL, "isVisible">(submenu) == 0; }));
  }
  window->Close();
}

// Help > Check for Updates, chosen with real clicks on the window's menu bar, against an update server
// that fails: the box telling so closes on the window manager's close (Alt+F4, keys sent either way)
// as on its Later button.
class FailedCheckFromTheMenuBar : public MainMenubarTest, public testing::WithParamInterface<gui_testing::Speed> {};

TEST_P(FailedCheckFromTheMenuBar, TheErrorBoxClosesOnAltF4) {
  testing_support::HttpServer server(R"({"/broken": {"status": 500, "body": "down"}})");
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
  // The address is set before the updater is initialized, so that the check goes to the test's own
  // server, which answers with status 500.
  AppSettings::Prefs().Value("UpdateURL") = server.url("/broken");
  AppSettings::InitializeTide();
  gui_testing::FollowingWindows following;
  Application app;
  auto bar = MainMenubar::Shared();
  auto window = windowUnderTheMenus(app);
  id menuBar = gui_testing::menuBarIn(window->Handle());
  ASSERT_NE(menuBar, nullptr);
  auto help = bar->Child("HelpMenu");
  id submenu = help->SubmenuHandle();
  // The index is looked up in the native menu, since hidden items are absent there and a position
  // in the MenuItem tree need not match. A caption that is not found gives -1, which the assertion
  // below catches.
  const long item = objc::send<long, "indexOfItemWithTitle:">(
      submenu, objc::string(help->Child("ApplicationCheckForUpdates")->Text()));
  ASSERT_GE(item, 0);
  // The head is found by the submenu it opens, again as an index in the native bar.
  const auto [headX, headY] = gui_testing::menuItemOnScreen(menuBar, objc::send<long, "indexOfItemWithSubmenu:">(
                                                                          objc::send<id, "menu">(menuBar), submenu));
  const gui_testing::Speed speed = GetParam();
  bool shown = false, closed = false;
  // The item's place is reckoned from the menu's frame.
  gui_testing::onceItHolds([&] { return gui_testing::showsOnTopWhereItIsPlaced(objc::send<id, "window">(submenu)); },
                           [&] {
                             const auto [x, y] =
                                 gui_testing::menuItemOnScreen(objc::send<id, "menuRepresentation">(submenu), item);
                             gui_testing::serverClick(x, y, 1, speed);
                           },
                           &shown);
  // The keys are sent only once the box has the focus on the server; sent earlier, they would go
  // to another window.
  gui_testing::whenModal([](id box) { return gui_testing::serverFocused(box); }, [speed, &closed] {
    gui_testing::serverKeys({"Alt_L", "F4"}, speed);
    // A box the keys left open is answered by the test, which fails.
    gui_testing::after(10, [&closed] {
      if (objc::send<id, "modalWindow">(gui_testing::app()) == nullptr) return;
      ADD_FAILURE() << "the box ignored Alt+F4";
      objc::send<void, "abortModal">(gui_testing::app());
      appkit::wakeEventLoop();
    });
    // Set as soon as the keys are sent and the fallback is arranged. That the check has really
    // ended is read from the log.
    closed = true;
  });
  // The check's line is logged after this one: a line an earlier test left is no answer.
  Helpers::Log("The test chooses Help > Check for Updates", Helpers::kDebug);
  gui_testing::serverClick(headX, headY, 1, speed);
  // Looks at the last line only. The line logged just before the click does not match, so this
  // stays false until the check writes its own result.
  const auto checked = [] {
    const auto& lines = Helpers::LogMessages();
    return !lines.empty() && lines.back().find("Tide.CheckForUpdates :: ") != std::string::npos;
  };
  // Both are needed: the log line alone could come from a check that ended without the keys having
  // been sent.
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return closed && checked(); }));
  EXPECT_TRUE(shown) << "the Help menu never showed";
  ASSERT_FALSE(Helpers::LogMessages().empty());
  // Closing the box by the window manager must be reported as the same choice as its Later button.
  EXPECT_NE(Helpers::LogMessages().back().find("Error, user chose to try later"), std::string::npos)
      << Helpers::LogMessages().back();
  window->Close();
}

// Runs the test once for each speed of clicks and keys, with the speed in the name of the test.
INSTANTIATE_TEST_SUITE_P(BothSpeeds, FailedCheckFromTheMenuBar, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

}  // namespace
