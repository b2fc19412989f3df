// Loopback throughput of the asynchronous socket and the CPU time it spends per megabyte.
// Run: scripts/with-display build/<dir>/tests/bench/http_bench (GULLRAKE_SOURCE_DIR set to the sources).
#include "platform/framework/net/NetHTTPSocket.h"
#include "platform/framework/net/TransferEngine.h"
#include "platform/objc/Process.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr long kBytes = 64L << 20;
// A page kept in memory ends past 16 MB.
constexpr long kPageBytes = 15L << 20;

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Each round writes a new file, as the program's downloads do: the pages of the last round's file
// are freed outside the measured time, or replacing it would charge their freeing to the round.
void removeUntimed(benchmark::State& state, const std::filesystem::path& file) {
  state.PauseTiming();
  std::filesystem::remove(file);
  state.ResumeTiming();
}

void fetch(benchmark::State& state, bool toFile) {
  const long bytes = toFile ? kBytes : kPageBytes;
  testing_support::HttpServer server("{\"/body\": {\"size\": " + std::to_string(bytes) + "}}");
  const auto file = testing_support::Sandbox::current().root() / "body";
  double cpu = 0;
  for (auto _ : state) {
    if (toFile) removeUntimed(state, file);
    bool done = false;
    auto socket = std::make_shared<Net::HTTPSocket>();
    // As the program's sockets: the bytes go to no handler (nor do curl's below).
    socket->PassNewData = false;
    socket->On.PageReceived = [&](Net::HTTPSocket&, const std::string&, int, const std::string&) { done = true; };
    socket->On.FileReceived = [&](Net::HTTPSocket&, const std::string&, int, const std::filesystem::path&) {
      done = true;
    };
    socket->On.Error = [&](Net::HTTPSocket&, const RuntimeException& e) { state.SkipWithError(e.what()); done = true; };
    const double before = cpuSeconds();
    if (toFile) {
      socket->Send("GET", server.url("/body"), file);
    } else {
      socket->Send("GET", server.url("/body"));
    }
    while (!done) Net::TransferEngine::runOnce(true, 1);
    cpu += cpuSeconds() - before;
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["cpu_ms_per_MB"] = cpu * 1000 / (static_cast<double>(state.iterations()) * (bytes >> 20));
}

void BM_FetchIntoMemory(benchmark::State& state) { fetch(state, false); }
void BM_FetchIntoFile(benchmark::State& state) { fetch(state, true); }

// The reference: libcurl's easy interface writing the same body into a file.
void BM_CurlIntoFile(benchmark::State& state) {
  testing_support::HttpServer server("{\"/body\": {\"size\": " + std::to_string(kBytes) + "}}");
  const auto file = testing_support::Sandbox::current().root() / "curl-body";
  const std::string url = server.url("/body");
  double cpu = 0;
  for (auto _ : state) {
    removeUntimed(state, file);
    const double before = cpuSeconds();
    FILE* out = std::fopen(file.c_str(), "wb");
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, out);
    if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("curl failed");
    curl_easy_cleanup(easy);
    std::fclose(out);
    cpu += cpuSeconds() - before;
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
  state.counters["cpu_ms_per_MB"] = cpu * 1000 / (static_cast<double>(state.iterations()) * (kBytes >> 20));
}

BENCHMARK(BM_FetchIntoMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FetchIntoFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlIntoFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  testing_support::Sandbox sandbox;
  objc::initialiseProcess(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
