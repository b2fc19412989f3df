/*
 * Carries out a first check with plain curl and system calls and adds up the calling thread's CPU
 * time by kind of step. Each stage runs inside a scope holding a Timed object, which charges the
 * scope to one of the four totals in BareResult; the scopes do not overlap, or time would be
 * counted twice. A single curl handle passes through the whole run and keeps its options between
 * fetches, so the write callback and its target are set before each use. A failed transfer, write
 * or rename ends the run with an exception.
 */
#include "tests/bench/BareFirstCheck.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Counts only time this thread spends on a processor, so waiting for the network or the disk adds
// nothing.
double threadCPU() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Adds the thread's CPU time from its making to its end to `total`.
class Timed {
 public:
  explicit Timed(double& total) : total_(total), start_(threadCPU()) {}
  ~Timed() { total_ += threadCPU() - start_; }
  Timed(const Timed&) = delete;
  Timed& operator=(const Timed&) = delete;

 private:
  double& total_;
  double start_;
};

// One write may take fewer bytes than offered. If 4 of 10 go out, the loop carries on at offset 4
// with 6 left.
void writeAll(int file, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = write(file, data, size);
    if (put <= 0) throw std::runtime_error("write failed");
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

// The partial file the program makes beside `target`: hidden, named with its marker, the mode of a
// new file, locked.
int partialFile(const std::filesystem::path& target, std::string& name) {
  // The file lies in the target's own folder, so the later rename stays within one file system.
  // mkostemp replaces the X's in place, leaving the real path in `name` for the caller to rename.
  name = (target.parent_path() / ("." + target.filename().string() + ".gullrake-partial-XXXXXX")).string();
  const int file = mkostemp(name.data(), O_CLOEXEC);
  if (file < 0) throw std::runtime_error("no partial file for " + target.string());
  // The mask can be read only by setting it, so it is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // mkostemp creates the file with mode 0600. With a mask of 022 this makes it 0644.
  fchmod(file, 0666 & ~mask);
  flock(file, LOCK_EX | LOCK_NB);
  return file;
}

// Syncing the folder makes a new or renamed entry in it durable, which syncing the file alone does
// not promise.
void syncFolder(const std::filesystem::path& folder) {
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  fsync(directory);
  close(directory);
}

// curl delivers a body in pieces, hence the append. Returning anything but the full byte count
// would make curl abort the transfer.
std::size_t intoString(char* data, std::size_t size, std::size_t count, void* page) {
  static_cast<std::string*>(page)->append(data, size * count);
  return size * count;
}

std::size_t intoFile(char* data, std::size_t size, std::size_t count, void* file) {
  writeAll(*static_cast<int*>(file), data, size * count);
  return size * count;
}

void fetch(CURL* easy, const std::string& url) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  if (curl_easy_perform(easy) != CURLE_OK) throw std::runtime_error("could not fetch " + url);
}

}  // namespace

BareResult BareFirstCheck(const BareFolders& folders, const std::vector<BareFeed>& feeds, bool durable) {
  BareResult result;
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  const std::filesystem::path recordFile = folders.record / "chosen.record";
  int record = -1;
  {
    Timed timed(result.records);
    record = open(recordFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (durable) syncFolder(folders.record);
  }
  // The pages first, as the program's requests all go out at once: it reads them in one pass.
  std::vector<std::string> pages(feeds.size());
  {
    Timed timed(result.transfers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &intoString);
    for (std::size_t feed = 0; feed < feeds.size(); ++feed) {
      // The vector has its full size beforehand, so this address stays valid.
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &pages[feed]);
      fetch(easy, feeds[feed].pageURL);
    }
  }
  {
    Timed timed(result.records);
    for (const BareFeed& feed : feeds) {
      std::string lines;
      for (const auto& [url, name] : feed.downloads)
        lines += (folders.downloads / name).string() + '\t' + feed.pageURL + '\t' + url + '\n';
      struct stat status {};
      fstat(record, &status);
      writeAll(record, lines.data(), lines.size());
    }
    // Comes before the histories are written, so a durable run has the chosen downloads on disk
    // first.
    if (durable) fdatasync(record);
  }
  {
    Timed timed(result.histories);
    for (const BareFeed& feed : feeds) {
      const std::filesystem::path target = folders.history / feed.historyName;
      std::string partial;
      const int file = partialFile(target, partial);
      writeAll(file, feed.historyBytes.data(), feed.historyBytes.size());
      // Synced before the rename, so that the final name does not come to stand for bytes still
      // missing from the disk.
      if (durable) fsync(file);
      if (rename(partial.c_str(), target.c_str()) != 0) throw std::runtime_error("rename failed");
      // Closing gives up the lock, so the lock lasts until the file has its final name.
      close(file);
    }
    if (durable) syncFolder(folders.history);
  }
  for (const BareFeed& feed : feeds) {
    for (const auto& [url, name] : feed.downloads) {
      const std::filesystem::path target = folders.downloads / name;
      std::string partial;
      int file = -1;
      {
        Timed timed(result.files);
        file = partialFile(target, partial);
      }
      {
        Timed timed(result.transfers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &intoFile);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &file);
        fetch(easy, url);
      }
      Timed timed(result.files);
      close(file);
      if (rename(partial.c_str(), target.c_str()) != 0) throw std::runtime_error("rename failed");
      ++result.downloads;
    }
  }
  {
    Timed timed(result.records);
    // Reached only after the last download is renamed, so a run that throws earlier leaves its
    // lines in the record.
    if (ftruncate(record, 0) != 0) throw std::runtime_error("the record was not emptied");
    close(record);
  }
  curl_easy_cleanup(easy);
  return result;
}

}  // namespace bench
