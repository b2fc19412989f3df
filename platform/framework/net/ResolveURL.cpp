/*
 * Wraps curl's URL parser, with a handle that frees itself on every return; failures come back as
 * "" rather than as exceptions.
 */
#include "platform/framework/net/ResolveURL.h"

#include "platform/framework/runtime/AsciiCase.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

using URLHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// The text belongs to curl, so it is copied before curl_free.
std::string part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) return "";
  std::string result = text;
  curl_free(text);
  return result;
}

}  // namespace

std::string ResolveURL(const std::string& base, const std::string& reference) {
  const URLHandle url(curl_url(), &curl_url_cleanup);
  if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return "";
  if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) return "";
  return part(url.get(), CURLUPART_URL);
}

std::string URLScheme(const std::string& url) {
  const URLHandle parsed(curl_url(), &curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return "";
  return ascii::lowered(part(parsed.get(), CURLUPART_SCHEME));
}
