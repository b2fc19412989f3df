// A fresh process for the history record's test, doing what a start does with the histories:
// prints the titles of the recent items (joined by "|"), then compares the RSS page in the file
// named by its argument with the feed's history (its URL is the second argument) and prints
// "unchanged" when the page's keys alone told it, else "compared" and the count of new items.
#include "engine/FeedHistory.h"
#include "engine/FeedPage.h"
#include "engine/GurkCore.h"
#include "platform/objc/Process.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  if (argc != 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  std::string titles;
  for (const auto& record : GurkCore::GatherArticlesChronologically()->Values())
    titles += (titles.empty() ? "" : "|") + record.As<Dictionary>()->Value("title").StringValue();
  std::puts(titles.c_str());
  const auto folder = GurkCore::HistoryFolder();
  const std::string feed = argv[2];
  const char* type = "application/rss+xml";
  if (FeedHistory::Unchanged(*folder, feed, FeedPage::PageStamp(page, type), [&] { return FeedPage::PageKeys(page, type); })) {
    std::puts("unchanged");
  } else {
    const auto draft = FeedHistory::Compare(*folder, feed, FeedPage::ProcessPage(feed, page, type));
    std::printf("compared %zu\n", draft.comparison.toDownload.size());
  }
  std::fflush(stdout);
  return 0;
}
