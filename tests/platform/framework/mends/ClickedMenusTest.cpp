#include "platform/framework/mends/ClickedMenus.h"

#include "platform/framework/gui/Canvas.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/MenuTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ServerPlace.h"
#include "tests/platform/framework/ServerProperty.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Menus opened by real clicks on the test's X server, under its window manager.
namespace {

using gui_testing::highlighted;
using gui_testing::isOpen;
using gui_testing::pumpUntil;

struct ServerPoint {
  int x, y;
};

// The middle of `rect` (in `window`'s base coordinates) on the X server's root window.
ServerPoint onServer(id window, appkit::Rect rect) {
  const appkit::Point middle{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
  const appkit::Point screen = objc::send<appkit::Point, "convertBaseToScreen:">(window, middle);
  const double height = objc::send<appkit::Rect, "frame">(objc::send<id, "mainScreen">(objc::cls<"NSScreen">())).size.height;
  return {static_cast<int>(screen.x), static_cast<int>(height - screen.y)};
}

ServerPoint middleOf(id view) {
  const appkit::Rect bounds = objc::send<appkit::Rect, "bounds">(view);
  return onServer(objc::send<id, "window">(view),
                  objc::send<appkit::Rect, "convertRect:toView:">(view, bounds, static_cast<id>(nullptr)));
}

ServerPoint itemOf(id menu, long index) {
  id view = objc::send<id, "menuRepresentation">(menu);
  const appkit::Rect item = objc::send<appkit::Rect, "rectOfItemAtIndex:">(view, index);
  return onServer(objc::send<id, "window">(view),
                  objc::send<appkit::Rect, "convertRect:toView:">(view, item, static_cast<id>(nullptr)));
}

// The window menus are opened in: a pop-up button and a canvas with a context menu.
struct MenuWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<PopupMenu> popup = std::make_shared<PopupMenu>();
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  std::shared_ptr<MenuItem> context;  // the context menu while it is up
  std::vector<std::string> chosen;
  int changes = 0;

  MenuWindow() {
    window->Left(100);
    window->Top(100);
    window->Width(300);
    window->Height(240);
    popup->SetBounds(20, 20, 140, 24);
    for (const char* row : {"Hourly", "Daily", "Weekly", "Monthly"}) popup->AddRow(row);
    popup->ListIndex(0);
    popup->Change = [this] { ++changes; };
    canvas->SetBounds(20, 80, 260, 140);
    canvas->ConstructContextualMenu = [this](MenuItem& base, int, int) {
      for (const char* text : {"Cut", "Copy", "Paste"}) base.Append(std::make_shared<MenuItem>(text));
      context = base.shared_from_this();
      return true;
    };
    canvas->ContextualMenuAction = [this](MenuItem& item) {
      chosen.push_back(item.Text());
      return true;
    };
    window->AddControl(popup);
    window->AddControl(canvas);
    window->Show();
    objc::send<void, "activateIgnoringOtherApps:">(gui_testing::app(), appkit::yes);
    EXPECT_TRUE(pumpUntil([this] { return gui_testing::hasInputFocus(window->Handle()); }));
  }

  ~MenuWindow() { window->Close(); }
  MenuWindow(const MenuWindow&) = delete;
  MenuWindow& operator=(const MenuWindow&) = delete;

  id popupMenu() const { return objc::send<id, "menu">(popup->Handle()); }
  id contextMenu() const { return context ? context->SubmenuHandle() : nullptr; }
};

// How a menu is left: all but the first once a click has left it open.
enum class Ending { ReleaseOnItem, ClickOnItem, Escape, ClickOutside };

// Opens the menu `menu()` with `open`, then, the menu being up, points at item `index` and ends as
// `ending` says; whether each step came about, the menu closed at the end.
bool openAndEnd(const std::function<void()>& open, const std::function<id()>& menu, long index, Ending ending,
                     ServerPoint outside, gui_testing::Speed speed = gui_testing::Speed::Person) {
  bool shown = false;
  return gui_testing::runSteps({
      [&] { return open(), true; },
      // GNUstep moves a menu into place after showing it: its items are where they are from the next tick.
      [&] { return menu() != nullptr && isOpen(menu()) && std::exchange(shown, true); },
      // Points at the item where it is now, until the menu highlights it: a menu that moved under a
      // resting pointer highlights nothing until the pointer moves again.
      [&, nudge = 0]() mutable {
        if (highlighted(menu()) == index) return true;
        const ServerPoint item = itemOf(menu(), index);
        gui_testing::serverMove(item.x + (nudge ^= 1), item.y);
        return false;
      },
      [&] { return gui_testing::serverScreenshot("clicked-menu-open.png"), true; },
      [&] {
        const ServerPoint item = itemOf(menu(), index);
        if (ending == Ending::ReleaseOnItem) gui_testing::serverButton(1, false);
        if (ending == Ending::ClickOnItem) gui_testing::serverClick(item.x, item.y, 1, speed);
        if (ending == Ending::Escape) gui_testing::serverKeys({"Escape"});
        if (ending == Ending::ClickOutside) gui_testing::serverClick(outside.x, outside.y, 1, speed);
        return true;
      },
      [&] { return !isOpen(menu()); },
  });
}

// A press held while the pointer moves to an item and released there chooses it, as before.
TEST(ClickedMenus, AClickOpensAPopUpButtonsMenuWhichTheNextClickOnAnItemOrAwayOrEscapeEnds) {
  const struct {
    Ending ending;
    int index;  // the row chosen in the end
  } cases[] = {{Ending::ReleaseOnItem, 2}, {Ending::ClickOnItem, 2}, {Ending::Escape, 0}, {Ending::ClickOutside, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    MenuWindow w;
    const ServerPoint button = middleOf(w.popup->Handle());
    const ServerPoint away = middleOf(w.canvas->Handle());
    auto open = [&] {
      if (c.ending != Ending::ReleaseOnItem) return gui_testing::serverClick(button.x, button.y);
      gui_testing::serverMove(button.x, button.y);
      gui_testing::serverButton(1, true);
    };
    EXPECT_TRUE(openAndEnd(open, [&] { return w.popupMenu(); }, 2, c.ending, away));
    EXPECT_EQ(w.popup->ListIndex(), c.index);
    EXPECT_EQ(w.changes, c.index == 0 ? 0 : 1);
  }
}

// Clicks as machines send them (press and release in one batch) and as a person does.
class ClickedMenusAtSpeed : public testing::TestWithParam<gui_testing::Speed> {};

TEST_P(ClickedMenusAtSpeed, AClickOpensAPopUpButtonsMenuAndAClickOnAnItemChoosesIt) {
  MenuWindow w;
  const ServerPoint button = middleOf(w.popup->Handle());
  const ServerPoint away = middleOf(w.canvas->Handle());
  EXPECT_TRUE(openAndEnd([&] { gui_testing::serverClick(button.x, button.y, 1, GetParam()); },
                         [&] { return w.popupMenu(); }, 2, Ending::ClickOnItem, away, GetParam()));
  EXPECT_EQ(w.popup->ListIndex(), 2);
  EXPECT_EQ(w.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, ClickedMenusAtSpeed, testing::ValuesIn(gui_testing::kSpeeds),
                         [](const auto& info) { return std::string(gui_testing::speedName(info.param)); });

TEST(ClickedMenus, ARightClickOpensAContextMenuWhichTheNextClickOnAnItemOrAwayOrEscapeEnds) {
  const struct {
    Ending ending;
    std::vector<std::string> chosen;
  } cases[] = {{Ending::ClickOnItem, {"Copy"}}, {Ending::Escape, {}}, {Ending::ClickOutside, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    MenuWindow w;
    const ServerPoint canvas = middleOf(w.canvas->Handle());
    const ServerPoint away = middleOf(w.popup->Handle());
    EXPECT_TRUE(openAndEnd([&] { gui_testing::serverClick(canvas.x, canvas.y, 3); }, [&] { return w.contextMenu(); },
                                1, c.ending, away));
    EXPECT_EQ(w.chosen, c.chosen);
    EXPECT_EQ(w.popup->ListIndex(), 0) << "the click that closed the menu reached nothing under it";
  }
}

}  // namespace
