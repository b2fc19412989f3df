// The check interval, the recent count, the downloads folder and the login item.
#include "ui/preferences/wndPreferences.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Applescripts.h"
#include "common/ArrayExtensions.h"
#include "engine/GurkCoreInternal.h"
#include "native/core/MacOSFolderItemExtension.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "ui/controls/PreferenceTextField.h"
#include "ui/controls/ccBrowsePath.h"

#include <cctype>
#include <utility>

namespace {

constexpr std::size_t kDigits = 3;

std::string bundleName() { return MacOSFolderItemExtension::NameNoExtension(GetFolderItem(System::BundleFolder())); }

}  // namespace

void wndPreferences::keepDigits(TextField& field) {
  std::string text = field.Text(), digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) && digits.size() < kDigits) digits += c;
  if (digits != text) field.Text(digits);
}

void wndPreferences::applyMinimum(TextField& field) {
  if (Val(field.Text()) >= kMinimum) return;
  field.Text(Str(kMinimum));
  if (auto* bound = dynamic_cast<PreferenceTextField*>(&field); bound && !bound->DefaultsName.empty())
    AppSettings::Prefs().Value(bound->DefaultsName) = kMinimum;
}

// The arrows change the text as typing does, and the minimum applies at once.
void wndPreferences::step(TextField& field, int by) {
  double value = Val(field.Text());
  if (by < 0 && value <= kMinimum) return;
  field.Text(Str(value + by));
  applyMinimum(field);
}

void wndPreferences::edtInterval_TextChange() { keepDigits(*edtInterval); }
void wndPreferences::udInterval_Down() { step(*edtInterval, -1); }
void wndPreferences::udInterval_Up() { step(*edtInterval, 1); }
void wndPreferences::edtRecentCount_TextChange() { keepDigits(*edtRecentCount); }
void wndPreferences::udRecentItems_Down() { step(*edtRecentCount, -1); }
void wndPreferences::udRecentItems_Up() { step(*edtRecentCount, 1); }

void wndPreferences::ccBrowseDownloadsPath_Open() { ccBrowseDownloadsPath->SetFolderItem(GurkCore::DownloadsFolder()); }

void wndPreferences::ccBrowseDownloadsPath_FolderChanged(const std::shared_ptr<FolderItem>& folder) {
  GurkCore::DownloadsFolder(folder);
}

// Showing the entry changes nothing: the box is checked without its Action, which would rewrite it.
void wndPreferences::chManageLoginItem_Open() {
  if (!ArrayExtensions::Contains(Applescripts::LoginItems(), bundleName())) return;
  auto action = std::exchange(chManageLoginItem->Action, nullptr);
  chManageLoginItem->Value(true);
  chManageLoginItem->Action = std::move(action);
}

// The login entry starts the program's executable.
void wndPreferences::chManageLoginItem_Action() {
  bool done = chManageLoginItem->Value()
                  ? Applescripts::CreateLogin(bundleName(), System::ExecutableFile().string())
                  : Applescripts::RemoveLogin(bundleName());
  if (!done) showMessage("The program's start at login could not be changed.");
}

void wndPreferences::restartChecks() { GurkCore::StartTimerAfterCheck(); }

void wndPreferences::showMessage(const std::string& message) { MsgBox(message); }
