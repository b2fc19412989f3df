/*
 * Passes an address to ShowURL only when it begins with a web scheme; for others it writes an
 * error to the log and returns false without calling the opener.
 */
#include "ui/menus/OpenWebPage.h"

#include "common/Helpers.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/files/Opener.h"

#include <algorithm>
#include <cctype>

namespace {

bool isWebAddress(const std::string& url) {
  const std::string head = ascii::lowered(url.substr(0, 8));
  return head.starts_with("http://") || head.starts_with("https://");
}

}  // namespace

bool OpenWebPage(const std::string& url) {
  if (isWebAddress(url)) return ShowURL(url);
  Helpers::Log("Not a web address, not opened: " + url, Helpers::kError);
  return false;
}
