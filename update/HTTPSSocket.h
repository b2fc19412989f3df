// The updater's blocking HTTP client. Before each request it picks TLS and the port from the
// address, asks for an uncached answer, and takes a user name and password written into the
// address ("https://name:password@host/...") out of it to answer the server's challenge. The
// challenge comes from the host of that address only: this socket follows no redirects itself.
#pragma once

#include "platform/framework/net/HTTPSecureSocket.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Tide {

class HTTPSSocket : public HTTPSecureSocket {
 public:
  struct Handlers {
    std::function<bool(HTTPSSocket&, const std::string& realm, const InternetHeaders& headers, std::string& name,
                       std::string& password)>
        AuthenticationRequired;
  };

  void Get(const std::string& url) override;
  void Get(const std::string& url, const std::filesystem::path& file) override;
  std::string Get(const std::string& url, int timeout) override;
  bool Get(const std::string& url, const std::filesystem::path& file, int timeout) override;
  void GetHeaders(const std::string& url) override;
  InternetHeaders GetHeaders(const std::string& url, int timeout) override;
  void SendRequest(const std::string& method, const std::string& url) override;
  void SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file) override;
  bool SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file,
                   int timeout) override;
  std::string SendRequest(const std::string& method, const std::string& url, int timeout) override;

  // Where the chain of redirects from `url` leads, trimmed: HEAD requests of `timeout` seconds
  // each, at most `hopLimit` of them. Only the redirects LastRedirect follows are followed; a
  // failed request ends the chain. When the last allowed request still redirects, its target is
  // the answer.
  std::string GetRedirectAddress(std::string url, int timeout, int hopLimit);

  struct Redirect {
    // Where it leads; "" when the answer is no redirect, or one that is never followed.
    std::string target;
    // The transfers' error number of a redirect never followed: -1022 from https to another
    // scheme, -1002 to a scheme other than http and https; 0 otherwise.
    int refused = 0;
  };
  // The last answer, to a request for `url`, as a redirect: a 3xx answer with a Location (a
  // relative one read against `url`), followed only to http or https, never from https to http.
  Redirect LastRedirect(const std::string& url) const;

  bool ForceSecure = false;
  Handlers Events;

 protected:
  bool AuthenticationRequired(const std::string& realm, const InternetHeaders& headers, std::string& name,
                              std::string& password) override;

 private:
  bool Event_AuthenticationRequired(const std::string& realm, const InternetHeaders& headers, std::string& name,
                                    std::string& password);
  // Chooses TLS and the port, sets the no-cache headers and takes credentials out of `url`.
  void SetSecure(std::string& url);
  // Runs `request` with a prepared copy of `url`; a request the base passes on to another of
  // these operations is prepared only once.
  template <class Request>
  auto WithSecure(const std::string& url, Request request) {
    if (preparing_) return request(url);
    struct Prepared {
      bool& flag;
      ~Prepared() { flag = false; }
    } prepared{preparing_ = true};
    std::string address = url;
    SetSecure(address);
    return request(address);
  }

  std::string Username;
  std::string Password;
  bool preparing_ = false;
};

}  // namespace Tide
