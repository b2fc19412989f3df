#include "platform/framework/mends/MenuKeys.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/mends/ClickedMenus.h"
#include "platform/framework/gui/Keyboard.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/TextField.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/MenuTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerPlace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The main menu opened and worked through with real keys on the test's X server, under its window
// manager. Alt is still held as a menu opened with Alt and a letter updates: what an update reads then
// (the Help menu's Debug item shows while Alt is held) holds for a menu opened from the keyboard.
namespace {

using gui_testing::highlighted;
using gui_testing::isOpen;

struct MenuBar {
  std::shared_ptr<MenuItem> bar = std::make_shared<MenuItem>();
  std::shared_ptr<MenuItem> file = head("File", {"Open", "-", "Print", "Close"});
  std::shared_ptr<MenuItem> help = head("Help", {"About"});
  std::vector<std::string> chosen;

  MenuBar() { file->Item(2)->Enabled(false); }

  // Once an item has been chosen: it was `item` alone.
  void expectChosen(const std::string& item) {
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<std::string>{item});
  }

  std::shared_ptr<MenuItem> head(const std::string& title, const std::vector<std::string>& items) {
    auto made = std::make_shared<MenuItem>(title);
    for (const auto& text : items) {
      auto item = std::make_shared<MenuItem>(text);
      item->Action = [this, text] {
        chosen.push_back(text);
        return true;
      };
      made->Append(item);
    }
    bar->Append(made);
    return made;
  }
};

struct Case {
  std::string modifier;              // held until the menu has opened, or ""
  std::string key;                   // the key that opens the menu
  const char* menu;                  // the head whose menu opens
  std::vector<long> highlights;      // the item each Down or Up highlights in turn
  std::vector<std::string> moves;    // those keys
  std::string ending;                // the key that closes the menu
  std::vector<std::string> chosen;
  bool altAsItOpens;
};

TEST(MenuKeys, AltAndAHeadsLetterOrF10OpenItsMenuWhereArrowsMoveReturnChoosesAndEscapeCloses) {
  const Case cases[] = {
      {"Alt_L", "f", "File", {0, 3}, {"Down", "Down"}, "Return", {"Close"}, true},  // past a separator and a dimmed item
      {"Alt_L", "f", "File", {3, 0, 3}, {"Up", "Up", "Down"}, "Return", {"Close"}, true},
      {"Alt_L", "h", "Help", {0}, {"Down"}, "Return", {"About"}, true},
      {"", "F10", "File", {0}, {"Down"}, "Return", {"Open"}, false},
      {"Alt_L", "f", "File", {0}, {"Down"}, "Escape", {}, true},
      {"Alt_L", "f", "File", {}, {}, "Return", {}, true},  // nothing highlighted
  };
  Application app;
  gui_testing::launch();
  std::vector<bool> altHeld;  // at each update of the menus
  app.EnableMenuItems = [&] { altHeld.push_back(Keyboard::AsyncAltKey()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.ending);
    MenuBar menus;
    app.MenuBar(menus.bar);
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closingWindow{window};
    window->Show();
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
    id menu = (std::string(c.menu) == "File" ? menus.file : menus.help)->SubmenuHandle();
    gui_testing::serverMove(1200, 1000);  // off every menu: an item under the pointer would be highlighted
    std::vector<std::function<bool()>> steps = {
        [&] {
          altHeld.clear();
          if (!c.modifier.empty()) gui_testing::serverKey(c.modifier, true);
          return gui_testing::serverKeys({c.key}), true;
        },
        [&] { return isOpen(menu); },
        [&] {
          if (!c.modifier.empty()) gui_testing::serverKey(c.modifier, false);
          return true;
        },
    };
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      steps.push_back([&, i] { return gui_testing::serverKeys({c.moves[i]}), true; });
      steps.push_back([&, i] { return highlighted(menu) == c.highlights[i]; });
    }
    steps.push_back([&] { return gui_testing::serverKeys({c.ending}), true; });
    steps.push_back([&] { return !isOpen(menu); });
    EXPECT_TRUE(gui_testing::runSteps(steps));
    EXPECT_EQ(menus.chosen, c.chosen);
    ASSERT_FALSE(altHeld.empty()) << "the menu updated as it opened";
    EXPECT_EQ(altHeld.front(), c.altAsItOpens);
    window->Close();
    app.MenuBar(nullptr);
  }
}

// Chords pressed on the X server with the keyboard in a text field: a shortcut with Shift chooses its
// item, and no chord leaves a control character in the field, whether the keys come at once or with
// pauses between them.
class ChordsInAField : public testing::TestWithParam<gui_testing::Speed> {};

TEST_P(ChordsInAField, AShiftedShortcutChoosesItsItemAndNoChordTypesIntoTheField) {
  Application app;
  gui_testing::launch();
  MenuBar menus;
  auto edit = menus.head("Edit", {"Undo", "Redo"});
  edit->Item(0)->KeyboardShortcut("Cmd+Z");
  edit->Item(1)->KeyboardShortcut("Cmd+Shift+Z");
  app.MenuBar(menus.bar);
  auto window = std::make_shared<Window>();
  auto field = std::make_shared<TextField>("");
  field->SetBounds(20, 20, 200, 24);
  window->AddControl(field);
  window->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
  field->SetFocus();
  const auto chord = [&](const std::vector<std::string>& keys) { gui_testing::serverKeys(keys, GetParam()); };
  gui_testing::serverType("ab", GetParam());
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return field->Text() == "ab"; })) << field->Text();
  chord({"Control_L", "Shift_L", "z"});
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return menus.chosen == std::vector<std::string>{"Redo"}; }))
      << menus.chosen.size();
  for (const char* key : {"r", "e", "k"}) chord({"Control_L", "Shift_L", key});
  chord({"Alt_L", "b"});
  gui_testing::serverType("c", GetParam());
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return field->Text().ends_with("c"); })) << field->Text();
  for (unsigned char c : field->Text()) EXPECT_GE(c, 0x20) << "a control character in the field";
  window->Close();
  app.MenuBar(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, ChordsInAField, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

// An item shown only while Alt is held, in a menu Alt and a letter opened: the refreshes after Alt is
// released leave it in the open menu, where a click chooses it. A machine's Alt+H is released before
// the menu opens: the item shows as the key's event says Alt was held.
class AltItemClicked : public testing::TestWithParam<gui_testing::Speed> {};

TEST_P(AltItemClicked, AnItemShownWithAltIsChosenByAClickAfterAltIsReleased) {
  Application app;
  gui_testing::launch();
  MenuBar menus;
  auto debug = std::make_shared<MenuItem>("Debug");
  debug->Action = [&] {
    menus.chosen.push_back("Debug");
    return true;
  };
  menus.help->Append(debug);
  app.EnableMenuItems = [&] { debug->Visible(Keyboard::AsyncAltKey()); };
  app.MenuBar(menus.bar);
  auto window = std::make_shared<Window>();
  window->Show();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
  id menu = menus.help->SubmenuHandle();
  gui_testing::serverMove(1200, 1000);
  std::pair<int, int> row;
  const bool machine = GetParam() == gui_testing::Speed::Machine;
  EXPECT_TRUE(gui_testing::runSteps({
      [&] {
        if (machine) return gui_testing::serverKeys({"Alt_L", "h"}, GetParam()), true;
        return gui_testing::serverKey("Alt_L", true), gui_testing::serverKeys({"h"}), true;
      },
      [&] {
        return objc::send<long, "numberOfItems">(menu) == 2 &&
               gui_testing::showsOnTopWhereItIsPlaced(objc::send<id, "window">(menu));
      },
      [&] { return machine || (gui_testing::serverKey("Alt_L", false), true); },
      [&] {
        row = gui_testing::menuItemOnScreen(objc::send<id, "menuRepresentation">(menu), 1);
        return gui_testing::serverMove(row.first, row.second), true;
      },
      [&] { return highlighted(menu) == 1; },
      [&] { return gui_testing::serverClick(row.first, row.second, 1, GetParam()), true; },
      [&] { return !isOpen(menu); },
  }));
  menus.expectChosen("Debug");
  window->Close();
  app.MenuBar(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, AltItemClicked, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

}  // namespace

namespace {

// A menu of the bar inside a window, opened by a real click on its head and closed with Escape: its
// tracking ends with it, so the next click on the head opens the menu again, and a click on an item
// of the menu opened then chooses it.
class EscapeAfterAClick : public testing::TestWithParam<gui_testing::Speed> {};

TEST_P(EscapeAfterAClick, TheNextClickOnTheHeadOpensItsMenuAgain) {
  Application app;
  gui_testing::launch();
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  window->Show();
  MenuBar menus;
  app.MenuBar(menus.bar);  // the shown window takes the bar
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
  ASSERT_TRUE(gui_testing::placeOnServer(window->Handle()));
  id menu = menus.file->SubmenuHandle();
  std::pair<int, int> head = gui_testing::menuItemOnScreen(gui_testing::menuBarIn(window->Handle()), 0);
  const auto clickHead = [&] { return gui_testing::serverClick(head.first, head.second, 1, GetParam()), true; };
  std::pair<int, int> open;
  EXPECT_TRUE(gui_testing::runSteps({
      clickHead,
      [&] { return isOpen(menu); },
      [&] { return gui_testing::serverKeys({"Escape"}, GetParam()), true; },
      [&] { return !isOpen(menu); },
      clickHead,
      // The item's place is reckoned from the menu's frame.
      [&] { return gui_testing::showsOnTopWhereItIsPlaced(objc::send<id, "window">(menu)); },
      [&] {
        open = gui_testing::menuItemOnScreen(objc::send<id, "menuRepresentation">(menu), 0);
        return gui_testing::serverClick(open.first, open.second, 1, GetParam()), true;
      },
      [&] { return !isOpen(menu) && !ClickedMenus::Tracks(); },
  }));
  menus.expectChosen("Open");
  window->Close();
  app.MenuBar(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, EscapeAfterAClick, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

}  // namespace

// The whole screen as a PNG (tests/platform/tray/TrayDisplay.h, whose X11 names meet the framework's).
namespace tray_test {
void screenshot(_XDisplay* display, const std::string& name);
}

namespace {

// Alt and a head's letter, pressed at either speed with the pointer resting where the menu opens: the
// menu hangs from its head in the window's bar, ends with its last item that shows (not with the
// separator of a hidden one), and Down starts from its first item, not from the one under the pointer.
class AltAndALetter : public testing::TestWithParam<gui_testing::Speed> {};

TEST_P(AltAndALetter, OpensTheMenuBelowItsHeadWhereDownStartsFromTheFirstItem) {
  Application app;
  gui_testing::launch();
  MenuBar menus;
  for (const char* text : {"Check", "Donate", "-", "Debug"}) menus.help->Append(std::make_shared<MenuItem>(text));
  menus.help->Item(4)->Visible(false);
  auto window = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingWindow{window};
  window->Left(200);
  window->Top(200);
  window->Show();
  app.MenuBar(menus.bar);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::hasInputFocus(window->Handle()); }));
  ASSERT_TRUE(gui_testing::placeOnServer(window->Handle()));
  id bar = gui_testing::menuBarIn(window->Handle());
  ASSERT_NE(bar, nullptr);
  // The bottom left corner of the Help head on the screen (origin at the bottom left).
  const appkit::Rect head = objc::send<appkit::Rect, "convertRect:toView:">(
      bar, objc::send<appkit::Rect, "rectOfItemAtIndex:">(bar, 1L), static_cast<id>(nullptr));
  const appkit::Point frame = objc::send<appkit::Rect, "frame">(window->Handle()).origin;
  const appkit::Point below{frame.x + head.origin.x, frame.y + head.origin.y};
  const double screen =
      objc::send<appkit::Rect, "frame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">())).size.height;
  // On the menu's second item once it is open there.
  gui_testing::serverMove(static_cast<int>(below.x) + 20, static_cast<int>(screen - below.y) + 30);
  id menu = menus.help->SubmenuHandle();
  appkit::Rect opened{};
  long afterDown = -1;
  EXPECT_TRUE(gui_testing::runSteps({
      [&] { return gui_testing::serverKeys({"Alt_L", "h"}, GetParam()), true; },
      [&] { return isOpen(menu) && gui_testing::showsOnTopWhereItIsPlaced(objc::send<id, "window">(menu)); },
      [&] {
        opened = objc::send<appkit::Rect, "frame">(objc::send<id, "window">(menu));
        tray_test::screenshot(gui_testing::serverConnection(),
                              std::string("gullrake-alt-h-") + gui_testing::speedName(GetParam()) + ".png");
        return gui_testing::serverKeys({"Down"}, GetParam()), true;
      },
      [&] { return (afterDown = highlighted(menu)) != -1; },
      [&] { return gui_testing::serverKeys({"Escape"}, GetParam()), true; },
      [&] { return !isOpen(menu); },
  }));
  EXPECT_EQ(afterDown, 0);
  EXPECT_NEAR(opened.origin.x, below.x, 1);
  EXPECT_NEAR(opened.origin.y + opened.size.height, below.y, 1);
  std::vector<bool> separators;
  for (long i = 0, n = objc::send<long, "numberOfItems">(menu); i < n; ++i)
    separators.push_back(objc::send<BOOL, "isSeparatorItem">(objc::send<id, "itemAtIndex:">(menu, i)) != 0);
  EXPECT_EQ(separators, (std::vector<bool>{false, false, false})) << "About, Check and Donate";
  EXPECT_TRUE(menus.chosen.empty());
  window->Close();
  app.MenuBar(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, AltAndALetter, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

}  // namespace
