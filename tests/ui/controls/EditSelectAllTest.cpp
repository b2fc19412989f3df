// The Select All item of the program's own menu bar, reached from a list that gains the focus.
#include "ui/controls/EditSelectAll.h"

#include "native/menuitems/EditMenuItems.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "ui/controls/SuperListbox.h"
#include "ui/menus/MainMenubar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The item's native state is read at each stage: after a menu update, inside the list's GotFocus
// handler, after the focus is lost and after another update.
TEST(EditSelectAll, AListGainingTheFocusEnablesTheMenuBarsItemAtOnceUntilTheNextMenuUpdate) {
  gui_testing::app();
  auto bar = MainMenubar::Shared();
  auto window = std::make_shared<Window>();
  window->MenuBar(bar);
  auto list = std::make_shared<SuperListbox>();
  list->SetBounds(10, 10, 200, 100);
  list->AddRow("one");
  window->AddControl(list);
  window->Show();
  gui_testing::pump();

  // The lookup goes through the window to its menu bar and must give the very item the shared bar
  // holds, not a copy.
  std::shared_ptr<CocoaMenuItemSelectAll> selectAll = EditSelectAll(window.get());
  ASSERT_NE(selectAll, nullptr);
  EXPECT_EQ(selectAll, bar->Child("EditMenu")->Child("EditSelectAll"));
  EXPECT_EQ(selectAll->Text(), "Select All");
  id native = selectAll->Handle();
  auto nativeEnabled = [native] { return objc::send<BOOL, "isEnabled">(native) != 0; };

  // Nothing in the responder chain takes "selectAll:" while the window itself has the focus.
  objc::send<BOOL, "makeFirstResponder:">(window->Handle(), static_cast<id>(nullptr));
  // A forced update sets the starting point: the item is disabled, so its later enabling can come
  // from nothing but the focus.
  selectAll->Event_EnableMenu();
  ASSERT_FALSE(nativeEnabled());

  // A list of states, not a flag, checks two things at once: GotFocus comes exactly once, and the
  // item is already enabled by then.
  std::vector<bool> enabledAtGotFocus;
  list->GotFocus = [&] { enabledAtGotFocus.push_back(nativeEnabled()); };
  list->SetFocus();
  EXPECT_TRUE(list->IsFocused);
  EXPECT_EQ(enabledAtGotFocus, std::vector<bool>{true});
  EXPECT_TRUE(nativeEnabled());

  objc::send<BOOL, "makeFirstResponder:">(window->Handle(), static_cast<id>(nullptr));
  EXPECT_FALSE(list->IsFocused);
  EXPECT_TRUE(nativeEnabled()) << "losing the focus leaves the item";
  selectAll->Event_EnableMenu();
  EXPECT_FALSE(nativeEnabled()) << "the next update decides again";
  window->Close();
}

}  // namespace
