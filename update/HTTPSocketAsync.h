// The updater's non-blocking HTTP client: every request asks for an uncached answer with
// certificate validation on, follows at most kMaximumRedirects redirects, and hands pages over
// with a flag telling whether their bytes are UTF-8 text. The base's other events (Error,
// HeadersReceived, ReceiveProgress, SendProgress) reach the owner through `On` unchanged.
#pragma once

#include "platform/framework/net/NetHTTPSocket.h"

#include <functional>
#include <memory>
#include <string>

class FolderItem;
class RuntimeException;
class Timer;

namespace Tide {

class HTTPSocketAsync : public Net::HTTPSocket {
 public:
  struct Handlers {
    // `utf8`: the content is valid UTF-8 text; otherwise it is plain bytes (a picture).
    std::function<void(HTTPSocketAsync&, const std::string& url, int status, const std::string& content, bool utf8)>
        PageReceived;
    std::function<void(HTTPSocketAsync&, const std::string& url, int status, const std::shared_ptr<FolderItem>& file)>
        FileReceived;
    std::function<bool(HTTPSocketAsync&, const std::string& realm, std::string& name, std::string& password)>
        AuthenticationRequired;
  };

  static constexpr int kMaximumRedirects = 5;

  // Drops the request in progress, then starts a GET; the answer comes as PageReceived or Error.
  void Get(const std::string& url);
  // The same, the body written into `file`; the answer comes as FileReceived or Error, also when
  // the file cannot be written (from the event loop, as every answer).
  void Get(const std::string& url, const std::shared_ptr<FolderItem>& file);
  // Drops the request in progress, or the failure still to be reported.
  void Disconnect() override;

  Handlers Events;

 protected:
  bool AuthenticationRequired(const std::string& realm, std::string& name, std::string& password) override;
  void FileReceived(const std::string& url, int status, const std::filesystem::path& file) override;
  void PageReceived(const std::string& url, int status, const std::string& content) override;

 private:
  void SetSecure();
  bool Event_AuthenticationRequired(const std::string& realm, std::string& name, std::string& password);
  void Event_FileReceived(const std::string& url, int status, const std::filesystem::path& file);
  void Event_PageReceived(const std::string& url, int status, const std::string& content);

  std::string Username;
  std::string Password;
  // A request that failed as it started, reported on the next pass of the event loop.
  std::shared_ptr<RuntimeException> failure_;
  std::shared_ptr<Timer> failureTimer_;
};

}  // namespace Tide
