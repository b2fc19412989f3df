#include "app/AlertExtensions.h"
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"

QelSmartPreferences& AppSettings::Prefs() {
  static QelSmartPreferences gPrefs("Gullrake", false);
  return gPrefs;
}

QelSmartPreferences& AlertExtensions::Prefs() {
  static QelSmartPreferences gPrefs("", false);
  return gPrefs;
}
