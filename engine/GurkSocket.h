// The program's asynchronous HTTP socket, in two roles. A feed socket, queued in
// GurkCore::TheSockets, reads its page into the feed's history and leaves the queue whatever
// happens; the last one to leave ends the check (a download's end never does). A page of many new
// items is read over several passes of the event loop, a slice of each choosing their downloads;
// its history is saved and the socket leaves the queue once all are chosen. A page of malformed
// XML is reported in a message on a later pass of the event loop. The pages whose downloads are
// chosen in one pass are saved together on the next. A download socket, sent with a
// file and not queued, announces the item once its file has arrived and may open a received torrent.
#pragma once

#include "engine/FeedHistory.h"
#include "platform/framework/net/NetHTTPSocket.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class GurkSocket : public Net::HTTPSocket {
 public:
  // The error number of a missing Internet connection.
  static constexpr int kNotConnected = -1009;
  // The error number of a received file that could not be written.
  static constexpr int kNotWritten = -3003;

  // The most bytes a download may have: far above any real file, so that an endless answer ends.
  static constexpr std::int64_t kMostDownloadBytes = std::int64_t{1} << 30;

  // A download slower than `bytesPerSecond` for `seconds` ends as a failed try (one that trickles
  // would never end); tests lower both.
  struct Floor {
    long bytesPerSecond;
    long seconds;
  };
  static constexpr Floor kSlowestDownload{1024, 60};
  static inline Floor SlowDownloads = kSlowestDownload;

  // How long one pass of the event loop reads a page (its parse, its comparison with the history,
  // the choice of its downloads) before it lets the loop serve the rest; tests shorten it, so that
  // a page of a few items takes several passes.
  static constexpr std::chrono::milliseconds kPageSlice{20};
  static inline std::chrono::milliseconds PageSlice = kPageSlice;

  // The bytes that arrive are counted, not looked at. The setting "TimeOut" (seconds) ends a page
  // after that long in all, and a download after that long without a byte (or slower than
  // SlowDownloads, when that is sooner).
  GurkSocket();

  void Send(const std::string& method, const std::string& url) override;
  void Send(const std::string& method, const std::string& url, const std::filesystem::path& file) override;

  // A download whose address names no known type: its file takes the name `base` with the
  // extension of what arrived, or of `declaredType` (the type the feed gave it).
  struct Untyped {
    std::string base;
    std::string declaredType;
  };

  // The raw title of the item a download socket fetches.
  std::string ItemTitle;
  std::optional<Untyped> TypeUnknown;
  std::int64_t TheBytesReceived = 0;
  std::int64_t TheBytesTotal = 0;

 protected:
  void Error(const RuntimeException& error) override;
  void FileReceived(const std::string& url, int status, const std::filesystem::path& file) override;
  void PageReceived(const std::string& url, int status, const std::string& content) override;
  void ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes, const std::string& newData) override;

 private:
  void RemoveFromQue();
  // The received file, renamed after its type when its address named none.
  std::filesystem::path Typed(const std::filesystem::path& file);
  // Begins reading the page into the feed's history (none while a page of the feed is still being
  // read: it is left to the next check); when the page is malformed XML, nothing is done and what
  // the parser found wrong (with its line) is answered.
  std::optional<std::string> ProcessPage(const std::string& content);
  // Compares the page with the history, when that is not done yet, and chooses its downloads until
  // `deadline`; once all are chosen, the page is ended on the next pass. Answers whether the page
  // is let go (the program quitting); if not, a later pass goes on with it.
  bool readPage(std::chrono::steady_clock::time_point deadline);
  // Saves the history of the page whose downloads are all chosen, hands the items to their
  // download timers and refreshes the last-update line; a quitting program lets the page go.
  void endPage();
  // Goes on with the pages being read on the next pass of the event loop, each until a slice of
  // that pass has gone.
  static void turnPagesLater();
  static void turnPages();
  // Ends on the next pass every page whose downloads are all chosen, with one sync of the record
  // of those downloads before their histories are saved; their sockets leave the queue.
  static void endPagesLater();
  static void endPages();

  // The page being read: its items until they are compared with the history, the comparison, how
  // many of the items it chose have been chosen a download, the history folder and the page's stamp.
  struct PageRead {
    std::shared_ptr<Dictionary> items;
    std::optional<FeedHistory::Draft> draft;
    std::size_t chosen = 0;
    std::shared_ptr<FolderItem> folder;
    FeedPage::Stamp stamp;
    bool allChosen() const;
  };
  std::optional<PageRead> page_;

  // The address sent: the feed's key in the feed list, whatever redirects followed.
  std::string url_;
  // The file of a download; empty for a feed socket.
  std::filesystem::path target_;
};
