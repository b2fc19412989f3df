/*
 * Downloads a web address into a file while the caller waits, and turns received bytes into text.
 * DownloadFile first settles the file name and the target, then claims the target's path, and
 * after that lets fetch do the transfer. Refusals and failed transfers after the claim are logged
 * with their reason and then announced to the user. The set of claimed paths is static and shared
 * by all downloads in the process.
 */
#include "common/Globals.h"

#include "common/Helpers.h"
#include "common/NotificationCenter.h"
#include "common/StringLib.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/net/Network.h"
#include "platform/framework/files/SpecialFolder.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <set>

namespace {

constexpr std::size_t kNameMax = 255;

// The URL's last path segment, without query and fragment.
std::string lastSegment(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the segment;
  // "host/p/pic.png?x=1" gives "pic.png".
  return path.substr(path.rfind('/') + 1);
}

// Gives what follows the last dot: "gz" for "archive.tar.gz", and "" for a segment without a dot
// or ending in one.
std::string extensionOf(const std::string& segment) {
  std::size_t dot = segment.rfind('.');
  return dot == std::string::npos ? "" : segment.substr(dot + 1);
}

// At most kNameMax bytes, cut at a character boundary before the extension.
std::string fittingName(const std::string& name, const std::string& extension) {
  if (name.size() <= kNameMax) return name;
  std::string tail = extension.empty() ? "" : "." + extension;
  // A tail that fills the limit leaves no room for the name itself.
  if (tail.size() >= kNameMax) return "";
  // For "png" the tail takes 4 bytes, so at most 251 of the name stay. Bytes of the form 10xxxxxx
  // continue a UTF-8 character; the loop steps back until the cut falls before a first byte.
  std::size_t keep = kNameMax - tail.size();
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.substr(0, keep) + tail;
}

std::shared_ptr<FolderItem> downloadFolder() {
  auto folder = SpecialFolder::Temporary()->Child("com.kestly.gullrake");
  if (!folder->Exists()) folder->CreateAsFolder();
  return folder;
}

bool isWebURL(const std::string& url) {
  return SameText(Left(url, 7), "http://") || SameText(Left(url, 8), "https://");
}

// Transfers under way, by target path: while the event loop runs during one, a second download
// into the same file is refused.
class TargetClaim {
 public:
  // insert reports false when the path is already in the set. path_ must stay declared before
  // claimed_, since members are initialised in that order and claimed_ reads path_.
  explicit TargetClaim(std::string path) : path_(std::move(path)), claimed_(claims().insert(path_).second) {}
  ~TargetClaim() {
    // A refused claim must not erase the entry, which belongs to the transfer still running.
    if (claimed_) claims().erase(path_);
  }
  // A copy would erase the path when destroyed, while the first claim is still in force.
  TargetClaim(const TargetClaim&) = delete;
  TargetClaim& operator=(const TargetClaim&) = delete;
  bool claimed() const { return claimed_; }

 private:
  static std::set<std::string>& claims() {
    static std::set<std::string> paths;
    return paths;
  }
  std::string path_;
  bool claimed_;
};

void logFailure(const std::string& url, const std::string& reason) {
  Helpers::Log("Globals.DownloadFile :: Failed to download " + url + ", " + reason, Helpers::kDebug);
}

void logErrorCode(int code) { Helpers::Log("Failed to download image, Error: " + std::to_string(code), Helpers::kDebug); }

// Tells the user that the download into `folder` failed, and logs it.
void reportFailure(const FolderItem& folder, int code) {
  // Notify throws when no centre is registered; DownloadFile calls logFailure before coming here,
  // so the reason is in the log by then.
  NotificationCenter::Notify(folder.Name() + " Error: " + std::to_string(code), "", "Connection Time Out", "", "");
  logErrorCode(code);
}

// The transfer into a hidden file beside the target, renamed to the target after a whole 2xx answer.
bool fetch(const std::string& url, FolderItem& target, HTTPSocket& socket, int timeOut) {
  // The digest replaces the name, so the prefix cannot push a name of 255 bytes over the limit.
  // Sharing the target's parent folder makes the last step a plain rename.
  auto partial = target.Parent()->Child(".partial-" + StringLib::StringMD5(target.Name()));
  bool fetched = socket.Get(url, partial->Path(), timeOut);
  socket.Close();
  if (fetched) {
    partial->Name(target.Name());
    if (partial->LastErrorCode() == 0) return true;
  }
  // Reached after a failed transfer and after a failed rename; neither leaves the partial file
  // behind as a result.
  if (partial->Exists()) partial->Delete();
  return false;
}

}  // namespace

namespace Globals {

std::shared_ptr<FolderItem> DownloadFile(const std::string& url, std::shared_ptr<FolderItem> folder,
                                         const std::string& fileName, std::shared_ptr<HTTPSocket>& socket,
                                         int timeOut) {
  if (!socket) socket = std::make_shared<HTTPSocket>();
  // With the event loop running during the transfer, another DownloadFile can start before this
  // one returns, which is why TargetClaim exists.
  socket->Yield = true;
  std::string segment = lastSegment(url);
  if (url.empty() || (segment.empty() && fileName.empty())) return nullptr;
  std::string extension = extensionOf(segment);
  std::string name = fileName.empty() ? segment : fileName;
  // With a URL ending in "pic.png" the name "cover" becomes "cover.png", while "cover.png" stays
  // as it is.
  if (!extension.empty() && !SameText(Right(name, Len(extension)), extension)) name += "." + extension;
  bool ownFolder = !folder;
  if (ownFolder) folder = downloadFolder();
  std::shared_ptr<FolderItem> target = folder->Child(fittingName(name, extension));
  if (!target) {
    logFailure(url, "no file can be made of the name \"" + name + "\"");
    logErrorCode(socket->LastErrorCode());
    return nullptr;
  }
  if (target->Exists()) {
    if (!ownFolder) return target;
    // In the private folder an earlier copy is removed and the URL fetched anew; in the caller's
    // folder it counts as the result.
    target->Delete();
  }
  // Held until the function returns, so the path stays claimed through the transfer and the
  // failure report.
  TargetClaim claim(target->NativePath());
  if (!isWebURL(url)) {
    logFailure(url, "only http and https addresses are fetched");
  } else if (!System::Network::IsConnected()) {
    logFailure(url, "no network connection");
  } else if (!claim.claimed()) {
    logFailure(url, "the file is being downloaded already");
  } else {
    if (fetch(url, *target, *socket, timeOut < 1 ? kDefaultTimeOut : timeOut)) return target;
    int status = socket->HTTPStatusCode();
    logFailure(url, "Error: " + std::to_string(socket->LastErrorCode()) +
                        (status != 0 ? ", HTTP status " + std::to_string(status) : ""));
  }
  // The three refusals above end here too, although no transfer was started for them.
  reportFailure(*folder, socket->LastErrorCode());
  return target;
}

std::string MemoryBlockToText(const MemoryBlock& data) {
  try {
    // This decoding throws on bytes that are not valid UTF-8, and the exception selects Latin-1:
    // 0xE9 followed by a space fails here and is then read as "é" and a space.
    return TextEncoding::UTF8.Decode(data.ToString());
  } catch (const UnsupportedFormatException&) {
    return TextEncoding::WindowsLatin1.Decode(data.ToString(), true);
  }
}

}  // namespace Globals
