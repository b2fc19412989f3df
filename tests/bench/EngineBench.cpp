// The engine's benchmark: feed pages read as the engine reads them next to libxml2's and
// nlohmann's own parse of the same bytes, and whole checks through the application object (the
// Recent menu included) against feeds on a local server whose own cost is measured apart.
// Run: scripts/engine-bench (it builds an optimised tree and prints one table).
#include "app/App.h"
#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "app/XMLDictionary.h"
#include "common/DatePro.h"
#include "common/StringLib.h"
#include "engine/FeedHistory.h"
#include "engine/FeedPage.h"
#include "engine/GurkCoreInternal.h"
#include "native/appkit/AppKitWrappers.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/graphics/GraphicsWrappers.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/EventLoop.h"
#include "platform/objc/Process.h"
#include "platform/tray/StatusBar.h"
#include "tests/bench/BareFirstCheck.h"
#include "tests/bench/BenchServer.h"
#include "tests/bench/FeedPages.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OpenedFiles.h"
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <nlohmann/json.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <time.h>

namespace {

namespace fs = std::filesystem;
using bench::BenchServer;

constexpr int kItemsPerFeed = 50;
// Checks read pages of items ten days old: a first check fetches the first three of each feed.
constexpr int kAgeDays = 10;
const std::string kPageBase = "http://127.0.0.1:8080";

// --- Pages ---

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::atof(line.c_str() + field.size() + 1) / 1024;
  return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }


void pageBenchmark(benchmark::State& state, const std::string& bytes, const std::function<void()>& read) {
  for (auto _ : state) read();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["items"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_PageRSS(benchmark::State& state) {
  const std::string bytes = bench::RSSPage(kPageBase, 1, static_cast<int>(state.range(0)), kAgeDays);
  pageBenchmark(state, bytes, [&] {
    benchmark::DoNotOptimize(FeedPage::ProcessPage("http://feed.example/rss", bytes, "application/rss+xml"));
  });
}

void BM_PageRSSLibxml2(benchmark::State& state) {
  const std::string bytes = bench::RSSPage(kPageBase, 1, static_cast<int>(state.range(0)), kAgeDays);
  pageBenchmark(state, bytes, [&] {
    xmlDocPtr document = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  });
}

// The keys alone read from the page, as a steady check reads a page whose bytes changed.
void BM_PageKeys(benchmark::State& state) {
  const std::string bytes = bench::RSSPage(kPageBase, 1, static_cast<int>(state.range(0)), kAgeDays);
  pageBenchmark(state, bytes, [&] { benchmark::DoNotOptimize(FeedPage::PageKeys(bytes, "application/rss+xml")); });
}

void BM_PageJSON(benchmark::State& state) {
  const std::string bytes = bench::JSONPage(kPageBase, 1, static_cast<int>(state.range(0)), kAgeDays);
  pageBenchmark(state, bytes, [&] {
    benchmark::DoNotOptimize(FeedPage::ProcessPage("http://feed.example/json", bytes, "application/json"));
  });
}

void BM_PageJSONNlohmann(benchmark::State& state) {
  const std::string bytes = bench::JSONPage(kPageBase, 1, static_cast<int>(state.range(0)), kAgeDays);
  pageBenchmark(state, bytes, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(bytes)); });
}

// A page of the largest size a transfer takes (16 MB) read once: the memory it takes at its
// peak beyond what was resident.
constexpr int kCapItems = 29000;
const std::string& capRSS() {
  static const std::string page = bench::RSSPage(kPageBase, 1, kCapItems, kAgeDays);
  return page;
}
const std::string& capJSON() {
  static const std::string page = bench::JSONPage(kPageBase, 1, kCapItems, kAgeDays);
  return page;
}

void BM_PageAtCap(benchmark::State& state, const std::string& (*page)(), void (*read)(const std::string&)) {
  const std::string& bytes = page();
  double peak = 0;
  for (auto _ : state) {
    malloc_trim(0);  // what earlier benchmarks freed is no longer resident
    const double before = statusMB("VmRSS");
    resetPeak();
    read(bytes);
    peak = std::max(peak, statusMB("VmHWM") - before);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["peak_MB"] = peak;
}

void readRSS(const std::string& bytes) {
  benchmark::DoNotOptimize(FeedPage::ProcessPage("http://feed.example/rss", bytes, "application/rss+xml"));
}
void readJSON(const std::string& bytes) {
  benchmark::DoNotOptimize(FeedPage::ProcessPage("http://feed.example/json", bytes, "application/json"));
}
void readLibxml2(const std::string& bytes) {
  xmlDocPtr document = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
  benchmark::DoNotOptimize(document);
  xmlFreeDoc(document);
}
void readNlohmann(const std::string& bytes) { benchmark::DoNotOptimize(nlohmann::json::parse(bytes)); }

BENCHMARK_CAPTURE(BM_PageAtCap, rss, capRSS, readRSS)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageAtCap, rss_libxml2, capRSS, readLibxml2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageAtCap, json, capJSON, readJSON)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageAtCap, json_nlohmann, capJSON, readNlohmann)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PageRSS)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageRSSLibxml2)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageKeys)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageJSON)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageJSONNlohmann)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// --- Checks ---

std::unique_ptr<BenchServer>& server() {
  static std::unique_ptr<BenchServer> instance;
  return instance;
}

// A page at the transfer cap whose items lead to the server.
const std::string& capFeed() {
  static const std::string page = bench::RSSPage(server()->url(""), 1, kCapItems, kAgeDays);
  return page;
}

// A feed of 50 MB, past what a transfer takes.
std::shared_ptr<const std::string> largePage() {
  static const auto page = std::make_shared<const std::string>(bench::RSSPage(kPageBase, 1, 88000, kAgeDays));
  return page;
}

// The moment the ages of the feeds' items are counted from; 0 for the time of each request, whose
// page then changes with the second though its items do not.
std::atomic<std::time_t> pageMoment{0};

// The feed pages, made for each request so that the server keeps none in the memory measured,
// and the files their items lead to.
BenchServer::Response serve(const std::string& path) {
  static const auto online = std::make_shared<const std::string>("<html>online</html>");
  static const auto torrent = std::make_shared<const std::string>("d8:announce9:benchmarke");
  if (path == "/online") return {200, "text/html", online};
  if (path.starts_with("/d/")) return {200, "application/x-bittorrent", torrent};
  if (path == "/large") return {200, "application/rss+xml; charset=utf-8", largePage()};
  if (path.starts_with("/undated/"))
    return {200, "application/rss+xml; charset=utf-8",
            std::make_shared<const std::string>(bench::UndatedRSSPage(server()->url(""), 1, std::atoi(path.c_str() + 9)))};
  if (path == "/cap") return {200, "application/rss+xml; charset=utf-8", {std::shared_ptr<void>(), &capFeed()}};
  if (!path.starts_with("/feed/")) return {};
  const int feed = std::atoi(path.c_str() + 6);
  return {200, "application/rss+xml; charset=utf-8",
          std::make_shared<const std::string>(bench::RSSPage(server()->url(""), feed, kItemsPerFeed, kAgeDays, pageMoment))};
}

double processCPU() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void emptyFolder(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

fs::path downloads() { return testing_support::Sandbox::current().makeFolder("downloads"); }

bool checkUnderWay() {
  return !GurkCore::TheSockets().empty() || !GurkCore::DownloadTimers().empty() || GurkCore::PendingDownloads() > 0;
}

// A check to its end; answers the longest pass of the event loop it took, in seconds: how long a
// SIGTERM could wait for the loop to see it.
double checkAndWait() {
  GurkCore::CheckNow();
  double longest = 0;
  while (checkUnderWay()) {
    const auto start = std::chrono::steady_clock::now();
    DoEvents(5);
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return longest;
}

void listFeeds(const std::vector<std::string>& paths) {
  auto feeds = std::make_shared<Dictionary>();
  for (std::size_t feed = 0; feed < paths.size(); ++feed) {
    auto entry = std::make_shared<Dictionary>();
    entry->Value("name", "Feed " + std::to_string(feed + 1));
    feeds->Value(server()->url(paths[feed]), entry);
  }
  GurkCore::RSSFeeds(feeds);
}

void listFeeds(int count) {
  std::vector<std::string> paths;
  for (int feed = 1; feed <= count; ++feed) paths.push_back("/feed/" + std::to_string(feed));
  listFeeds(paths);
}

// One check of `range(0)` feeds: a first check (no history) when `range(1)` is set, else a check
// that finds nothing new, of pages that are those of the check before byte for byte when `range(2)`
// is set (else their dates are written anew, their items the same).
void BM_Check(benchmark::State& state) {
  const int feeds = static_cast<int>(state.range(0));
  const bool first = state.range(1) != 0;
  const bool samePages = state.range(2) != 0;
  pageMoment = samePages ? std::time(nullptr) : 0;
  const fs::path history = GurkCore::HistoryFolder()->Path();
  const fs::path folder = AppSettings::Prefs().Value("DownloadsFolder", "").StringValue();
  listFeeds(feeds);
  emptyFolder(history);
  emptyFolder(folder);
  if (!first) checkAndWait();
  double cpu = 0, serverCPU = 0, peak = 0, before = 0, after = 0;
  long requests = 0, files = 0;
  for (auto _ : state) {
    if (first) {
      emptyFolder(history);
      emptyFolder(folder);
    }
    const auto filesBefore = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    before += statusMB("VmRSS");
    resetPeak();
    const double cpuStart = processCPU(), serverStart = server()->cpuSeconds();
    const long requestStart = server()->requests();
    const auto start = std::chrono::steady_clock::now();
    checkAndWait();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    serverCPU += server()->cpuSeconds() - serverStart;
    cpu += processCPU() - cpuStart - (server()->cpuSeconds() - serverStart);
    requests += server()->requests() - requestStart;
    peak = std::max(peak, statusMB("VmHWM"));
    after += statusMB("VmRSS");
    files += std::distance(fs::directory_iterator(folder), fs::directory_iterator()) - filesBefore;
  }
  const double runs = static_cast<double>(state.iterations());
  pageMoment = 0;
  state.counters["feeds"] = feeds;
  state.counters["same_pages"] = samePages;
  state.counters["cpu_s"] = cpu / runs;
  state.counters["server_cpu_s"] = serverCPU / runs;
  state.counters["requests"] = static_cast<double>(requests) / runs;
  state.counters["downloads"] = static_cast<double>(files) / runs;
  state.counters["peak_MB"] = peak;
  state.counters["rss_before_MB"] = before / runs;
  state.counters["rss_after_MB"] = after / runs;
}

// The first check of `range(0)` feeds done bare (BareFirstCheck.h), in the folders the program's
// checks use, with the syncs the program makes when `range(1)` is set: the floor under BM_FirstCheck.
void BM_BareFirstCheck(benchmark::State& state) {
  const int feeds = static_cast<int>(state.range(0));
  const bool durable = state.range(1) != 0;
  auto support = QelSmartPreferences::AppSupportFolder("Gullrake", true);
  const bench::BareFolders folders{GurkCore::HistoryFolder()->Path(),
                                   AppSettings::Prefs().Value("DownloadsFolder", "").StringValue(),
                                   support->Path() / "Unfinished Downloads"};
  fs::create_directories(folders.record);
  // Each feed's history as the program writes it at its first check.
  std::vector<bench::BareFeed> bare;
  const FolderItem scratch(testing_support::Sandbox::current().root() / "history.plist");
  for (int feed = 1; feed <= feeds; ++feed) {
    bench::BareFeed entry{server()->url("/feed/" + std::to_string(feed)), "", "", {}};
    auto items = FeedPage::ProcessPage(entry.pageURL, bench::RSSPage(server()->url(""), feed, kItemsPerFeed, kAgeDays),
                                       "application/rss+xml");
    const std::string found = DatePro().ISO8601();
    for (const auto& item : items->Values()) item.As<Dictionary>()->Value("downloaded", found);
    if (!XMLDictionary::SaveXML(items, scratch, true, true)) return state.SkipWithError("no history was written");
    std::ifstream in(scratch.Path(), std::ios::binary);
    entry.historyBytes.assign(std::istreambuf_iterator<char>(in), {});
    entry.historyName = StringLib::StringMD5(entry.pageURL) + ".plist";
    for (int item = kItemsPerFeed; item > kItemsPerFeed - FeedHistory::kFirstItems; --item)
      entry.downloads.emplace_back(server()->url("/d/" + std::to_string(feed) + "/" + std::to_string(item) + ".torrent"),
                                   "Feed " + std::to_string(feed) + " episode " + std::to_string(item) + ".torrent");
    bare.push_back(std::move(entry));
  }
  bench::BareResult total;
  for (auto _ : state) {
    emptyFolder(folders.history);
    emptyFolder(folders.downloads);
    const auto start = std::chrono::steady_clock::now();
    const bench::BareResult run = bench::BareFirstCheck(folders, bare, durable);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    total.downloads += run.downloads;
    total.transfers += run.transfers;
    total.records += run.records;
    total.histories += run.histories;
    total.files += run.files;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["feeds"] = feeds;
  state.counters["durable"] = durable;
  state.counters["downloads"] = total.downloads / runs;
  state.counters["cpu_s"] = (total.transfers + total.records + total.histories + total.files) / runs;
  state.counters["transfers_s"] = total.transfers / runs;
  state.counters["records_s"] = total.records / runs;
  state.counters["histories_s"] = total.histories / runs;
  state.counters["files_s"] = total.files / runs;
}

// A check of one feed whose page is 50 MB: the transfer ends at its limit and nothing is read.
void BM_LargeFeedCheck(benchmark::State& state) {
  const fs::path history = GurkCore::HistoryFolder()->Path();
  emptyFolder(history);
  largePage();
  listFeeds(std::vector<std::string>{"/large"});
  double peak = 0, cpu = 0;
  long requests = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const double before = statusMB("VmRSS"), cpuStart = processCPU(), serverStart = server()->cpuSeconds();
    const long requestStart = server()->requests();
    resetPeak();
    checkAndWait();
    peak = std::max(peak, statusMB("VmHWM") - before);
    cpu += processCPU() - cpuStart - (server()->cpuSeconds() - serverStart);
    requests += server()->requests() - requestStart;
  }
  state.counters["peak_MB"] = peak;
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.counters["requests"] = static_cast<double>(requests) / static_cast<double>(state.iterations());
  state.counters["histories"] = static_cast<double>(std::distance(fs::directory_iterator(history), fs::directory_iterator()));
}

// The history of the feed at the cap as a check of it writes it, but for the page's newest item;
// nil when it could not be written.
std::shared_ptr<FolderItem> writeLargeHistory(const std::string& url) {
  auto file = FeedHistory::HistoryFile(*GurkCore::HistoryFolder(), url);
  auto items = FeedPage::ProcessPage(url, capFeed(), "application/rss+xml");
  items->Remove(items->Key(0));
  for (const auto& item : items->Values()) item.As<Dictionary>()->Value("downloaded", DatePro().ISO8601());
  return XMLDictionary::SaveXML(items, *file, true, true) ? file : nullptr;
}

// That history's file alone, read and written again: the memory each takes at its peak and what
// the dictionary read holds, beyond what was resident before.
void BM_LargeHistoryFile(benchmark::State& state) {
  emptyFolder(GurkCore::HistoryFolder()->Path());
  auto file = writeLargeHistory(server()->url("/cap"));
  if (!file) return state.SkipWithError("The history was not written");
  double readPeak = 0, writePeak = 0, held = 0, readCPU = 0, writeCPU = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const double before = statusMB("VmRSS");
    resetPeak();
    double cpuStart = processCPU();
    auto history = std::make_shared<Dictionary>();
    if (!XMLDictionary::LoadXML(history, *file)) return state.SkipWithError("The history was not read");
    readCPU += processCPU() - cpuStart;
    readPeak = std::max(readPeak, statusMB("VmHWM") - before);
    const double loaded = statusMB("VmRSS");
    held = std::max(held, loaded - before);
    resetPeak();
    cpuStart = processCPU();
    if (!XMLDictionary::SaveXML(history, *file, true, true)) return state.SkipWithError("The history was not saved");
    writeCPU += processCPU() - cpuStart;
    writePeak = std::max(writePeak, statusMB("VmHWM") - loaded);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["history_MB"] = static_cast<double>(fs::file_size(file->Path())) / 1e6;
  state.counters["read_peak_MB"] = readPeak;
  state.counters["held_MB"] = held;
  state.counters["write_peak_MB"] = writePeak;
  state.counters["read_cpu_s"] = readCPU / runs;
  state.counters["write_cpu_s"] = writeCPU / runs;
}

// A check of one feed whose page is at the transfer cap and whose history, written before as a
// check of it would have, is read from its file as at a start: the page's newest item is new, so
// that the history is written again. The memory the check takes at its peak and keeps after it,
// beyond what was resident before.
void BM_LargeHistoryCheck(benchmark::State& state) {
  const fs::path history = GurkCore::HistoryFolder()->Path();
  emptyFolder(history);
  emptyFolder(downloads());
  const std::string url = server()->url("/cap");
  listFeeds(std::vector<std::string>{"/cap"});
  auto file = writeLargeHistory(url);
  if (!file) return state.SkipWithError("The history was not written");
  const double written = static_cast<double>(fs::file_size(file->Path())) / 1e6;
  double peak = 0, kept = 0, cpu = 0;
  long files = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const double before = statusMB("VmRSS"), cpuStart = processCPU();
    resetPeak();
    checkAndWait();
    cpu += processCPU() - cpuStart;
    peak = std::max(peak, statusMB("VmHWM") - before);
    kept = std::max(kept, statusMB("VmRSS") - before);
    files = std::distance(fs::directory_iterator(downloads()), fs::directory_iterator());
  }
  state.counters["history_MB"] = written;
  state.counters["downloads"] = static_cast<double>(files);
  state.counters["peak_MB"] = peak;
  state.counters["kept_MB"] = kept;
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
}

// The CPU seconds of the calling thread.
double threadCPU() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A start of the program in a process of its own (this one run with --start) whose one feed, at
// the transfer cap, has the history a check of it wrote long before and nothing new: the CPU of
// the start (the Recent menu included) and of its first check, and whether the history was read.
void BM_StartSteadyCheck(benchmark::State& state) {
  const auto folder = GurkCore::HistoryFolder();
  emptyFolder(folder->Path());
  const std::string url = server()->url("/cap");
  listFeeds(std::vector<std::string>{"/cap"});
  const auto items = FeedPage::ProcessPage(url, capFeed(), "application/rss+xml");
  if (!FeedHistory::CompareHistory(*folder, url, items).saved.value_or(false))
    return state.SkipWithError("The history was not written");
  const auto history = FeedHistory::HistoryFile(*folder, url);
  // Old enough for its time stamps to stand for it.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  double startCPU = 0, checkCPU = 0, read = 0;
  for (auto _ : state) {
    testing_support::OpenedFiles opened(folder->Path());
    const auto begun = std::chrono::steady_clock::now();
    testing_support::ChildProcess start({"/proc/self/exe", "--start", url, server()->url("/online"), downloads().string()});
    startCPU += std::stod(start.readLine(600));
    checkCPU += std::stod(start.readLine(600));
    start.waitForExit(60);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    read += opened.names().contains(history->Name());
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["history_MB"] = static_cast<double>(fs::file_size(history->Path())) / 1e6;
  std::uintmax_t others = 0;
  for (const auto& entry : fs::directory_iterator(folder->Path()))
    if (entry.path() != history->Path()) others += entry.file_size();
  state.counters["beside_MB"] = static_cast<double>(others) / 1e6;
  state.counters["start_cpu_s"] = startCPU / runs;
  state.counters["check_cpu_s"] = checkCPU / runs;
  state.counters["history_read"] = read / runs;
}

// What the process run with --start does: the start of the program on the settings it is given,
// then its first check; prints the CPU seconds of each.
int startThenCheck(const std::string& feed, const std::string& online, const std::string& downloadsFolder) {
  auto& prefs = AppSettings::Prefs();
  prefs.Value("ConnectivityTestURL") = online;
  prefs.Value("FirstBoot") = false;
  prefs.Value("ShowNotifications") = false;
  prefs.Value("DownloadsFolder") = downloadsFolder;
  auto feeds = std::make_shared<Dictionary>();
  feeds->Value(feed, std::make_shared<Dictionary>());
  GurkCore::RSSFeeds(feeds);
  App app;
  const double begun = threadCPU();
  app.Event_Open();
  const double started = threadCPU();
  while (checkUnderWay()) DoEvents(5);
  std::printf("%f\n%f\n", started - begun, threadCPU() - started);
  std::fflush(stdout);
  GurkCore::Shutdown();
  return 0;
}

// The Recent menu made again at the end of a check of 30 feeds that found nothing new, after
// one of their histories changed (`range(0)` set) or none: its CPU and the history files it opened.
void BM_RecentMenuAfterCheck(benchmark::State& state) {
  const bool changed = state.range(0) != 0;
  const auto folder = GurkCore::HistoryFolder();
  emptyFolder(folder->Path());
  emptyFolder(downloads());
  listFeeds(30);
  checkAndWait();
  checkAndWait();
  const std::string first = server()->url("/feed/1");
  double cpu = 0;
  std::size_t opened = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // As a check that forgot one item of the first feed leaves it: that history held, the others let go.
    FeedHistory::Release();
    if (changed) {
      auto history = FeedHistory::Stored(*FeedHistory::HistoryFile(*folder, first));
      if (!history || !FeedHistory::Forget(*folder, first, history->Key(0))) return state.SkipWithError("Nothing to forget");
    }
    testing_support::OpenedFiles watch(folder->Path());
    state.ResumeTiming();
    const double begun = threadCPU();
    EngineApp::Current().UpdateRecentMenu();
    cpu += threadCPU() - begun;
    opened += watch.names().size();
  }
  FeedHistory::Release();
  const double runs = static_cast<double>(state.iterations());
  state.counters["changed"] = changed;
  state.counters["cpu_ms"] = cpu * 1e3 / runs;
  state.counters["files_opened"] = static_cast<double>(opened) / runs;
}

// A first check of one feed of `range(0)` undated items, all of them new and fetched: its CPU per
// download, the longest pass of the event loop, and the shutdown of a second such check stopped
// when a quarter of its downloads have been asked for. A SIGTERM ends the program within those two.
void BM_FirstCheckOneFeed(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const fs::path history = GurkCore::HistoryFolder()->Path();
  const fs::path folder = AppSettings::Prefs().Value("DownloadsFolder", "").StringValue();
  listFeeds(std::vector<std::string>{"/undated/" + std::to_string(items)});
  double cpu = 0, longest = 0, shutdown = 0;
  long files = 0, requests = 0;
  for (auto _ : state) {
    emptyFolder(history);
    emptyFolder(folder);
    malloc_trim(0);
    const double cpuStart = processCPU(), serverStart = server()->cpuSeconds();
    const long requestStart = server()->requests();
    const auto start = std::chrono::steady_clock::now();
    longest = std::max(longest, checkAndWait());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    cpu += processCPU() - cpuStart - (server()->cpuSeconds() - serverStart);
    requests += server()->requests() - requestStart;
    files += std::distance(fs::directory_iterator(folder), fs::directory_iterator());

    state.PauseTiming();
    emptyFolder(history);
    emptyFolder(folder);
    const long asked = server()->requests();
    GurkCore::CheckNow();
    while (checkUnderWay() && server()->requests() - asked < items / 4) DoEvents(1);
    const auto stop = std::chrono::steady_clock::now();
    GurkCore::Shutdown();
    shutdown = std::max(shutdown, std::chrono::duration<double>(std::chrono::steady_clock::now() - stop).count());
    while (checkUnderWay()) DoEvents(5);
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["items"] = items;
  state.counters["cpu_s"] = cpu / runs;
  state.counters["downloads"] = static_cast<double>(files) / runs;
  state.counters["requests"] = static_cast<double>(requests) / runs;
  state.counters["ms_per_download"] = files > 0 ? cpu * 1e3 / static_cast<double>(files) : 0;
  state.counters["longest_pass_s"] = longest;
  state.counters["shutdown_s"] = shutdown;
}

void registerChecks() {
  benchmark::RegisterBenchmark("BM_LargeFeedCheck", BM_LargeFeedCheck)->Iterations(1)->Unit(benchmark::kMillisecond);
  for (int feeds : {10, 100, 500})
    for (int first : {0, 1})
      for (int samePages : {0, 1}) {
        if (first && samePages) continue;
        benchmark::RegisterBenchmark(first ? "BM_FirstCheck" : "BM_SteadyCheck", BM_Check)
            ->Args({feeds, first, samePages})
            ->Iterations(feeds == 500 ? 1 : 3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
  for (int feeds : {10, 100, 500})
    for (int durable : {1, 0})
      benchmark::RegisterBenchmark("BM_BareFirstCheck", BM_BareFirstCheck)
          ->Args({feeds, durable})
          ->Iterations(feeds == 500 ? 1 : 3)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_FirstCheckOneFeed", BM_FirstCheckOneFeed)
      ->Arg(10000)
      ->Arg(50000)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_RecentMenuAfterCheck", BM_RecentMenuAfterCheck)->Arg(0)->Arg(1)->Iterations(20);
  benchmark::RegisterBenchmark("BM_StartSteadyCheck", BM_StartSteadyCheck)
      ->Iterations(3)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_LargeHistoryFile", BM_LargeHistoryFile)->Iterations(3)->Unit(benchmark::kMillisecond);
  // Last: the memory it leaves resident would count in the checks after it.
  benchmark::RegisterBenchmark("BM_LargeHistoryCheck", BM_LargeHistoryCheck)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// GNUstep, the tray and the wrappers, as the program starts them.
void initialise(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  tray::installStatusBar();
  Cocoa::RegisterFoundationWrappers();
  Cocoa::RegisterAppKitWrappers();
  Cocoa::RegisterGraphicsWrappers();
  System::SetBundleFolder(GULLRAKE_BUNDLE_DIR);
}

}  // namespace

int main(int argc, char** argv) {
  // The start BM_StartSteadyCheck times, in the sandbox of the process that runs it.
  if (argc == 5 && std::string(argv[1]) == "--start") {
    initialise(argc, argv);
    return startThenCheck(argv[2], argv[3], argv[4]);
  }
  testing_support::Sandbox sandbox;
  setenv("GULLRAKE_STATUS_BAR", "recorder", 1);
  initialise(argc, argv);
  benchmark::Initialize(&argc, argv);

  server() = std::make_unique<BenchServer>(serve);
  auto& prefs = AppSettings::Prefs();
  prefs.Value("ConnectivityTestURL") = server()->url("/online");
  prefs.Value("FirstBoot") = false;
  prefs.Value("ShowNotifications") = false;
  prefs.Value("DownloadsFolder") = downloads().string();
  {
    App app;
    app.Event_Open();
    while (checkUnderWay()) DoEvents(5);
    registerChecks();
    benchmark::RunSpecifiedBenchmarks();
    GurkCore::Shutdown();
  }
  server().reset();
  benchmark::Shutdown();
  return 0;
}
