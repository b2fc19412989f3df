/*
 * Passes each public call on to the lower-case methods of the HTTPConnection base and turns the
 * base's callbacks into events. Send copies the current option fields into a Request and hands it
 * to start. The callbacks headersArrived, dataArrived, dataSent, credentialsWanted and completed
 * each call a virtual event method, whose default here calls the matching handler in On. An
 * override that does not call its base version therefore leaves that handler uncalled.
 */
#include "platform/framework/net/NetHTTPSocket.h"

#include "platform/framework/runtime/Exceptions.h"

namespace Net {

void HTTPSocket::ClearRequestHeaders() { clearRequestHeaders(); }

void HTTPSocket::Disconnect() { stop(); }

std::string HTTPSocket::RequestHeader(const std::string& name) const { return requestHeader(name); }

void HTTPSocket::RequestHeader(const std::string& name, const std::string& value) { setRequestHeader(name, value); }

std::string HTTPSocket::ResponseHeader(const std::string& name) const { return responseHeaders().Value(name); }

void HTTPSocket::Send(const std::string& method, const std::string& url) { send(method, url, std::nullopt); }

void HTTPSocket::Send(const std::string& method, const std::string& url, const std::filesystem::path& file) {
  send(method, url, file);
}

void HTTPSocket::SetRequestContent(const std::string& content, const std::string& mimeType) {
  setRequestContent(content, mimeType);
}

// The options are copied into the Request here, so set the public fields before Send; a later
// change reaches the next exchange, not this one.
void HTTPSocket::send(const std::string& method, const std::string& url, std::optional<std::filesystem::path> file) {
  Request request;
  request.method = method;
  request.url = url;
  request.inactivitySeconds = InactivitySeconds;
  request.slowestBytesPerSecond = SlowestBytesPerSecond;
  // With PageSeconds at 30, a page gets a cap of 30 seconds and a download gets 0, which means no
  // cap.
  request.overallSeconds = file ? 0 : PageSeconds;
  request.maximumFileBytes = MaximumFileBytes;
  request.file = std::move(file);
  request.maximumRedirects = MaximumRedirects;
  request.validateCertificates = ValidateCertificates;
  request.keepSecureScheme = SecureRedirectsOnly;
  request.keepNewData = PassNewData;
  // lock() yields an empty pointer when no shared_ptr holds the socket, where shared_from_this()
  // would throw; such a socket must be kept alive by its owner.
  start(std::move(request), weak_from_this().lock());
}

// The handler fills name and password through the references; without a handler the answer is
// false and both stay as they were.
bool HTTPSocket::AuthenticationRequired(const std::string& realm, std::string& name, std::string& password) {
  return On.AuthenticationRequired && On.AuthenticationRequired(*this, realm, name, password);
}

// Calling an empty std::function throws, so this and the other events test the handler first.
void HTTPSocket::Error(const RuntimeException& error) {
  if (On.Error) On.Error(*this, error);
}

void HTTPSocket::FileReceived(const std::string& url, int status, const std::filesystem::path& file) {
  if (On.FileReceived) On.FileReceived(*this, url, status, file);
}

void HTTPSocket::HeadersReceived(const std::string& url, int status) {
  if (On.HeadersReceived) On.HeadersReceived(*this, url, status);
}

void HTTPSocket::PageReceived(const std::string& url, int status, const std::string& content) {
  if (On.PageReceived) On.PageReceived(*this, url, status, content);
}

void HTTPSocket::ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData) {
  if (On.ReceiveProgress) On.ReceiveProgress(*this, bytesReceived, totalBytes, newData);
}

void HTTPSocket::SendProgress(std::int64_t bytesSent, std::int64_t bytesLeft) {
  if (On.SendProgress) On.SendProgress(*this, bytesSent, bytesLeft);
}

void HTTPSocket::headersArrived(const std::string& url, int status) { HeadersReceived(url, status); }

void HTTPSocket::dataArrived(std::int64_t received, std::int64_t total, const std::string& newData) {
  ReceiveProgress(received, total, newData);
}

void HTTPSocket::dataSent(std::int64_t sent, std::int64_t left) { SendProgress(sent, left); }

bool HTTPSocket::credentialsWanted(const std::string& realm, const InternetHeaders&, std::string& name,
                                   std::string& password) {
  return AuthenticationRequired(realm, name, password);
}

// Exactly one of the three events follows. The error test comes first, so a failed download
// reports Error even when a file is set; a 404 without an error number is still a PageReceived or
// FileReceived.
void HTTPSocket::completed(Outcome& outcome) {
  if (outcome.errorNumber != 0) {
    Error(NetworkException(outcome.message, outcome.errorNumber));
  } else if (outcome.file) {
    FileReceived(outcome.url, outcome.status, *outcome.file);
  } else {
    PageReceived(outcome.url, outcome.status, outcome.content);
  }
}

}  // namespace Net
