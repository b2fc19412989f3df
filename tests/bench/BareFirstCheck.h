// A first check done bare, beside the program's: the same transfers and file operations in the same
// folders, with nothing else, so that what a check costs above them shows, and what they cost the
// kernel here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct BareFolders {
  std::filesystem::path history;
  std::filesystem::path downloads;
  // Where the record of chosen downloads is kept.
  std::filesystem::path record;
};

struct BareFeed {
  std::string pageURL;
  // The history as the program writes it for the feed, and its file name.
  std::string historyBytes;
  std::string historyName;
  // The downloads the first check makes: URL, and the file name it gets.
  std::vector<std::pair<std::string, std::string>> downloads;
};

struct BareResult {
  int downloads = 0;
  // Seconds of CPU (user and system) of the calling thread spent on each kind of step.
  double transfers = 0;
  double records = 0;
  double histories = 0;
  double files = 0;
};

// As the program does when all the pages arrive in one pass: every page fetched into memory; the
// downloads of all appended to the record (synced once when `durable`); each history written to a
// locked partial file (synced when `durable`) renamed into place (their folder synced once when
// `durable`); then each download fetched into a locked partial file renamed into place. The record
// is emptied at the end. One reused connection fetches everything.
BareResult BareFirstCheck(const BareFolders& folders, const std::vector<BareFeed>& feeds, bool durable);

}  // namespace bench
