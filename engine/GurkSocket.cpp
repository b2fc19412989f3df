#include "engine/GurkSocket.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/Globals.h"
#include "common/Helpers.h"
#include "common/StringLib.h"
#include "engine/DownloadTimer.h"
#include "engine/DownloadType.h"
#include "engine/EngineApp.h"
#include "engine/FeedHistory.h"
#include "engine/FeedPage.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FileReplacement.h"
#include "platform/framework/net/HTTPError.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/runtime/RedactURL.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/loop/Timer.h"
#include "platform/objc/CallbackGuard.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

// Whether the running check has shown the missing-connection message.
bool shownNotConnected = false;

bool successful(int status) { return status >= 200 && status <= 299; }

// Takes the socket out of the queue when the handler ends, however it ends.
class QueueLeaver {
 public:
  explicit QueueLeaver(std::function<void()> leave) : leave_(std::move(leave)) {}
  ~QueueLeaver() {
    if (leave_) objc::guard(leave_);
  }
  // The socket stays in the queue: its page is read on later passes.
  void Stay() { leave_ = nullptr; }
  QueueLeaver(const QueueLeaver&) = delete;
  QueueLeaver& operator=(const QueueLeaver&) = delete;

 private:
  std::function<void()> leave_;
};

// The one timer that goes on with the pages read over several passes, on the next pass of the
// event loop.
Timer& pageTurns() {
  static Timer timer;
  return timer;
}

// The one timer that ends the pages whose downloads are all chosen, on the next pass.
Timer& pageEnds() {
  static Timer timer;
  return timer;
}

// The timer runs `action` on the next pass of the event loop, once however often it is asked to.
void onNextPass(Timer& timer, void (*action)()) {
  if (!timer.Action) {
    timer.Period(0);
    timer.Action = [action] { objc::guard(action); };
  }
  timer.Mode(Timer::Modes::Single);
}

bool quitting() {
  const Application* app = Application::Current();
  return app && app->Quitting();
}

// The feed as the user named it, with its address (credentials and query left out).
std::string feedTitle(const std::string& feedURL) {
  const std::string address = RedactURL(feedURL);
  const std::string name = GurkCore::GetFeedNameByHash(StringLib::StringMD5(feedURL));
  return name.empty() ? address : name + " (" + address + ")";
}

// What the parser found wrong, with its line.
std::string reasonOf(const XmlException& error) {
  return error.Line() > 0 ? "Line " + std::to_string(error.Line()) + ": " + error.Message() : error.Message();
}

// Shown after the transfers' news, while the check goes on; one message per feed at a time.
void showMalformedXML(const std::string& feedURL, const std::string& reason) {
  GurkCore::ShowMessageLater(feedURL, "Could not process feed due to malformed XML\n\n" + feedTitle(feedURL) + "\n\n" + reason);
}

// A received file that may be opened: named like a torrent and starting like a bencoded dictionary.
bool isTorrent(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  if (!SameText(Right(name, 8), ".torrent")) return false;
  std::ifstream in(file, std::ios::binary);
  return in.get() == 'd';
}

}  // namespace

GurkSocket::GurkSocket() {
  PassNewData = false;
  long timeOut = AppSettings::Prefs().Value("TimeOut", Globals::kDefaultTimeOut).IntegerValue();
  if (timeOut <= 0) timeOut = Globals::kDefaultTimeOut;
  PageSeconds = timeOut;
  MaximumFileBytes = kMostDownloadBytes;
}

void GurkSocket::Send(const std::string& method, const std::string& url) {
  url_ = url;
  Net::HTTPSocket::Send(method, url);
}

void GurkSocket::Send(const std::string& method, const std::string& url, const std::filesystem::path& file) {
  url_ = url;
  target_ = file;
  // A download may take long, but not slower than the floor for its period, nor without bytes for as
  // long as a page may take in all.
  InactivitySeconds = std::min(PageSeconds, SlowDownloads.seconds);
  SlowestBytesPerSecond = SlowDownloads.bytesPerSecond;
  Net::HTTPSocket::Send(method, url, file);
}

void GurkSocket::Error(const RuntimeException& error) {
  QueueLeaver leave([this] { RemoveFromQue(); });
  // A file that cannot be written (a full disk) is no fault of the server's.
  const bool causeHere = error.ErrorNumber() == kNotWritten || error.ErrorNumber() == Net::kErrorDiskFull;
  if (!target_.empty() && causeHere) GurkCore::DownloadsUnwritable(target_.parent_path().string(), error.Message());
  if (!target_.empty()) GurkCore::DownloadEnded(target_, false, causeHere);
  Helpers::Log("GurkSocket.Error :: " + url_, error, Helpers::kDebug);
  if (error.ErrorNumber() == kNotConnected && !shownNotConnected) {
    shownNotConnected = true;
    GurkCore::ShowMessage(error.Message());
  }
}

void GurkSocket::FileReceived(const std::string&, int status, const std::filesystem::path& file) {
  std::error_code error;
  const bool arrived = successful(status) && std::filesystem::is_regular_file(file, error);
  // Renamed while the download still counts as pending, so that its record follows the new name.
  const std::filesystem::path kept = arrived ? Typed(file) : file;
  const bool copy = arrived && GurkCore::RemovedAsCopy(target_, kept);
  GurkCore::DownloadEnded(target_, arrived);
  if (!arrived) {
    Helpers::Log("GurkSocket.FileReceived :: Failed to download " + url_ + " (HTTP status " +
                     std::to_string(status) + ")",
                 Helpers::kDebug);
    return;
  }
  if (copy) return;
  GurkCore::NotifyAdded(ItemTitle, kept.filename().string());
  if (AppSettings::Prefs().Value("AutoOpen", false).BooleanValue() && isTorrent(kept) &&
      !LaunchWithDefaultApplication(kept.string()))
    Helpers::Log("GurkSocket.FileReceived :: Could not open " + kept.filename().string(), Helpers::kDebug);
}

std::filesystem::path GurkSocket::Typed(const std::filesystem::path& file) {
  if (!TypeUnknown) return file;
  std::string extension = DownloadType::ExtensionOf(file, ResponseHeader("Content-Type"), TypeUnknown->declaredType);
  return extension.empty() ? file : GurkCore::Retyped(file, TypeUnknown->base, extension);
}

void GurkSocket::PageReceived(const std::string&, int status, const std::string& content) {
  const std::string feedURL = url_;
  std::optional<std::string> malformed;
  {
    QueueLeaver leave([this] { RemoveFromQue(); });
    if (!successful(status)) {
      Helpers::Log("GurkSocket.PageReceived :: HTTP status " + std::to_string(status) + " for " + feedURL,
                   Helpers::kDebug);
      // The feed was checked, though its answer is no feed.
      EngineApp::Current().UpdateLastChecked();
      return;
    }
    // A quitting program reads no more pages: their feeds are checked at the next start.
    if (quitting()) return;
    malformed = ProcessPage(content);
    if (page_) leave.Stay();
  }
  if (malformed) showMalformedXML(feedURL, *malformed);
}

void GurkSocket::ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes, const std::string&) {
  TheBytesReceived = bytesReceived;
  TheBytesTotal = totalBytes;
}

std::optional<std::string> GurkSocket::ProcessPage(const std::string& content) {
  const auto deadline = std::chrono::steady_clock::now() + PageSlice;
  // A page of the feed still being read is to be saved first: this one is left to the next check.
  if (std::ranges::any_of(GurkCore::TheSockets(), [this](const auto& other) {
        return other.get() != this && other->page_ && other->url_ == url_;
      }))
    return std::nullopt;
  auto folder = GurkCore::HistoryFolder();
  const std::string contentType = ResponseHeader("Content-Type");
  try {
    // A page that changes nothing, told by its stamp or its keys alone, needs no items read.
    const FeedPage::Stamp stamp = FeedPage::PageStamp(content, contentType);
    auto unchanged =
        FeedHistory::Unchanged(*folder, url_, stamp, [&] { return FeedPage::PageKeys(content, contentType); });
    page_ = unchanged ? PageRead{nullptr, std::move(unchanged), 0, folder, stamp}
                      : PageRead{FeedPage::ProcessPage(url_, content, contentType), std::nullopt, 0, folder, stamp};
  } catch (const XmlException& error) {
    return reasonOf(error);
  }
  // A page that took the pass's slice to read is compared on the next pass.
  if (std::chrono::steady_clock::now() >= deadline) turnPagesLater();
  else readPage(deadline);
  return std::nullopt;
}

bool GurkSocket::PageRead::allChosen() const {
  return draft && chosen == draft->comparison.toDownload.size() + draft->comparison.toRetry.size();
}

bool GurkSocket::readPage(std::chrono::steady_clock::time_point deadline) {
  PageRead& page = *page_;
  if (!quitting() && !page.allChosen()) {
    if (!page.draft) {
      page.draft = FeedHistory::Compare(*page.folder, url_, page.items, page.stamp);
      page.items.reset();
    }
    page.chosen = GurkCore::ChooseDownloads(url_, page.draft->comparison.toDownload, page.draft->comparison.toRetry,
                                            page.chosen, deadline);
  }
  const bool allChosen = page.allChosen();
  if (quitting() && !allChosen) {
    // Quit while the page was read: its history stays as it was, and the next start reads it again.
    GurkCore::DropChosenDownloads(url_);
    page_.reset();
    return true;
  }
  if (allChosen) endPagesLater();
  else turnPagesLater();
  return false;
}

void GurkSocket::endPage() {
  std::optional<FeedHistory::Draft> draft = std::move(page_->draft);
  const auto folder = std::move(page_->folder);
  page_.reset();
  if (quitting()) {
    // Quit before the page was saved: its history stays as it was, and the next start reads it again.
    GurkCore::DropChosenDownloads(url_);
    return;
  }
  const FeedHistory::Comparison comparison = FeedHistory::Commit(std::move(*draft));
  if (comparison.history) GurkCore::CheckedHistories()[FeedHistory::HistoryFile(*folder, url_)->Name()] = comparison.history;
  EngineApp& app = EngineApp::Current();
  if (comparison.saved == false) {
    // Its new items would be new again at every check: none is fetched until the history is saved.
    GurkCore::DropChosenDownloads(url_);
    GurkCore::HistoryUnwritable();
  } else {
    if (comparison.saved == true) GurkCore::HistoryWritable();
    if (comparison.hasNewItems) app.HasNewItems = true;
    for (const auto* chosen : {&comparison.toDownload, &comparison.toRetry})
      for (const auto& [key, item] : *chosen) std::make_shared<DownloadTimer>()->Start(url_, item, key);
  }
  app.UpdateLastChecked();
}

void GurkSocket::turnPagesLater() { onNextPass(pageTurns(), turnPages); }

void GurkSocket::endPagesLater() { onNextPass(pageEnds(), endPages); }

void GurkSocket::endPages() {
  // Record before history: one sync of the record for the downloads of all these pages, then their
  // histories, each folder synced once for all of them.
  GurkCore::SyncChosenDownloads();
  const FileReplacement::FolderSyncs syncs;
  // A copy: a socket whose page is ended leaves the queue.
  const auto sockets = GurkCore::TheSockets();
  for (const auto& socket : sockets) {
    if (!socket->page_ || !socket->page_->allChosen()) continue;
    objc::guard([&socket] {
      QueueLeaver leave([&socket] { socket->RemoveFromQue(); });
      socket->endPage();
    });
  }
}

void GurkSocket::turnPages() {
  const auto deadline = std::chrono::steady_clock::now() + PageSlice;
  // A copy: a socket whose page is read leaves the queue.
  const auto sockets = GurkCore::TheSockets();
  for (const auto& socket : sockets) {
    if (!socket->page_) continue;
    objc::guard([&socket, deadline] {
      QueueLeaver leave([&socket] { socket->RemoveFromQue(); });
      if (!socket->readPage(deadline)) leave.Stay();
    });
  }
}

void GurkSocket::RemoveFromQue() {
  auto& queue = GurkCore::TheSockets();
  // A download is never queued: its end ends no check.
  if (std::erase_if(queue, [this](const std::shared_ptr<GurkSocket>& socket) { return socket.get() == this; }) == 0)
    return;
  if (!queue.empty()) return;
  shownNotConnected = false;
  Helpers::Log("Finished!", Helpers::kDebug);
  EngineApp& app = EngineApp::Current();
  app.UpdateRecentMenu();
  GurkCore::CheckEnded();
  if (app.HasNewItems) GurkCore::MarkNew(true);
  else app.UpdateStatusIcon(false);
}
