#include "tests/ui/preferences/PreferencesWindow.h"

#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "tests/platform/framework/FollowingWindows.h"
#include "tests/platform/framework/ServerFocus.h"
#include "tests/ui/DesktopTest.h"
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/PreferenceCheckbox.h"
#include "ui/controls/PreferenceTextField.h"
#include "ui/controls/ccBrowsePath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Real Tab keys at both speeds move the keyboard through each page of the window in reading order,
// and every control that has it shows the focus ring.
namespace {

class PreferencesFocus : public ui_testing::DesktopTest, public testing::WithParamInterface<gui_testing::Speed> {
 protected:
  const gui_testing::FollowingWindows following;
};

using Named = std::vector<std::pair<std::string, std::shared_ptr<RectControl>>>;

Named generalPage(const PreferencesWindow& w) {
  return {{"feed list", w.lstFeeds},
          {"add/remove", w.btnAddRemove},
          {"import/export", w.segExpImp},
          {"downloads folder", w.ccBrowseDownloadsPath},
          {"organize by feed", w.chkOrganizeByFeed},
          {"prefer magnets", w.chkPreferMagnets},
          {"open automatically", w.chkAutoOpen},
          {"prefix link type", w.chkPrefixLinkType},
          {"prefix feed tag", w.chkPrefixFeedTag},
          {"interval", w.edtInterval},
          {"recent count", w.edtRecentCount}};
}

Named advancedPage(const PreferencesWindow& w) {
  return {{"notifications", w.chkShowNotifications},
          {"login item", w.chManageLoginItem},
          {"update check", w.chkAutomaticUpdates}};
}

bool takesTheKeys(const RectControl& control, id responder) {
  if (responder == control.keyView() || responder == control.Handle()) return true;
  // A text field is edited by the window's field editor, a container by the controls inside.
  if (objc::responds(responder, objc::sel<"isFieldEditor">()) && objc::send<BOOL, "isFieldEditor">(responder) &&
      objc::send<id, "delegate">(responder) == control.Handle())
    return true;
  if (const auto* container = dynamic_cast<const ContainerControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i)
      if (takesTheKeys(*container->Control(i), responder)) return true;
  return false;
}

// The name of the control of `page` that has the keyboard, or what else has it.
std::string focused(const PreferencesWindow& w, const Named& page) {
  id responder = objc::send<id, "firstResponder">(w.Handle());
  for (const auto& [name, control] : page)
    if (takesTheKeys(*control, responder)) return name;
  return responder == nullptr ? "nothing" : "a " + objc::text(objc::send<id, "className">(responder));
}

using Pixels = std::vector<std::uint32_t>;

Pixels pixelsOf(const RectControl& control) {
  const gui_testing::Capture shot(control.Handle());
  Pixels pixels;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const Color c = shot.at(x, y);
      pixels.push_back(std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue);
    }
  return pixels;
}

// From the page's last control, Tab goes through the page in order and back to its last control.
// Each control with the keyboard looks different from how it looked without, and as before once
// the keyboard has moved on.
void tabThrough(PreferencesWindow& w, const Named& page, gui_testing::Speed speed) {
  page.back().second->SetFocus();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return focused(w, page) == page.back().first; })) << focused(w, page);
  std::vector<Pixels> without;
  for (const auto& [name, control] : page) without.push_back(pixelsOf(*control));
  for (std::size_t step = 0; step < page.size(); ++step) {
    const auto& [name, control] = page[step];
    SCOPED_TRACE(name);
    gui_testing::serverType("\t", speed);
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return focused(w, page) == name; }))
        << "Tab went to " << focused(w, page);
    if (step + 1 < page.size()) {
      EXPECT_NE(pixelsOf(*control), without[step]) << "no focus ring";
      if (step > 0) {
        EXPECT_EQ(pixelsOf(*page[step - 1].second), without[step - 1]) << "the ring stayed";
      }
    }
  }
}

TEST_P(PreferencesFocus, TabGoesThroughEachPageInReadingOrderShowingTheFocus) {
  auto w = PreferencesWindow::opened();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return gui_testing::serverFocused(w->Handle()); }));
  {
    SCOPED_TRACE("General");
    tabThrough(*w, generalPage(*w), GetParam());
  }
  w->PanelFlipper(1, false);
  {
    SCOPED_TRACE("Advanced");
    tabThrough(*w, advancedPage(*w), GetParam());
  }
  w->Close();
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, PreferencesFocus, testing::ValuesIn(gui_testing::kSpeeds),
                         gui_testing::SpeedNames{});

}  // namespace
