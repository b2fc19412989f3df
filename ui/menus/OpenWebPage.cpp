#include "ui/menus/OpenWebPage.h"

#include "common/Helpers.h"
#include "platform/framework/files/Opener.h"

#include <algorithm>
#include <cctype>

namespace {

bool isWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.starts_with("http://") || head.starts_with("https://");
}

}  // namespace

bool OpenWebPage(const std::string& url) {
  if (isWebAddress(url)) return ShowURL(url);
  Helpers::Log("Not a web address, not opened: " + url, Helpers::kError);
  return false;
}
