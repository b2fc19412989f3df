/*
 * Both settings stores are function-local statics: the first call makes each one, and later
 * callers share it. Bundle values are looked up in the application's store before the Info plist.
 * Troubles with the settings file, met at start-up or at a failed save, pass through one
 * remembered text that keeps them from being repeated.
 */
#include "app/AlertExtensions.h"
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "native/corefoundation/CFPreferences.h"
#include "platform/framework/files/ApplicationBundle.h"

QelSmartPreferences& AppSettings::Prefs() {
  static QelSmartPreferences gPrefs("Gullrake", false);
  return gPrefs;
}

QelSmartPreferences& AlertExtensions::Prefs() {
  static QelSmartPreferences gPrefs("", false);
  return gPrefs;
}

std::string AppSettings::InfoValue(const std::string& key) {
  // An empty override counts as none, so a preference cannot blank out a bundle value.
  std::string own = Prefs().Value(key, "").StringValue();
  return own.empty() ? System::BundleInfoText(key) : own;
}

namespace {

// The trouble told last: each is told once however often it is met, again only after it went.
void tellOfTrouble(const std::string& trouble) {
  static std::string told;
  if (trouble == told) return;
  // Stored even when empty, which rearms the notice: the same trouble met twice in a row is told
  // once, but trouble, none, trouble is told twice.
  told = trouble;
  if (trouble.empty()) return;
  Helpers::Log("AppSettings :: " + trouble, Helpers::kError);
  NotificationCenter::Notify("Settings cannot be kept", "",
                             trouble + " Gullrake leaves the file as it is and saves no change of its settings.", "", "");
}

}  // namespace

void AppSettings::TellOfUnreadableSettings() {
  const std::string aside = CoreFoundation::CFPreferences::SetAsideUnreadable();
  if (!aside.empty()) {
    Helpers::Log("AppSettings :: The settings file could not be read; it is kept as " + aside, Helpers::kError);
    NotificationCenter::Notify("Settings could not be read", "",
                               "Gullrake starts with its first settings. The unreadable file is kept as " + aside + ".",
                               "", "");
  }
  // Passed on even when empty, so that a trouble that has gone is forgotten.
  tellOfTrouble(CoreFoundation::CFPreferences::Trouble());
}

void AppSettings::TellOfUnsavedSettings() {
  const std::string trouble = CoreFoundation::CFPreferences::Trouble();
  tellOfTrouble(trouble.empty() ? "The settings could not be saved." : trouble);
}
