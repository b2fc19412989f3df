/*
 * Cuts the host out of a URL by text searches alone, without checking that the URL is well formed.
 */
#include "common/MiscMethods.h"

#include "platform/framework/runtime/TextFunctions.h"

namespace MiscMethods {

std::string URLHost(const std::string& url, bool keepScheme) {
  std::size_t schemeEnd = url.find("://");
  std::string front = schemeEnd == std::string::npos ? "" : url.substr(0, schemeEnd + 3);
  std::string rest = url.substr(front.size());
  std::string host = rest.substr(0, rest.find_first_of("/?#"));
  // The path is already cut off, so an "@" in it is not taken for the end of user-info.
  host.erase(0, host.rfind('@') == std::string::npos ? 0 : host.rfind('@') + 1);
  if (SameText(Left(host, 4), "www.")) {
    // The prefix moves to the front part, which is returned only with keepScheme.
    front += host.substr(0, 4);
    host.erase(0, 4);
  }
  return keepScheme ? front + host : host;
}

}  // namespace MiscMethods
