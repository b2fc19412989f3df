#include "update/HTTPSSocket.h"

#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "update/CompiledPattern.h"
#include "platform/framework/net/ResolveURL.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <strings.h>

#include <utility>

namespace Tide {

namespace {

RegEx& credentialsPattern() {
  static CompiledPattern pattern(R"(^(https?://)([^:/\x20@]+):([^:/\x20@]*)@(.*))");
  return pattern.regex;
}

}  // namespace

void HTTPSSocket::SetSecure(std::string& url) {
  const std::string trimmed = Trim(url);
  const bool secure = ForceSecure || (trimmed.size() >= 8 && strncasecmp(trimmed.c_str(), "https://", 8) == 0);
  Secure = secure;
  Port = secure ? 443 : 80;
  SetRequestHeader("Cache-Control", "private, no-cache, max-age=0");
  SetRequestHeader("Pragma", "no-cache");
  std::shared_ptr<RegExMatch> match;
  try {
    match = credentialsPattern().Search(url);
  } catch (const RegExException&) {
    match = nullptr;  // an address that is not UTF-8 carries no credentials we could read
  }
  if (match) {
    Username = DecodeURLComponent(match->SubExpressionString(2));
    Password = DecodeURLComponent(match->SubExpressionString(3));
    url = match->SubExpressionString(1) + match->SubExpressionString(4);
  } else {
    Username.clear();
    Password.clear();
  }
  url = Trim(url);  // the transfer refuses an address with blanks around it
}

void HTTPSSocket::Get(const std::string& url) {
  WithSecure(url, [&](const std::string& address) { HTTPSecureSocket::Get(address); });
}

void HTTPSSocket::Get(const std::string& url, const std::filesystem::path& file) {
  WithSecure(url, [&](const std::string& address) { HTTPSecureSocket::Get(address, file); });
}

std::string HTTPSSocket::Get(const std::string& url, int timeout) {
  return WithSecure(url, [&](const std::string& address) { return HTTPSecureSocket::Get(address, timeout); });
}

bool HTTPSSocket::Get(const std::string& url, const std::filesystem::path& file, int timeout) {
  return WithSecure(url, [&](const std::string& address) { return HTTPSecureSocket::Get(address, file, timeout); });
}

void HTTPSSocket::GetHeaders(const std::string& url) {
  WithSecure(url, [&](const std::string& address) { HTTPSecureSocket::GetHeaders(address); });
}

InternetHeaders HTTPSSocket::GetHeaders(const std::string& url, int timeout) {
  return WithSecure(url, [&](const std::string& address) { return HTTPSecureSocket::GetHeaders(address, timeout); });
}

void HTTPSSocket::SendRequest(const std::string& method, const std::string& url) {
  WithSecure(url, [&](const std::string& address) { HTTPSecureSocket::SendRequest(method, address); });
}

void HTTPSSocket::SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file) {
  WithSecure(url, [&](const std::string& address) { HTTPSecureSocket::SendRequest(method, address, file); });
}

bool HTTPSSocket::SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file,
                              int timeout) {
  return WithSecure(url, [&](const std::string& address) {
    return HTTPSecureSocket::SendRequest(method, address, file, timeout);
  });
}

std::string HTTPSSocket::SendRequest(const std::string& method, const std::string& url, int timeout) {
  return WithSecure(url,
                  [&](const std::string& address) { return HTTPSecureSocket::SendRequest(method, address, timeout); });
}

std::string HTTPSSocket::GetRedirectAddress(std::string url, int timeout, int hopLimit) {
  if (url.empty()) return url;
  for (int hops = 0; hops < hopLimit; ++hops) {
    if (GetHeaders(url, timeout).Count() == 0) break;
    std::string next = LastRedirect(url).target;
    if (next.empty()) break;
    url = std::move(next);
  }
  return Trim(url);
}

HTTPSSocket::Redirect HTTPSSocket::LastRedirect(const std::string& url) const {
  const int status = HTTPStatusCode();
  const std::string location = Trim(PageHeaders().Value("Location"));
  if (status < 300 || status > 399 || location.empty()) return {};
  std::string next = ResolveURL(Trim(url), location);
  const std::string scheme = URLScheme(next);
  if (URLScheme(Trim(url)) == "https" && scheme != "https") return {"", -1022};  // never less secure
  if (scheme != "https" && scheme != "http") return {"", -1002};
  return {std::move(next), 0};
}

bool HTTPSSocket::AuthenticationRequired(const std::string& realm, const InternetHeaders& headers, std::string& name,
                                         std::string& password) {
  return Event_AuthenticationRequired(realm, headers, name, password);
}

bool HTTPSSocket::Event_AuthenticationRequired(const std::string& realm, const InternetHeaders& headers,
                                               std::string& name, std::string& password) {
  if (Events.AuthenticationRequired && Events.AuthenticationRequired(*this, realm, headers, name, password))
    return true;
  if (Username.empty()) return false;
  name = Username;
  password = Password;
  return true;
}

}  // namespace Tide
