// HTTPSocket: the classic socket. The forms without a time-out return at once and report through
// events; the forms with one block until the exchange ends, running the run loop one pass at a
// time meanwhile: with Yield the whole loop (timers, sockets, queued application events), without
// it only the transfers. `timeout` is the inactivity time-out in seconds (0: none); every blocking
// call also ends after MaximumBlockingSeconds, so a server that drips bytes cannot hold it for ever.
// The asynchronous forms end after 60 seconds without a byte. Redirects are answers unless
// MaximumRedirects allows following them.
#pragma once

#include "platform/framework/net/HTTPConnection.h"
#include "platform/framework/net/InternetHeaders.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class HTTPSocket : public std::enable_shared_from_this<HTTPSocket>, protected Net::HTTPConnection {
 public:
  struct Handlers {
    std::function<bool(HTTPSocket&, const std::string& realm, const InternetHeaders& headers, std::string& name,
                       std::string& password)>
        AuthenticationRequired;
    std::function<void(HTTPSocket&, const std::string& url, int status, const InternetHeaders& headers,
                       const std::filesystem::path& file)>
        DownloadComplete;
    std::function<void(HTTPSocket&, int code)> Error;
    std::function<void(HTTPSocket&, const InternetHeaders& headers, int status)> HeadersReceived;
    std::function<void(HTTPSocket&, const std::string& url, int status, const InternetHeaders& headers,
                       const std::string& content)>
        PageReceived;
    std::function<void(HTTPSocket&, std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData)>
        ReceiveProgress;
  };

  static constexpr long kMaximumBlockingSeconds = 900;
  // LastErrorCode of a download into a file that the server answered with a status other than 2xx.
  static constexpr int kUnwantedStatus = -1011;
  // LastErrorCode of a blocking call that was closed before its exchange ended.
  static constexpr int kCancelled = -999;

  HTTPSocket() = default;
  ~HTTPSocket() override = default;

  virtual void Get(const std::string& url);
  virtual void Get(const std::string& url, const std::filesystem::path& file);
  // The body; "" when the exchange failed or timed out.
  virtual std::string Get(const std::string& url, int timeout);
  // True when the file arrived whole with a 2xx status; otherwise no file is left.
  virtual bool Get(const std::string& url, const std::filesystem::path& file, int timeout);
  virtual void GetHeaders(const std::string& url);
  // Empty headers when the exchange failed.
  virtual InternetHeaders GetHeaders(const std::string& url, int timeout);
  virtual void SendRequest(const std::string& method, const std::string& url);
  virtual void SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file);
  virtual bool SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file,
                           int timeout);
  virtual std::string SendRequest(const std::string& method, const std::string& url, int timeout);

  // POST of the request content, in the four forms of Get. Not virtual: a subclass's preparation
  // of its other requests does not reach them.
  void Post(const std::string& url);
  void Post(const std::string& url, const std::filesystem::path& file);
  std::string Post(const std::string& url, int timeout);
  bool Post(const std::string& url, const std::filesystem::path& file, int timeout);
  // The body of the requests that follow, with its Content-Type.
  void SetRequestContent(const std::string& content, const std::string& mimeType) {
    setRequestContent(content, mimeType);
  }

  void SetRequestHeader(const std::string& name, const std::string& value) { setRequestHeader(name, value); }
  void ClearRequestHeaders() { clearRequestHeaders(); }
  // Drops the exchange in progress; it reports nothing more.
  void Close() { stop(); }

  // 0 after an exchange that completed, else the platform's error number.
  int LastErrorCode() const { return lastErrorCode_; }
  int HTTPStatusCode() const { return statusCode_; }
  const InternetHeaders& PageHeaders() const { return pageHeaders_; }

  Handlers On;
  bool Yield = false;
  int MaximumRedirects = 0;
  long MaximumBlockingSeconds = kMaximumBlockingSeconds;

 protected:
  // The address actually requested for `url`.
  virtual std::string Prepared(const std::string& url) const { return url; }

  virtual bool AuthenticationRequired(const std::string& realm, const InternetHeaders& headers, std::string& name,
                                      std::string& password);
  virtual void DownloadComplete(const std::string& url, int status, const InternetHeaders& headers,
                                const std::filesystem::path& file);
  virtual void Error(int code);
  virtual void HeadersReceived(const InternetHeaders& headers, int status);
  virtual void PageReceived(const std::string& url, int status, const InternetHeaders& headers,
                            const std::string& content);
  virtual void ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData);

 private:
  void send(const std::string& method, const std::string& url, std::optional<std::filesystem::path> file);
  bool wait(const std::string& method, const std::string& url, std::optional<std::filesystem::path> file,
            int timeout);
  Net::Request request(const std::string& method, const std::string& url,
                       std::optional<std::filesystem::path> file) const;
  void headersArrived(const std::string& url, int status) override;
  void dataArrived(std::int64_t received, std::int64_t total, const std::string& newData) override;
  void dataSent(std::int64_t, std::int64_t) override {}
  bool credentialsWanted(const std::string& realm, const InternetHeaders& headers, std::string& name,
                         std::string& password) override;
  void completed(Outcome& outcome) override;

  int lastErrorCode_ = 0;
  int statusCode_ = 0;
  InternetHeaders pageHeaders_;
  bool blocking_ = false;
  std::string blockingContent_;
};
