/*
 * Offers each request in two forms over HTTPConnection: send starts it and returns, while wait
 * starts it and runs the transfer engine until it ends. Both lead to completed, which records
 * status, headers and error code and then, depending on blocking_, either keeps the body for wait
 * or calls one event method. The event methods are virtual and by default forward to the matching
 * handler in On, if one is set. Both forms share one connection, so starting a request drops the
 * one still running.
 */
#include "platform/framework/net/HTTPSocket.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/net/TransferEngine.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

void HTTPSocket::Get(const std::string& url) { send("GET", url, std::nullopt); }

void HTTPSocket::Get(const std::string& url, const std::filesystem::path& file) { send("GET", url, file); }

// The blocking Get forms go through the virtual SendRequest, so an override of it sees them too;
// the forms without a time-out call send directly.
std::string HTTPSocket::Get(const std::string& url, int timeout) { return SendRequest("GET", url, timeout); }

bool HTTPSocket::Get(const std::string& url, const std::filesystem::path& file, int timeout) {
  return SendRequest("GET", url, file, timeout);
}

void HTTPSocket::GetHeaders(const std::string& url) { send("HEAD", url, std::nullopt); }

InternetHeaders HTTPSocket::GetHeaders(const std::string& url, int timeout) {
  return wait("HEAD", url, std::nullopt, timeout) ? pageHeaders_ : InternetHeaders();
}

void HTTPSocket::SendRequest(const std::string& method, const std::string& url) { send(method, url, std::nullopt); }

void HTTPSocket::SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file) {
  send(method, url, file);
}

bool HTTPSocket::SendRequest(const std::string& method, const std::string& url, const std::filesystem::path& file,
                             int timeout) {
  return wait(method, url, file, timeout);
}

// The status does not matter here: the body of a 404 is returned like that of a 200, so callers
// that care must check HTTPStatusCode.
std::string HTTPSocket::SendRequest(const std::string& method, const std::string& url, int timeout) {
  return wait(method, url, std::nullopt, timeout) ? std::move(blockingContent_) : std::string();
}

void HTTPSocket::Post(const std::string& url) { send("POST", url, std::nullopt); }

void HTTPSocket::Post(const std::string& url, const std::filesystem::path& file) { send("POST", url, file); }

std::string HTTPSocket::Post(const std::string& url, int timeout) {
  return wait("POST", url, std::nullopt, timeout) ? std::move(blockingContent_) : std::string();
}

bool HTTPSocket::Post(const std::string& url, const std::filesystem::path& file, int timeout) {
  return wait("POST", url, file, timeout);
}

Net::Request HTTPSocket::request(const std::string& method, const std::string& url,
                                 std::optional<std::filesystem::path> file) const {
  Net::Request made;
  made.method = method;
  made.url = Prepared(url);
  made.file = std::move(file);
  made.maximumRedirects = MaximumRedirects;
  return made;
}

void HTTPSocket::send(const std::string& method, const std::string& url, std::optional<std::filesystem::path> file) {
  blocking_ = false;
  // The exchange holds the socket until its outcome is handled. A socket not owned by a shared_ptr
  // yields null here, and its owner must then keep it alive.
  start(request(method, url, std::move(file)), weak_from_this().lock());
}

bool HTTPSocket::wait(const std::string& method, const std::string& url, std::optional<std::filesystem::path> file,
                      int timeout) {
  Net::Request made = request(method, url, std::move(file));
  // A time-out of 30 stays 30; 0 or less falls back to the overall cap, 900 by default.
  made.inactivitySeconds = timeout > 0 ? timeout : MaximumBlockingSeconds;
  made.overallSeconds = MaximumBlockingSeconds;
  blockingContent_.clear();
  lastErrorCode_ = kCancelled;  // stays when the exchange ends without an outcome (closed, or a handler threw)
  statusCode_ = 0;
  pageHeaders_.Clear();
  // The program quits while the loop runs: a yielding wait begins no exchange then, and drops the
  // one under way, so that the quit ends the program at once.
  const auto abandoned = [this] { return Yield && appkit::quitting(); };
  if (abandoned()) return false;
  blocking_ = true;
  // No keep-alive is needed for later: an exchange still running after the loop is stopped before
  // this call returns.
  start(std::move(made), nullptr);
  // curl enforces the cap; this deadline only guards against a transfer that never reports back.
  const auto deadline = Clock::now() + std::chrono::seconds(MaximumBlockingSeconds + 1);
  while (busy() && Clock::now() < deadline && !abandoned()) {
    Net::TransferEngine::runOnce(Yield, std::chrono::duration<double>(deadline - Clock::now()).count());
  }
  if (busy()) {
    stop();
    // Only the deadline counts as a time-out; a wait abandoned because the program quits keeps
    // kCancelled.
    if (!abandoned()) lastErrorCode_ = -1001;
  }
  blocking_ = false;
  return lastErrorCode_ == 0;
}

bool HTTPSocket::AuthenticationRequired(const std::string& realm, const InternetHeaders& headers, std::string& name,
                                        std::string& password) {
  // Without a handler the answer is false, and the challenge itself becomes the response.
  return On.AuthenticationRequired && On.AuthenticationRequired(*this, realm, headers, name, password);
}

void HTTPSocket::DownloadComplete(const std::string& url, int status, const InternetHeaders& headers,
                                  const std::filesystem::path& file) {
  if (On.DownloadComplete) On.DownloadComplete(*this, url, status, headers, file);
}

void HTTPSocket::Error(int code) {
  if (On.Error) On.Error(*this, code);
}

void HTTPSocket::HeadersReceived(const InternetHeaders& headers, int status) {
  if (On.HeadersReceived) On.HeadersReceived(*this, headers, status);
}

void HTTPSocket::PageReceived(const std::string& url, int status, const InternetHeaders& headers,
                              const std::string& content) {
  if (On.PageReceived) On.PageReceived(*this, url, status, headers, content);
}

void HTTPSocket::ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData) {
  if (On.ReceiveProgress) On.ReceiveProgress(*this, bytesReceived, totalBytes, newData);
}

void HTTPSocket::headersArrived(const std::string&, int status) {
  // Stored before the event, so a handler that reads HTTPStatusCode or PageHeaders already sees
  // this response.
  statusCode_ = status;
  pageHeaders_ = responseHeaders();
  HeadersReceived(pageHeaders_, status);
}

void HTTPSocket::dataArrived(std::int64_t received, std::int64_t total, const std::string& newData) {
  ReceiveProgress(received, total, newData);
}

bool HTTPSocket::credentialsWanted(const std::string& realm, const InternetHeaders& headers, std::string& name,
                                   std::string& password) {
  return AuthenticationRequired(realm, headers, name, password);
}

void HTTPSocket::completed(Outcome& outcome) {
  statusCode_ = outcome.status;
  pageHeaders_ = outcome.headers;
  lastErrorCode_ = outcome.errorNumber;
  const bool unwanted = outcome.file && (outcome.status < 200 || outcome.status >= 300);
  // A download answered with 404 sets LastErrorCode to -1011, which makes wait return false.
  // outcome.errorNumber stays 0, so the asynchronous form still calls DownloadComplete, with
  // status 404, and not Error.
  if (lastErrorCode_ == 0 && unwanted) lastErrorCode_ = kUnwantedStatus;
  // A blocking call gets its result from wait and none of the closing events; HeadersReceived and
  // ReceiveProgress have still been called along the way.
  if (blocking_) {
    blockingContent_ = std::move(outcome.content);
  } else if (outcome.errorNumber != 0) {
    Error(outcome.errorNumber);
  } else if (outcome.file) {
    DownloadComplete(outcome.url, outcome.status, outcome.headers, *outcome.file);
  } else {
    PageReceived(outcome.url, outcome.status, outcome.headers, outcome.content);
  }
}
