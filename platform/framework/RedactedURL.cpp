#include "platform/framework/RedactedURL.h"

namespace Net {

std::string RedactedURL(const std::string& url) {
  std::string text = url.substr(0, url.find_first_of("?#"));
  const auto scheme = text.find("://");
  const auto authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
  const auto authorityEnd = text.find('/', authorityStart);
  const auto at = text.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd);
  if (at != std::string::npos && at >= authorityStart) text.erase(authorityStart, at + 1 - authorityStart);
  return text;
}

}  // namespace Net
