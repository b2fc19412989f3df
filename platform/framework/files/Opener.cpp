/*
 * Checks a target and hands it to the opener program as one argument; true means that the program
 * was started, not that anything was shown. ShowURL takes every scheme schemeOf accepts,
 * ShowFeedURL only a short list.
 */
#include "platform/framework/files/Opener.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/files/Spawn.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool open(const std::string& target) {
  const char* opener = std::getenv("GULLRAKE_OPENER");
  return spawning::startDetached({opener != nullptr && *opener != '\0' ? opener : "xdg-open", target});
}

// The scheme in lower case; "" when the text does not start with one or holds control characters.
std::string schemeOf(const std::string& url) {
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return {};
  std::size_t colon = url.find(':');
  // The first character must be a letter, so a URL is never mistaken for an option starting with
  // "-".
  if (colon == std::string::npos || colon == 0 || !ascii::isLetter(url[0])) return {};
  std::string scheme = url.substr(0, colon);
  bool wellFormed = std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return ascii::isAlnum(c) || c == '+' || c == '-' || c == '.';
  });
  if (!wellFormed) return {};
  // Lowering lets "HTTPS:" match ShowFeedURL's list; the opener still gets the URL as written.
  return ascii::lowered(scheme);
}

}  // namespace

bool ShowURL(const std::string& url) { return !schemeOf(url).empty() && open(url); }

bool ShowFeedURL(const std::string& url) {
  std::string scheme = schemeOf(url);
  return (scheme == "http" || scheme == "https" || scheme == "magnet") && open(url);
}

bool LaunchWithDefaultApplication(const std::string& nativePath) {
  // The leading "/" likewise keeps a path from looking like an option.
  return !nativePath.empty() && nativePath.front() == '/' && open(nativePath);
}
