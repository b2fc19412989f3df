/*
 * Sets up a curl easy handle from a Request and gathers the answer as curl's callbacks deliver it.
 * Headers go into headers_, the body into content_ or a temporary file, and each change queues the
 * transfer with the engine, which later tells the client. At the end the engine calls finish,
 * which settles the error number and status; only then can commitFile judge whether the download
 * is kept. The object hands its own address to curl and the engine, so it cannot be copied, and
 * its destructor withdraws it from both.
 */
#include "platform/framework/net/Transfer.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/net/HTTPError.h"
#include "platform/framework/files/PartialFile.h"
#include "platform/framework/net/TransferEngine.h"
#include "platform/framework/runtime/AsciiCase.h"

#include <curl/curl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Net {

namespace {

// Limits the first address as well as redirects; otherwise curl would accept other schemes it
// supports, such as file.
constexpr const char* kProtocols = "http,https";
// A page kept in memory (a feed, update information) ends with the size error past this; a download
// into a file has no limit.
constexpr curl_off_t kPageLimit = 16 << 20;
// A download into a file whose bytes nobody is handed reads in larger pieces than curl's 16 KB:
// a sixteenth of the run-loop passes, polls and reads per megabyte. Bytes kept for a handler pile
// up between passes (curl reads on while the socket has more), so they keep the small pieces.
constexpr long kFileBufferBytes = 256 << 10;

// " a b\r\n" becomes "a b". Once a first character is found, the search for the last one cannot
// fail.
std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

CURL* easyOf(void* easy) { return static_cast<CURL*>(easy); }

}  // namespace

// Redirects are held to https only if the request asks for it and its own address starts with
// "https:", in any letter case.
Transfer::Transfer(const Request& request, Client& client)
    : client_(client),
      easy_(curl_easy_init()),
      url_(request.url),
      file_(request.file),
      keepNewData_(request.keepNewData),
      maximumFileBytes_(request.maximumFileBytes),
      secureRedirectsOnly_(request.keepSecureScheme && strncasecmp(request.url.c_str(), "https:", 6) == 0) {
  if (easy_ == nullptr) throw NetworkException("The transfer could not be made.");
  if (file_) {
    descriptor_ = PartialFile::Make(*file_, temporary_);
    if (descriptor_ < 0) {
      // errno is saved before the cleanup can change it. The handle is freed by hand because a
      // constructor that throws never runs its destructor.
      const int error = errno;
      curl_easy_cleanup(easyOf(easy_));
      throw IOException("The file " + file_->string() + " cannot be written: " + std::strerror(error), error);
    }
  }
  CURL* easy = easyOf(easy_);
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secureRedirectsOnly_ ? "https" : kProtocols);
  // With 0 redirects allowed, following is off and a 302 is itself the answer; with it on,
  // exceeding the maximum is an error.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.maximumRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, request.maximumRedirects);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, request.validateCertificates ? 1L : 0L);
  // 2 makes curl match the certificate's name against the host; 0 skips that check.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, request.validateCertificates ? 2L : 0L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, request.inactivitySeconds);
  // A limit of 0 would switch off the low-speed check, and a stalled transfer would not end by it,
  // so 1 is the least.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, std::max(request.slowestBytesPerSecond, 1L));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.inactivitySeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.overallSeconds);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::headerArrived);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::bodyArrived);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::progressed);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // curl calls the progress function only when this is 0.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (file_ && !keepNewData_) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kFileBufferBytes);

  // NOBODY tells curl to expect no body; a custom method name alone would leave it waiting for
  // one. A GET with content needs its name set too, since the post fields below would turn it into
  // a POST.
  if (request.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET" || !request.content.empty()) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (!request.content.empty()) {
    toSend_ = static_cast<std::int64_t>(request.content.size());
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise the
    // content would end at its first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.content.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.content.c_str());
  }
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
  // curl keeps a pointer to the list and does not copy it, so the list must live until the
  // destructor has cleaned up the handle.
  headerList_ = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  if (!request.name.empty() || !request.password.empty()) {
    curl_easy_setopt(easy, CURLOPT_USERNAME, request.name.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password.c_str());
    // Basic is sent at once; other schemes are negotiated.
    const bool basic = ascii::same(std::string_view(request.challenge).substr(0, 5), "basic");
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, basic ? CURLAUTH_BASIC : CURLAUTH_ANY);
  }
}

// The order matters: the engine lets go of the handle before it is freed, and the header list goes
// after the handle that points to it. A file not committed by now is deleted.
Transfer::~Transfer() {
  TransferEngine::shared().remove(*this);
  curl_easy_cleanup(easyOf(easy_));
  curl_slist_free_all(static_cast<curl_slist*>(headerList_));
  discardFile();
}

void Transfer::start() { TransferEngine::shared().add(*this); }

// Without a value there is no challenge to answer; an empty string is a challenge without a realm.
// Both realm="a b" and an unquoted realm=x followed by a comma are read, giving a b and x.
std::optional<std::string> Transfer::challengeRealm() const {
  const std::string challenge = headers_.Value("WWW-Authenticate");
  if (status_ != 401 || challenge.empty()) return std::nullopt;
  const char* key = strcasestr(challenge.c_str(), "realm=");
  if (key == nullptr) return std::string();
  std::string realm = key + 6;
  if (!realm.empty() && realm.front() == '"') {
    const auto end = realm.find('"', 1);
    // Without a closing quote, the rest of the field is the realm.
    return realm.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  }
  return realm.substr(0, realm.find_first_of(", "));
}

// Call it after finish: until then errorNumber_ is 0 and a partial 200 answer would pass as
// wanted. A second call returns false, as the descriptor is gone.
bool Transfer::commitFile() {
  if (!file_ || descriptor_ < 0) return false;
  const bool wanted = errorNumber_ == 0 && status_ >= 200 && status_ < 300;
  // Closing can report a late write error, so it comes before the rename and its result counts.
  const bool closed = close(descriptor_) == 0;
  descriptor_ = -1;
  if (wanted && closed && std::rename(temporary_.c_str(), file_->c_str()) == 0) {
    // The name now belongs to no file of this transfer; clearing it keeps discardFile from
    // unlinking it.
    temporary_.clear();
    return true;
  }
  discardFile();
  return false;
}

void Transfer::discardFile() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

// curl passes one header line per call, not zero-terminated. The blank line that ends the headers
// has no colon and is ignored.
std::size_t Transfer::headerArrived(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // Redirects and authentication rounds bring several responses; each status line drops the
    // previous fields, so the last response remains. "HTTP/1.1 200 OK" gives status 200.
    self.headers_.Clear();
    const auto space = line.find(' ');
    self.status_ = space == std::string::npos ? 0 : std::atoi(line.c_str() + space + 1);
  } else if (const auto colon = line.find(':'); colon != std::string::npos) {
    // Split at the first colon only, so a value such as an address keeps its own.
    self.headers_.AppendHeader(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
  }
  return size * count;
}

std::size_t Transfer::bodyArrived(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  const std::size_t length = size * count;
  if (!self.headersComplete_) {
    self.headersComplete_ = true;
    // curl also reports -1 when the server declared no length.
    curl_off_t total = -1;
    curl_easy_getinfo(easyOf(self.easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    self.total_ = total;
    // Growing by doubling copies the body again and again; a declared length is trusted up to a point.
    if (self.descriptor_ < 0 && total > 0) self.content_.reserve(static_cast<std::size_t>(std::min(total, kPageLimit)));
  }
  if (self.descriptor_ >= 0) {
    // Tested before writing, so the file never exceeds the cap: with a cap of 1000 and 900
    // received, a piece of 200 is refused whole.
    if (self.maximumFileBytes_ > 0 && self.received_ + static_cast<std::int64_t>(length) > self.maximumFileBytes_) {
      self.tooLarge_ = true;
      return 0;  // curl ends the transfer
    }
    // write may take only part of the piece, so the loop goes on from where it stopped; an
    // interrupted call is repeated.
    for (std::size_t written = 0; written < length;) {
      const ssize_t n = write(self.descriptor_, data + written, length - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        self.writeError_ = n < 0 ? errno : 0;
        return 0;  // curl ends the transfer with a write error
      }
      written += static_cast<std::size_t>(n);
    }
  } else {
    if (self.received_ + static_cast<std::int64_t>(length) > kPageLimit) {
      self.tooLarge_ = true;
      return 0;  // curl ends the transfer
    }
    self.content_.append(data, length);
  }
  // Separate from content_, because takeNewData empties this buffer while the page must stay
  // whole.
  if (self.keepNewData_) self.newData_.append(data, length);
  self.received_ += static_cast<std::int64_t>(length);
  // Only queues the transfer; the client hears of it after curl has returned, and several pieces
  // may share one call.
  TransferEngine::shared().notify(self);
  return length;
}

// The upload total is the content's size: curl's own total lagged behind the bytes sent (bytes left went below 0).
int Transfer::progressed(void* transfer, std::int64_t, std::int64_t, std::int64_t sent, std::int64_t) {
  auto& self = *static_cast<Transfer*>(transfer);
  // curl also calls this when nothing has moved; only a changed upload count is news.
  if (sent != self.sent_) {
    self.sent_ = sent;
    TransferEngine::shared().notify(self);
  }
  return 0;
}

// Runs once the handle has left the multi handle but still exists, so its results can be read.
void Transfer::finish(int result) {
  done_ = true;
  long osError = 0;
  curl_easy_getinfo(easyOf(easy_), CURLINFO_OS_ERRNO, &osError);
  if (result == CURLE_WRITE_ERROR && writeError_ != 0) osError = writeError_;
  // A callback that refuses data makes curl report a write error; tooLarge_ tells the size limit
  // apart from a failing disk.
  errorNumber_ = ErrorForTransfer(tooLarge_ ? CURLE_FILESIZE_EXCEEDED : result, osError, secureRedirectsOnly_).number;
  long status = 0;
  curl_easy_getinfo(easyOf(easy_), CURLINFO_RESPONSE_CODE, &status);
  // Without a response curl reports 0, and the status read from the headers stays.
  if (status != 0) status_ = static_cast<int>(status);
  // An answer without a body, such as one to HEAD, never reaches bodyArrived, so its headers count
  // as complete here; a failed connection leaves this false.
  headersComplete_ = status_ != 0;
}

}  // namespace Net
