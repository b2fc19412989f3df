/*
 * Runs one transfer at a time for a subclass: start copies headers and content into the request,
 * begin creates the transfer, and transferChanged turns its callbacks into hook calls. A hook may
 * itself start or stop an exchange, so begin, stop and a finished transfer each advance
 * generation_, and code that finds it changed after a hook returns without touching the newer
 * state. A finished transfer goes first to answerChallenge, then to report for whatever is still
 * unreported, and last to completed.
 */
#include "platform/framework/net/HTTPConnection.h"

#include "platform/framework/net/HTTPError.h"
#include "platform/framework/runtime/AsciiCase.h"

#include <algorithm>
#include <utility>

namespace Net {

void HTTPConnection::setRequestHeader(const std::string& name, const std::string& value) {
  auto found = std::find_if(headers_.begin(), headers_.end(), [&](const auto& field) { return ascii::same(field.first, name); });
  // Replacing in place keeps one field per name: setting "Accept" and then "ACCEPT" leaves a
  // single entry, still spelled "Accept".
  if (found == headers_.end()) {
    headers_.emplace_back(name, value);
  } else {
    found->second = value;
  }
}

std::string HTTPConnection::requestHeader(const std::string& name) const {
  for (const auto& [field, value] : headers_) {
    if (ascii::same(field, name)) return value;
  }
  return {};
}

void HTTPConnection::setRequestContent(const std::string& content, const std::string& mimeType) {
  content_ = content;
  setRequestHeader("Content-Type", mimeType);
}

void HTTPConnection::start(Request request, std::shared_ptr<void> keepAlive) {
  const auto previous = keepAlive_;  // released only once the new exchange holds its own
  stop();
  request.headers = headers_;
  request.content = content_;
  request_ = std::move(request);
  // Reset here and not in begin, which also resends a request after an answered challenge; a reset
  // there would let a server challenge without end.
  challenges_ = 0;
  begin(std::move(keepAlive));
}

void HTTPConnection::begin(std::shared_ptr<void> keepAlive) {
  ++generation_;
  responseHeaders_.Clear();
  headersReported_ = false;
  sentReported_ = 0;
  Transfer::Client& client = *this;
  transfer_ = std::make_unique<Transfer>(request_, client);
  keepAlive_ = std::move(keepAlive);
  transfer_->start();
}

void HTTPConnection::stop() {
  ++generation_;
  transfer_.reset();
  auto released = std::move(keepAlive_);  // may be the last reference: released on return
}

void HTTPConnection::transferChanged(Transfer& transfer) {
  // A callback from a transfer already dropped or replaced is ignored.
  if (&transfer != transfer_.get()) return;
  if (!transfer.done()) {
    const auto keepAlive = keepAlive_;  // a handler that disconnects must not end this object under us
    // A response that carries a challenge is held back while it runs; if no credentials are given,
    // the report after its end delivers it.
    if (!transfer.challengeRealm()) report(transfer, generation_);
    return;
  }
  auto keepAlive = std::move(keepAlive_);  // declared first: this object outlives the finished transfer
  // With transfer_ empty, busy() is false before any hook runs, so a handler can start the next
  // exchange straight away.
  auto finished = std::move(transfer_);
  const auto generation = ++generation_;
  if (answerChallenge(*finished, generation, keepAlive)) return;
  if (!report(*finished, generation)) return;
  Outcome outcome;
  outcome.url = finished->url();
  outcome.status = finished->status();
  outcome.headers = finished->headers();
  outcome.errorNumber = finished->errorNumber();
  if (outcome.errorNumber == 0) {
    if (request_.file) {
      outcome.file = request_.file;
      const bool wanted = outcome.status >= 200 && outcome.status < 300;
      // The commit is tried for any status, but its failure counts only for 2xx: a 404 without a
      // file keeps error number 0.
      if (!finished->commitFile() && wanted) outcome.errorNumber = -3003;
    } else {
      outcome.content = finished->takeContent();
    }
  }
  outcome.message = MessageForError(outcome.errorNumber);
  completed(outcome);
}

bool HTTPConnection::answerChallenge(Transfer& transfer, std::uint64_t generation, std::shared_ptr<void>& keepAlive) {
  const auto realm = transfer.challengeRealm();
  if (!realm || transfer.errorNumber() != 0 || challenges_ >= kMaximumChallenges) return false;
  ++challenges_;
  std::string name = request_.name;
  std::string password = request_.password;
  const bool answered = credentialsWanted(*realm, transfer.headers(), name, password);
  // True makes transferChanged return at once, leaving the handler's own exchange alone.
  if (generation != generation_) return true;  // the handler started or dropped an exchange itself
  if (!answered) return false;
  // Kept in request_, so the next challenge offers the handler the credentials last tried.
  request_.name = name;
  request_.password = password;
  request_.challenge = transfer.headers().Value("WWW-Authenticate");
  begin(std::move(keepAlive));
  return true;
}

bool HTTPConnection::report(Transfer& transfer, std::uint64_t generation) {
  if (!headersReported_ && transfer.headersComplete()) {
    headersReported_ = true;
    responseHeaders_ = transfer.headers();
    headersArrived(transfer.url(), transfer.status());
    if (generation != generation_) return false;
  }
  if (transfer.hasNewData()) {
    // A buffer of its own for the handler (the transfer may go meanwhile, or a nested pass report
    // more); handed back afterwards, so that no pass allocates or grows one anew.
    std::string data = std::exchange(spareData_, {});
    transfer.takeNewData(data);
    dataArrived(transfer.bytesReceived(), transfer.totalBytes(), data);
    if (generation != generation_) return false;
    spareData_ = std::move(data);
  }
  if (transfer.bytesSent() != sentReported_) {
    sentReported_ = transfer.bytesSent();
    dataSent(transfer.bytesSent(), transfer.bytesToSend() - transfer.bytesSent());
    if (generation != generation_) return false;
  }
  return true;
}

}  // namespace Net
