/*
 * Lays out a settings window with the program's own controls, opens it and checks it against the
 * stored preferences. The settings must be written before the window is shown, because the bound
 * controls take their values when they open. Native clicks then go the other way, from the
 * checkbox into the preferences. A second test runs the folder dialog, which blocks in a modal
 * loop, and has a timer cancel it from inside that loop.
 */
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/CanvasLogo.h"
#include "ui/controls/LabelFor.h"
#include "ui/controls/LinkLabelCanvas.h"
#include "ui/controls/PreferenceCheckbox.h"
#include "ui/controls/PreferenceTextField.h"
#include "ui/controls/ccBrowsePath.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/Window.h"
#include "platform/shims/Shims.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A settings window of the program's kind, laid out before it opens.
struct SettingsWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<LabelFor> caption = std::make_shared<LabelFor>("Feeds");
  std::shared_ptr<AddRemoveButton> buttons = std::make_shared<AddRemoveButton>();
  std::shared_ptr<PreferenceCheckbox> notify = std::make_shared<PreferenceCheckbox>("Show notifications");
  std::shared_ptr<PreferenceTextField> interval = std::make_shared<PreferenceTextField>();
  std::shared_ptr<ccBrowsePath::ccBrowsePath> downloads = std::make_shared<ccBrowsePath::ccBrowsePath>();
  std::shared_ptr<LinkLabelCanvas> link = std::make_shared<LinkLabelCanvas>();

  SettingsWindow() {
    window->Width(340);
    window->Height(150);
    caption->SetBounds(10, 10, 80, 20);
    buttons->SetBounds(100, 8, 60, 24);
    buttons->AddSegment("+", 26);
    buttons->AddSegment("-", 26);
    notify->SetBounds(10, 40, 200, 20);
    notify->State(CheckBox::Unchecked);
    // This key ties the checkbox to its setting; it is given before the window opens, so that
    // opening can load the value.
    notify->DefaultsName = "ShowNotifications";
    interval->SetBounds(220, 40, 60, 22);
    // A designed text, which the stored setting replaces on opening: with 45 stored the field
    // shows "45", not "30".
    interval->Text("30");
    interval->DefaultsName = "CheckInterval";
    downloads->Left(10);
    downloads->Top(72);
    link->SetBounds(10, 110, 152, 20);
    link->Text = "Web Site";
    // The controls join the window before it is shown, so they open together with it.
    for (const std::shared_ptr<Control>& c : std::initializer_list<std::shared_ptr<Control>>{
             caption, buttons, notify, interval, downloads, link})
      window->AddControl(c);
  }
};

TEST(ControlsWindow, ASettingsWindowsControlsOpenWithItAndShowTheirSettings) {
  gui_testing::app();
  shims::install();
  auto& prefs = AppSettings::Prefs();
  prefs.Value("ShowNotifications") = true;
  prefs.Value("CheckInterval") = 45;
  SettingsWindow w;
  w.window->Show();
  w.link->MyState = 1;
  gui_testing::pump();
  ui_testing::screenshot(*w.window, "settings-controls.png");

  EXPECT_EQ(w.caption->Text(), "Feeds:");
  EXPECT_FALSE(w.buttons->RemoveEnabled());
  EXPECT_TRUE(w.buttons->AddEnabled());
  EXPECT_TRUE(w.notify->Value());
  EXPECT_EQ(w.interval->Text(), "45");
  EXPECT_EQ(w.downloads->lblName()->Left(), 22);
  // The type reveals a rewrite: the setting was stored as the integer 45, while the field holds
  // text.
  EXPECT_EQ(prefs.Value("CheckInterval", 0).Type(), Variant::TypeInt32) << "opening stores nothing";

  objc::send<void, "performClick:">(w.notify->Handle(), static_cast<id>(nullptr));  // a click unchecks it
  EXPECT_FALSE(w.notify->Value());
  // The fallback is the opposite of the expected value, so a setting that was missing would fail
  // the check.
  EXPECT_FALSE(prefs.Value("ShowNotifications", true).BooleanValue());
  objc::send<void, "performClick:">(w.notify->Handle(), static_cast<id>(nullptr));  // and checks it again
  EXPECT_EQ(w.notify->State(), CheckBox::Checked);
  EXPECT_TRUE(prefs.Value("ShowNotifications", false).BooleanValue());
  w.notify->State(CheckBox::Indeterminate);  // only code makes it so; a click leaves it for good
  // From the indeterminate state the first click checks the box; after that, clicks alternate
  // between unchecked and checked.
  for (CheckBox::CheckedStates next : {CheckBox::Checked, CheckBox::Unchecked, CheckBox::Checked}) {
    objc::send<void, "performClick:">(w.notify->Handle(), static_cast<id>(nullptr));
    EXPECT_EQ(w.notify->State(), next);
  }
  w.window->Close();
}

// Cancels the modal panel once it is up (looking again every 0.1 s for up to 20 s); `title`
// takes its title.
void cancelPanelLater(std::string& title, int attempts = 200) {
  // The title is captured by reference and must outlive the timer. Each miss arms a new timer with
  // one attempt fewer, 200 times 0.1 s in all; at the last attempt the assertion fails and nothing
  // is armed again.
  gui_testing::after(0.1, [&title, attempts] {
    id panel = objc::send<id, "modalWindow">(gui_testing::app());
    if (panel == nullptr) {
      ASSERT_GT(attempts, 1) << "no modal panel";
      return cancelPanelLater(title, attempts - 1);
    }
    title = objc::text(objc::send<id, "title">(panel));
    objc::send<void>(panel, objc::sel<"cancel:">(), static_cast<id>(nullptr));
    // The cancel comes from a timer, not from a user event, so the modal loop is woken to notice
    // that it has ended.
    appkit::wakeEventLoop();
  });
}

TEST(ControlsWindow, CancellingTheFolderDialogChangesNothing) {
  gui_testing::app();
  shims::install();
  SettingsWindow w;
  w.window->Show();
  w.downloads->SetDialogSettings("Downloads Folder", "");
  int changes = 0;
  w.downloads->FolderChanged = [&](const std::shared_ptr<FolderItem>&) { ++changes; };
  std::string title;
  // Armed before the push, because the push does not return until the panel is closed.
  cancelPanelLater(title);
  w.downloads->btnBrowse()->Push();
  EXPECT_EQ(title, "Downloads Folder");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(w.downloads->lblName()->Text(), "...");
  w.window->Close();
}

}  // namespace
