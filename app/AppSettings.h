// The application-wide services: the settings store every part reads and writes, the start-up
// step, error handling, the version text, the support folder and the update checker's set-up.
#pragma once

class QelSmartPreferences;

namespace AppSettings {

// The process-wide settings store, in the application's preferences domain.
QelSmartPreferences& Prefs();

}  // namespace AppSettings
