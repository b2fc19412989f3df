// One HTTP exchange on the transfer engine: the request as configured, and what has arrived so far.
// A download to a file goes into a hidden temporary sibling that only `commitFile` moves into place.
#pragma once

#include "platform/framework/net/InternetHeaders.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Net {

struct Request {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string content;
  std::optional<std::filesystem::path> file;
  long inactivitySeconds = 60;         // slower than slowestBytesPerSecond this long ends the transfer
  long slowestBytesPerSecond = 1;      // 1: only a transfer without a byte ends
  long overallSeconds = 0;             // 0: no cap on the whole transfer
  std::int64_t maximumFileBytes = 0;   // 0: no cap on a download to a file
  long maximumRedirects = 0;    // 0: redirects are answers
  bool keepSecureScheme = false;  // true: from an https address, redirects go to https only
  bool validateCertificates = true;
  std::string name;  // credentials answering an authentication challenge
  std::string password;
  std::string challenge;  // the WWW-Authenticate field they answer
  bool keepNewData = true;  // false: takeNewData answers "" and the body is not copied for it
};

class Transfer {
 public:
  class Client {
   public:
    virtual void transferChanged(Transfer& transfer) = 0;

   protected:
    ~Client() = default;
  };

  // Throws IOException when the temporary file cannot be made.
  Transfer(const Request& request, Client& client);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void start();

  // The status line and header fields of the last response; complete once body data or the end arrived.
  bool headersComplete() const { return headersComplete_; }
  int status() const { return status_; }
  const InternetHeaders& headers() const { return headers_; }
  // The realm of the server's authentication challenge when the answer is one ("" when it names none).
  std::optional<std::string> challengeRealm() const;

  std::int64_t bytesReceived() const { return received_; }
  std::int64_t totalBytes() const { return total_; }  // -1 when unknown
  // Puts the body bytes that arrived since the last call ("" unless the request keeps them) into
  // `into`, whose buffer the transfer keeps for the bytes to come.
  void takeNewData(std::string& into) {
    reported_ = received_;
    into.clear();
    newData_.swap(into);
  }
  bool hasNewData() const { return received_ != reported_; }
  std::int64_t bytesSent() const { return sent_; }
  std::int64_t bytesToSend() const { return toSend_; }

  bool done() const { return done_; }
  int errorNumber() const { return errorNumber_; }
  // The body held in memory (no file was given).
  std::string takeContent() { return std::move(content_); }
  // Moves a finished 2xx download into place; false (and no file) otherwise.
  bool commitFile();
  // The address as requested (not where redirects led).
  const std::string& url() const { return url_; }

 private:
  friend class TransferEngine;

  static std::size_t headerArrived(char* data, std::size_t size, std::size_t count, void* transfer);
  static std::size_t bodyArrived(char* data, std::size_t size, std::size_t count, void* transfer);
  static int progressed(void* transfer, std::int64_t, std::int64_t, std::int64_t sent, std::int64_t toSend);
  void finish(int result);
  void discardFile();

  Client& client_;
  void* easy_;
  void* headerList_ = nullptr;
  std::string url_;
  std::uint64_t id_ = 0;
  bool running_ = false;
  bool notified_ = false;

  std::optional<std::filesystem::path> file_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;

  int status_ = 0;
  InternetHeaders headers_;
  bool headersComplete_ = false;
  std::string content_;
  std::string newData_;
  bool keepNewData_;
  std::int64_t maximumFileBytes_;
  bool secureRedirectsOnly_;
  std::int64_t received_ = 0;
  std::int64_t reported_ = 0;
  std::int64_t total_ = -1;
  std::int64_t sent_ = 0;
  std::int64_t toSend_ = 0;
  bool done_ = false;
  bool tooLarge_ = false;
  int errorNumber_ = 0;
  int writeError_ = 0;  // errno of the write into the file that failed
};

}  // namespace Net
