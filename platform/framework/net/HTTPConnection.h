// What both socket families share: request headers and content, one transfer at a time, answers
// to authentication challenges, and the order of the events of one exchange (headers once, then
// progress, then the outcome). Subclasses turn the hooks into their own events.
#pragma once

#include "platform/framework/net/InternetHeaders.h"
#include "platform/framework/net/Transfer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Net {

class HTTPConnection : private Transfer::Client {
 public:
  struct Outcome {
    std::string url;
    int status = 0;
    InternetHeaders headers;
    std::string content;                          // the body, for a request into memory
    std::optional<std::filesystem::path> file;    // the destination, for a download
    int errorNumber = 0;                          // 0: the exchange completed (whatever its status)
    std::string message;
  };

  HTTPConnection(const HTTPConnection&) = delete;
  HTTPConnection& operator=(const HTTPConnection&) = delete;

 protected:
  // How often a server's challenge is answered before its answer is taken as the response.
  static constexpr int kMaximumChallenges = 3;

  HTTPConnection() = default;
  virtual ~HTTPConnection() = default;

  // Drops any running exchange and starts `request` (credentials come from challenges). `keepAlive`
  // is held until the outcome has been handled. Throws IOException when a download file cannot be made.
  void start(Request request, std::shared_ptr<void> keepAlive);
  // Drops the running exchange; no event follows.
  void stop();
  bool busy() const { return transfer_ != nullptr; }

  void setRequestHeader(const std::string& name, const std::string& value);
  std::string requestHeader(const std::string& name) const;
  void clearRequestHeaders() { headers_.clear(); }
  void setRequestContent(const std::string& content, const std::string& mimeType);
  // The headers of the latest response (of the running exchange once its headers are in).
  const InternetHeaders& responseHeaders() const { return responseHeaders_; }

  virtual void headersArrived(const std::string& url, int status) = 0;
  virtual void dataArrived(std::int64_t received, std::int64_t total, const std::string& newData) = 0;
  virtual void dataSent(std::int64_t sent, std::int64_t left) = 0;
  virtual bool credentialsWanted(const std::string& realm, const InternetHeaders& headers, std::string& name,
                                 std::string& password) = 0;
  virtual void completed(Outcome& outcome) = 0;

 private:
  void transferChanged(Transfer& transfer) override;
  void begin(std::shared_ptr<void> keepAlive);
  // Reports what is new; false when a handler dropped or replaced the exchange meanwhile.
  bool report(Transfer& transfer, std::uint64_t generation);
  bool answerChallenge(Transfer& transfer, std::uint64_t generation, std::shared_ptr<void>& keepAlive);

  std::vector<std::pair<std::string, std::string>> headers_;
  std::string content_;
  Request request_;
  std::unique_ptr<Transfer> transfer_;
  std::shared_ptr<void> keepAlive_;
  InternetHeaders responseHeaders_;
  std::string spareData_;  // the buffer last handed to dataArrived, kept for the next bytes
  std::uint64_t generation_ = 0;
  int challenges_ = 0;
  bool headersReported_ = false;
  std::int64_t sentReported_ = 0;
};

}  // namespace Net
