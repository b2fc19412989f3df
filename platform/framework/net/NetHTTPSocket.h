// Net::HTTPSocket: the asynchronous socket. `Send` returns at once; the exchange reports through
// events on the main thread from the run loop: HeadersReceived once, ReceiveProgress and
// SendProgress as data moves, then PageReceived, FileReceived or Error. A subclass overrides the
// event methods; an owner sets the handlers in `On` instead (a subclass's override takes precedence).
//
// Redirects are followed (up to MaximumRedirects, http and https only); a download goes into a
// temporary sibling of the file and replaces the file only after a complete 2xx answer, so a
// failed or non-2xx download leaves no file (FileReceived still reports the status). While an
// exchange runs, a socket held by a shared_ptr keeps itself alive until its last event is handled.
// An exchange ends with error -1001 after InactivitySeconds slower than SlowestBytesPerSecond (by
// default: without a byte), a page (an exchange without a file) also after PageSeconds in all, and
// a download once it holds more than MaximumFileBytes (error -1103).
#pragma once

#include "platform/framework/net/HTTPConnection.h"
#include "platform/framework/runtime/RuntimeException.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Net {

class HTTPSocket : public std::enable_shared_from_this<HTTPSocket>, protected HTTPConnection {
 public:
  struct Handlers {
    std::function<bool(HTTPSocket&, const std::string& realm, std::string& name, std::string& password)>
        AuthenticationRequired;
    std::function<void(HTTPSocket&, const RuntimeException& error)> Error;
    std::function<void(HTTPSocket&, const std::string& url, int status, const std::filesystem::path& file)>
        FileReceived;
    std::function<void(HTTPSocket&, const std::string& url, int status)> HeadersReceived;
    std::function<void(HTTPSocket&, const std::string& url, int status, const std::string& content)> PageReceived;
    std::function<void(HTTPSocket&, std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData)>
        ReceiveProgress;
    std::function<void(HTTPSocket&, std::int64_t bytesSent, std::int64_t bytesLeft)> SendProgress;
  };

  static constexpr int kDefaultMaximumRedirects = 10;
  static constexpr long kDefaultInactivitySeconds = 60;

  HTTPSocket() = default;
  ~HTTPSocket() override = default;

  virtual void ClearRequestHeaders();
  // Drops the exchange in progress, if any; it reports nothing more.
  virtual void Disconnect();
  virtual std::string RequestHeader(const std::string& name) const;
  virtual void RequestHeader(const std::string& name, const std::string& value);
  virtual std::string ResponseHeader(const std::string& name) const;
  virtual void Send(const std::string& method, const std::string& url);
  // Throws IOException when the file cannot be written.
  virtual void Send(const std::string& method, const std::string& url, const std::filesystem::path& file);
  virtual void SetRequestContent(const std::string& content, const std::string& mimeType);

  Handlers On;
  bool ValidateCertificates = true;
  int MaximumRedirects = kDefaultMaximumRedirects;
  // Whether a redirect from an https address may go only to https (a refused one is error -1002).
  bool SecureRedirectsOnly = false;
  long InactivitySeconds = kDefaultInactivitySeconds;
  long SlowestBytesPerSecond = 1;
  // 0: a page may take any time while bytes keep coming.
  long PageSeconds = 0;
  // 0: a download may have any size.
  std::int64_t MaximumFileBytes = 0;
  // Whether ReceiveProgress is handed the bytes that arrived; without, it gets "" and the bytes
  // are not copied for it.
  bool PassNewData = true;

 protected:
  virtual bool AuthenticationRequired(const std::string& realm, std::string& name, std::string& password);
  virtual void Error(const RuntimeException& error);
  virtual void FileReceived(const std::string& url, int status, const std::filesystem::path& file);
  virtual void HeadersReceived(const std::string& url, int status);
  virtual void PageReceived(const std::string& url, int status, const std::string& content);
  virtual void ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData);
  virtual void SendProgress(std::int64_t bytesSent, std::int64_t bytesLeft);

 private:
  void send(const std::string& method, const std::string& url, std::optional<std::filesystem::path> file);
  void headersArrived(const std::string& url, int status) override;
  void dataArrived(std::int64_t received, std::int64_t total, const std::string& newData) override;
  void dataSent(std::int64_t sent, std::int64_t left) override;
  bool credentialsWanted(const std::string& realm, const InternetHeaders& headers, std::string& name,
                         std::string& password) override;
  void completed(Outcome& outcome) override;
};

}  // namespace Net
