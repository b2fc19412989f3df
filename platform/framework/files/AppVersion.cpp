/*
 * Turns the version text of a bundle's Info plist into numbers. Current passes the running
 * bundle's folder to FromBundle, which fetches the text and hands it to Parse. Parse walks it left
 * to right with one index, which number moves past the digits it reads, so each step starts where
 * the last one stopped.
 */
#include "platform/framework/files/AppVersion.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

#include <cctype>

namespace {

// Reads the digits at `at` (0 when there are none) and moves past them.
int number(const std::string& text, std::size_t& at) {
  long value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
    // Stops taking digits once nine significant ones are held, so the result fits an int; the rest
    // are still skipped: "1234567890" reads as 123456789.
    if (value < 100000000) value = value * 10 + (text[at] - '0');
    ++at;
  }
  return static_cast<int>(value);
}

std::string plistText(id plist, const char* key) {
  id value = objc::send<id, "objectForKey:">(plist, objc::string(key));
  if (value == nullptr || !objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSString">())) return {};
  return objc::text(value);
}

std::string bundleVersionText(const std::filesystem::path& bundle) {
  objc::AutoreleasePool pool;
  for (const char* name : {"Info-gnustep.plist", "Info.plist"}) {
    std::filesystem::path file = bundle / "Resources" / name;
    // The first plist that exists decides, even when it yields no version or raises an exception:
    // the text is then empty and the other plist is not tried.
    if (!std::filesystem::exists(file)) continue;
    std::string text;
    try {
      id plist = objc::send<id, "dictionaryWithContentsOfFile:">(objc::cls<"NSDictionary">(), objc::string(file.string()));
      text = plistText(plist, "CFBundleShortVersionString");
      if (text.empty()) text = plistText(plist, "CFBundleVersion");
    } catch (const RuntimeException&) {
    }
    return text;
  }
  return {};
}

}  // namespace

AppVersion AppVersion::Parse(const std::string& text) {
  AppVersion version;
  version.VersionString = text;
  std::size_t at = 0;
  int* fields[] = {&version.MajorVersion, &version.MinorVersion, &version.BugVersion};
  for (std::size_t field = 0; field < 3; ++field) {
    if (field > 0) {
      // A dot counts only with a digit behind it. "1.2." ends at its second dot with 1, 2, 0, and
      // as that dot is no stage letter, the stage stays final.
      if (at + 1 >= text.size() || text[at] != '.' || std::isdigit(static_cast<unsigned char>(text[at + 1])) == 0) break;
      ++at;
    }
    *fields[field] = number(text, at);
  }
  // For "1.2.3b4" the index is now at the "b": beta, then 4. A letter without digits, as in
  // "1.2b", leaves 0.
  if (at < text.size()) {
    switch (ascii::lower(text[at])) {
      case 'd': version.StageCode = kDevelopment; break;
      case 'a': version.StageCode = kAlpha; break;
      case 'b': version.StageCode = kBeta; break;
      default: return version;
    }
    ++at;
    version.NonReleaseVersion = number(text, at);
  }
  return version;
}

AppVersion AppVersion::FromBundle(const std::filesystem::path& bundle) { return Parse(bundleVersionText(bundle)); }

AppVersion AppVersion::Current() { return FromBundle(System::BundleFolder()); }
