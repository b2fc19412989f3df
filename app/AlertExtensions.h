// The second process-wide settings store, through which quitting flushes the preferences domain
// (its dirty flag is the domain's, shared with AppSettings::Prefs).
#pragma once

class QelSmartPreferences;

namespace AlertExtensions {

QelSmartPreferences& Prefs();

}  // namespace AlertExtensions
