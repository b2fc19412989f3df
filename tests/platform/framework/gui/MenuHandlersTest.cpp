// A window's menu handlers by item name, items enabled by AutoEnable, children found by name.
#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Chooses the item through its parent's native menu, as a user's pick would. The native call takes
// an index, so the item must have a parent and must not be hidden, because hidden items are absent
// from that menu.
void choose(MenuItem& item) {
  id menu = item.Parent()->SubmenuHandle();
  objc::send<void, "performActionForItemAtIndex:">(menu, objc::send<long, "indexOfItem:">(menu, item.Handle()));
}

TEST(MenuHandlers, TheFrontWindowsHandlerOfTheItemsNameComesBeforeTheItemsAction) {
  auto file = std::make_shared<MenuItem>("File");
  auto save = std::make_shared<MenuItem>("Save");
  save->Name = "FileSave";
  file->Append(save);
  std::vector<std::string> ran;
  save->Action = [&] {
    ran.push_back("item");
    return true;
  };
  choose(*save);
  EXPECT_EQ(ran, (std::vector<std::string>{"item"})) << "no window";

  auto back = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingBack{back};
  back->AddMenuHandler("FileSave", [&] {
    ran.push_back("back");
    return true;
  });
  back->Show();
  auto front = std::make_shared<Window>();
  const gui_testing::ClosesAtEnd closingFront{front};
  // Captured by reference, so the same front handler can accept the first choice and pass on the
  // second.
  bool handles = true;
  front->AddMenuHandler("FileSave", [&] {
    ran.push_back("front");
    return handles;
  });
  front->Show();
  // The expectations below depend on the window order, so the test stops here if the window shown
  // last is not at index 0.
  ASSERT_EQ(WindowAt(0), front);
  ran.clear();
  choose(*save);
  EXPECT_EQ(ran, (std::vector<std::string>{"front"}));
  // After the front handler answers false, the choice goes straight to the item's own action. The
  // back window has a handler of the same name, yet "back" must not appear in the list.
  handles = false;
  ran.clear();
  choose(*save);
  EXPECT_EQ(ran, (std::vector<std::string>{"front", "item"})) << "a handler that answers False passes it on";
  EXPECT_FALSE(front->HandleMenu("FileOpen"));
  front->Close();
  back->Close();
}

TEST(MenuHandlers, AnEnablingPassEnablesAutoEnableItemsBeforeTheirOwnEnabling) {
  auto menu = std::make_shared<MenuItem>("Menu");
  struct Case {
    bool autoEnable;
    bool disableInEnableMenu;
    bool enabled;
  };
  // Every item starts disabled. The first case ends enabled through AutoEnable and the second
  // stays disabled without it. In the third, AutoEnable enables the item and EnableMenu then
  // disables it, so the opposite order would leave it enabled.
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    auto item = std::make_shared<MenuItem>("Item");
    item->AutoEnable = c.autoEnable;
    item->Enabled(false);
    // Captures a plain reference, since a shared pointer kept in the item's own callback would
    // keep the item alive for good.
    if (c.disableInEnableMenu) item->EnableMenu = [&item = *item] { item.Enabled(false); };
    menu->Append(item);
    menu->RunEnableMenu();
    EXPECT_EQ(item->Enabled(), c.enabled) << c.autoEnable << c.disableInEnableMenu;
    menu->Remove(item);
  }
}

TEST(MenuHandlers, ChildFindsADirectChildByName) {
  auto bar = std::make_shared<MenuItem>();
  auto file = std::make_shared<MenuItem>("File");
  file->Name = "FileMenu";
  auto close = std::make_shared<MenuItem>("Close");
  close->Name = "FileClose";
  file->Append(close);
  bar->Append(file);
  EXPECT_EQ(bar->Child("FileMenu"), file);
  EXPECT_EQ(file->Child("FileClose"), close);
  // The search goes down one level: "FileClose" is a child of the File menu, so the bar does not
  // find it.
  EXPECT_EQ(bar->Child("FileClose"), nullptr);
  EXPECT_EQ(bar->Child(""), nullptr);
}

}  // namespace
