/*
 * Finds a translation by trying several folders for a language and answering from the first table
 * that holds the key. GetLocalizedString takes the folders from tableFolders; for each, lookUp
 * compares the file on disk with its cached state and calls parse only when they differ. The cache
 * lives as long as the process and is shared by all callers under one mutex. A missing, unreadable
 * or malformed table acts like one without the key, so the search moves on and ends at the default
 * text.
 */
#include "platform/framework/files/LocalizedText.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

namespace {

// Cocoa's values for NSUTF8StringEncoding and, below, NSUnicodeStringEncoding.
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
  // Both separators count: "pt-BR" gives "pt". A text without one, such as "German", is its own
  // code and is not listed twice.
  std::string code = language.substr(0, language.find_first_of("_-"));
  if (code != language) folders.push_back(code);
  auto name = languageNames().find(code);
  if (name != languageNames().end()) folders.push_back(name->second);
  return folders;
}

// A file that cannot be opened gives "", the same as an empty one.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

// The table's entries; empty when the table is unreadable or malformed.
std::unordered_map<std::string, std::string> parse(const std::filesystem::path& table) {
  std::unordered_map<std::string, std::string> translations;
  std::string bytes = readFile(table);
  if (bytes.empty()) return translations;
  // A byte-order mark, FF FE or FE FF, selects UTF-16; a table without one is read as UTF-8.
  bool utf16 = bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
  // Declared outside the try block, so that the autoreleased objects last until parse is left, by
  // whichever way.
  objc::AutoreleasePool pool;
  try {
    id data = objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(bytes.data()),
                                                    static_cast<unsigned long>(bytes.size()));
    id text = objc::send<id, "initWithData:encoding:">(objc::send<id, "alloc">(objc::cls<"NSString">()), data,
                                                      utf16 ? kUnicodeStringEncoding : kUTF8StringEncoding);
    // alloc and init give an object this code owns; handing it to the pool releases it even when a
    // later step throws.
    objc::send<id, "autorelease">(text);
    id entries = objc::send<id, "propertyListFromStringsFileFormat">(text);
    id keys = objc::send<id, "allKeys">(entries);
    unsigned long count = objc::send<unsigned long, "count">(keys);
    for (unsigned long i = 0; i < count; ++i) {
      id key = objc::send<id, "objectAtIndex:">(keys, i);
      id value = objc::send<id, "objectForKey:">(entries, key);
      // A property list can also hold arrays and dictionaries; only pairs of texts are kept.
      if (objc::send<BOOL, "isKindOfClass:">(key, objc::cls<"NSString">()) &&
          objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSString">()))
        translations.emplace(objc::text(key), objc::text(value));
    }
  } catch (const RuntimeException&) {
    // Drops what was gathered before the exception, so a malformed table counts as empty, not as
    // half read.
    translations.clear();
  }
  return translations;
}

// A table read once and read again only when the file on disk changed.
struct Table {
  struct stat file {};
  std::unordered_map<std::string, std::string> translations;
};

bool sameFile(const struct stat& a, const struct stat& b) {
  // The inode tells a replaced table from the old one even at equal size, and the modification
  // time shows an edit in place.
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The table's translation of `key`; false when the table is missing, unreadable or lacks it.
bool lookUp(const std::filesystem::path& table, const std::string& key, std::string& translation) {
  struct stat file {};
  // The state is taken before the table is read. A change during the reading thus leaves the older
  // state in the cache, and the next call reads again.
  if (stat(table.c_str(), &file) != 0) return false;
  static std::mutex mutex;
  static std::map<std::string, Table> tables;
  // Held through parse as well, so a table is not read by two threads at once.
  std::lock_guard lock(mutex);
  // A new entry starts with an all-zero state that matches no real file, so its first use parses
  // the table.
  Table& cached = tables[table.string()];
  if (!sameFile(cached.file, file)) cached = {file, parse(table)};
  auto found = cached.translations.find(key);
  if (found == cached.translations.end()) return false;
  // Copied under the lock, since another thread may replace the table's entries once it is
  // released.
  translation = found->second;
  return true;
}

}  // namespace

namespace System {

std::string CurrentLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset and the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    std::string language(value);
    language = language.substr(0, language.find_first_of(".@"));
    // The first variable that is set decides: LC_ALL=C gives "en" even when LANG is de_DE.UTF-8.
    if (language.empty() || language == "C" || language == "POSIX") break;
    return language;
  }
  return "en";
}

std::string GetLocalizedString(const std::string& key, const std::string& defaultText, const std::string& language) {
  std::filesystem::path resources = ResourcesFolder();
  std::string translation;
  // The test for "/" keeps every folder tried a direct child of the resources folder.
  for (const auto& folder : tableFolders(language.empty() ? CurrentLanguage() : language))
    if (folder.find('/') == std::string::npos && lookUp(resources / (folder + ".lproj") / "Localizable.strings", key, translation)) return translation;
  return defaultText;
}

}  // namespace System
