/*
 * Looks up a key's translation in the Localizable.strings tables of the resources folder, for a
 * given language or else the one set in the environment. The language becomes a list of .lproj
 * folder names, tried from the most specific on, and the first table that has the key wins. A
 * table is read and parsed anew at each lookup. One that is missing or lacks the key moves the
 * search on, and the default text is what remains.
 */
#include "platform/framework/LocalizedText.h"

#include "platform/framework/ApplicationBundle.h"
#include "platform/framework/RuntimeException.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr objc::NativeEnum kUTF8StringEncoding = 4;
constexpr objc::NativeEnum kUnicodeStringEncoding = 10;

// The folder names of the older, named form for the common language codes.
const std::map<std::string, std::string>& languageNames() {
  static const std::map<std::string, std::string> names = {
      {"cs", "Czech"},    {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},     {"en", "English"},
      {"es", "Spanish"},  {"fi", "Finnish"},  {"fr", "French"},     {"hu", "Hungarian"}, {"it", "Italian"},
      {"ja", "Japanese"}, {"ko", "Korean"},   {"nb", "Norwegian"},  {"nl", "Dutch"},     {"no", "Norwegian"},
      {"pl", "Polish"},   {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"},   {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"zh", "Chinese"},
  };
  return names;
}

// "de_DE" looks in de_DE.lproj, de.lproj and German.lproj, in that order.
std::vector<std::string> tableFolders(const std::string& language) {
  std::vector<std::string> folders = {language};
  // Without a separator find_first_of gives npos and the code is the whole language: "de" yields
  // de and German, with no folder twice.
  std::string code = language.substr(0, language.find_first_of("_-"));
  if (code != language) folders.push_back(code);
  auto name = languageNames().find(code);
  if (name != languageNames().end()) folders.push_back(name->second);
  return folders;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

// The table's translation of `key`; false when the table is missing, unreadable or lacks it.
bool lookUp(const std::filesystem::path& table, const std::string& key, std::string& translation) {
  std::string bytes = readFile(table);
  if (bytes.empty()) return false;
  // A byte order mark of either order selects UTF-16; without one the bytes are decoded as UTF-8.
  bool utf16 = bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
  objc::AutoreleasePool pool;
  bool found = false;
  try {
    id data = objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(bytes.data()),
                                                    static_cast<unsigned long>(bytes.size()));
    id text = objc::send<id, "initWithData:encoding:">(objc::send<id, "alloc">(objc::cls<"NSString">()), data,
                                                      utf16 ? kUnicodeStringEncoding : kUTF8StringEncoding);
    objc::send<id, "autorelease">(text);
    id entries = objc::send<id, "propertyListFromStringsFileFormat">(text);
    id value = objc::send<id, "objectForKey:">(entries, objc::string(key));
    if (value != nullptr && objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSString">())) {
      translation = objc::text(value);
      found = true;
    }
  } catch (const RuntimeException&) {
    return false;
  }
  return found;
}

}  // namespace

namespace System {

std::string CurrentLanguage() {
  // The precedence of POSIX locales: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    std::string language(value);
    // Drops the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE".
    language = language.substr(0, language.find_first_of(".@"));
    // C and POSIX name no language. They end the search instead of passing it to a weaker
    // variable, and the result is English.
    if (language.empty() || language == "C" || language == "POSIX") break;
    return language;
  }
  return "en";
}

std::string GetLocalizedString(const std::string& key, const std::string& defaultText, const std::string& language) {
  std::filesystem::path resources = ResourcesFolder();
  std::string translation;
  // A name with a slash would lead to something other than a direct child of the resources folder,
  // so it is passed over.
  for (const auto& folder : tableFolders(language.empty() ? CurrentLanguage() : language))
    if (folder.find('/') == std::string::npos && lookUp(resources / (folder + ".lproj") / "Localizable.strings", key, translation)) return translation;
  return defaultText;
}

}  // namespace System
