/*
 * Cuts the URL at its first "?" or "#", then, if a "://" is present, erases what lies between it
 * and the host, up to the last "@" before the path.
 */
#include "platform/framework/runtime/RedactURL.h"

std::string RedactURL(const std::string& url) {
  std::string result = url.substr(0, url.find_first_of("?#"));
  std::size_t scheme = result.find("://");
  std::size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
  std::size_t authorityEnd = std::min(result.find('/', authority), result.size());
  std::size_t at = result.rfind('@', authorityEnd);
  if (scheme != std::string::npos && at != std::string::npos && at >= authority) result.erase(authority, at + 1 - authority);
  return result;
}
