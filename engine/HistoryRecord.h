// The record kept beside a large history file (".<name>.keys" in the same folder): the signature
// of the history it describes, the history's keys in order, whether it holds entries to fetch
// again, and its newest entries dated in ISO 8601, so that a start compares pages and lists the
// recent items without reading the history whole. It stands for the history only while the file
// keeps the recorded signature; a record cut short, garbled or made for another state of the file
// is never used.
#pragma once

#include "engine/FeedHistory.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace HistoryRecord {

// Histories of fewer entries are read whole: their record would cost more than it saves.
constexpr std::int64_t kLeastEntries = 1000;
// The most dated entries a record keeps.
constexpr std::size_t kNewestEntries = 100;

struct Entry {
  std::string key, title, link, published;
};

struct Record {
  FeedHistory::Signature signature;
  std::vector<FeedPage::KeyDigest> keys;
  bool retries = false;
  // The newest entries whose "pubDate" reads as ISO 8601 (at most kNewestEntries), in the
  // history's order; `complete` when they are all of them.
  std::vector<Entry> newest;
  bool complete = false;
};

// The record's file for the history file `history`.
std::filesystem::path PathFor(const std::filesystem::path& history);

// Records `entries`, the history the file `history` holds in the state `signature` tells, with
// its keys in order; a history of fewer than kLeastEntries entries has no record (an older one is
// removed, as is one that could not be written).
void Write(const std::filesystem::path& history, const FeedHistory::Signature& signature, const Dictionary& entries,
           const std::vector<FeedPage::KeyDigest>& keys, bool retries);

// The record of `history` when it stands for the file's `signature`; none otherwise. A record
// that cannot be read is removed, so that the next read of the history writes it again.
std::optional<Record> Read(const std::filesystem::path& history, const FeedHistory::Signature& signature);

// Whether the record's head names `signature` (its body is not checked).
bool Describes(const std::filesystem::path& history, const FeedHistory::Signature& signature);

// Removes the record of `history`.
void Remove(const std::filesystem::path& history);

}  // namespace HistoryRecord
