/*
 * Rewrites the requested address with curl's URL parser; an address that does not parse, or has
 * another scheme than http or https, comes back unchanged.
 */
#include "platform/framework/net/HTTPSecureSocket.h"

#include <curl/curl.h>
#include <strings.h>

#include <memory>

std::string HTTPSecureSocket::Prepared(const std::string& url) const {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
  if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return url;
  char* scheme = nullptr;
  curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0);
  const bool plain = scheme != nullptr && strcasecmp(scheme, "http") == 0;
  const bool secure = scheme != nullptr && strcasecmp(scheme, "https") == 0;
  curl_free(scheme);
  if (!plain && !secure) return url;  // refused when sent
  if (Secure && plain) curl_url_set(parts.get(), CURLUPART_SCHEME, "https", 0);
  char* port = nullptr;
  if (Port > 0 && curl_url_get(parts.get(), CURLUPART_PORT, &port, 0) == CURLUE_NO_PORT) {
    curl_url_set(parts.get(), CURLUPART_PORT, std::to_string(Port).c_str(), 0);
  }
  curl_free(port);
  char* made = nullptr;
  // The flag leaves out a port that is the scheme's default, such as 443 for https.
  if (curl_url_get(parts.get(), CURLUPART_URL, &made, CURLU_NO_DEFAULT_PORT) != CURLUE_OK) return url;
  std::string result = made;
  curl_free(made);
  return result;
}
