#include "app/AlertExtensions.h"
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "platform/framework/ApplicationBundle.h"

QelSmartPreferences& AppSettings::Prefs() {
  static QelSmartPreferences gPrefs("Gullrake", false);
  return gPrefs;
}

QelSmartPreferences& AlertExtensions::Prefs() {
  static QelSmartPreferences gPrefs("", false);
  return gPrefs;
}

std::string AppSettings::InfoValue(const std::string& key) {
  std::string own = Prefs().Value(key, "").StringValue();
  return own.empty() ? System::BundleInfoText(key) : own;
}
