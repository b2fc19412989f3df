// Translations from the bundle's string tables, Resources/<language>.lproj/Localizable.strings.
#pragma once

#include <string>

namespace System {

// The translation of `key` in `language` (a code such as "de" or "de_DE", or a name such as
// "German"; "" for the current language), or `defaultText` when no table holds one.
std::string GetLocalizedString(const std::string& key, const std::string& defaultText, const std::string& language);
// The user's language from LC_ALL, LC_MESSAGES or LANG without encoding and modifier
// ("de_DE.UTF-8" gives "de_DE"); "en" when none is set or it is "C" or "POSIX".
std::string CurrentLanguage();

}  // namespace System
