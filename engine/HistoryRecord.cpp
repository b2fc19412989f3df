/*
 * Keeps a binary side file that stands in for a large history. Write lays out a head (magic and
 * seven signature numbers, 64 bytes), the flags, the key digests, the newest dated entries and,
 * last, a digest of all that precedes it. Read takes the same fields back in the same order, so
 * the two must change together. Write, Read and Describes build the head with one function, so a
 * plain byte comparison tells whether the record fits the history's state. A head that differs
 * leaves the file alone; damage behind a matching head removes it.
 */
#include "engine/HistoryRecord.h"

#include "common/DatePro.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FileReplacement.h"
#include "platform/framework/runtime/MD5Digest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using FeedHistory::Signature;

constexpr std::string_view kMagic{"GRKKEYS1", 8};
// A record beyond this size is not one the program wrote.
constexpr std::uintmax_t kLargest = std::uintmax_t{1} << 30;

// Writes the low byte first on every host: 258 becomes 2, 1 and six zero bytes. Reader::number
// undoes exactly this.
void put(std::string& out, std::uint64_t value) {
  char bytes[8];
  for (int at = 0; at < 8; ++at) bytes[at] = static_cast<char>(value >> (8 * at));
  out.append(bytes, 8);
}

void put(std::string& out, const std::string& text) {
  put(out, static_cast<std::uint64_t>(text.size()));
  out += text;
}

void putHead(std::string& out, const Signature& s) {
  out += kMagic;
  for (auto value : {static_cast<std::uint64_t>(s.device), static_cast<std::uint64_t>(s.inode),
                     static_cast<std::uint64_t>(s.size), static_cast<std::uint64_t>(s.modifiedSeconds),
                     static_cast<std::uint64_t>(s.modifiedNanoseconds), static_cast<std::uint64_t>(s.changedSeconds),
                     static_cast<std::uint64_t>(s.changedNanoseconds)})
    put(out, value);
}

std::string head(const Signature& signature) {
  std::string out;
  putHead(out, signature);
  return out;
}

// Reads what a record holds, every length checked against what is left.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : left_(bytes) {}
  bool number(std::uint64_t& value) {
    if (left_.size() < 8) return false;
    value = 0;
    // Starts at the highest byte; the cast to unsigned char keeps a byte such as 0xFF from
    // spreading its sign over the bits above it.
    for (int at = 7; at >= 0; --at) value = value << 8 | static_cast<unsigned char>(left_[static_cast<std::size_t>(at)]);
    left_.remove_prefix(8);
    return true;
  }
  bool bytes(std::size_t count, std::string_view& out) {
    if (left_.size() < count) return false;
    out = left_.substr(0, count);
    left_.remove_prefix(count);
    return true;
  }
  bool text(std::string& out) {
    std::uint64_t length = 0;
    std::string_view view;
    // The length is compared in 64 bits before it is narrowed, so a huge one cannot wrap to a
    // small count where size_t is shorter.
    if (!number(length) || length > left_.size() || !bytes(static_cast<std::size_t>(length), view)) return false;
    out.assign(view);
    return true;
  }
  bool done() const { return left_.empty(); }

 private:
  std::string_view left_;
};

std::string digest(std::string_view bytes) {
  MD5Digest md5;
  md5.Process(bytes);
  return md5.Value();
}

// The positions of the newest entries dated in ISO 8601 (at most kNewestEntries), in order, and
// whether they are all of them.
std::pair<std::vector<std::size_t>, bool> newestDated(const std::vector<Variant>& values) {
  std::vector<std::pair<double, std::size_t>> dated;
  for (std::size_t at = 0; at < values.size(); ++at) {
    auto entry = values[at].As<Dictionary>();
    const std::string published = entry ? entry->Lookup("pubDate", "").StringValue() : "";
    if (published.empty()) continue;
    DatePro date;
    try {
      date.ISO8601(published);
    } catch (const UnsupportedFormatException&) {
      continue;
    }
    // Whole seconds, with the offset (in hours) taken out. Cutting the fraction makes entries of
    // the same second tie.
    dated.emplace_back(std::trunc(date.UnixEpoch() - date.GMTOffset() * 3600), at);
  }
  // Stable, and on the time alone: tied entries keep the history's order, and the walk from the
  // back takes the later one first.
  std::ranges::stable_sort(dated, {}, &std::pair<double, std::size_t>::first);
  // Counts dated entries only: 100 of them are complete; of 101 the oldest is dropped and the list
  // is not.
  const bool complete = dated.size() <= HistoryRecord::kNewestEntries;
  std::vector<std::size_t> positions;
  for (auto it = dated.rbegin(); it != dated.rend() && positions.size() < HistoryRecord::kNewestEntries; ++it)
    positions.push_back(it->second);
  std::ranges::sort(positions);
  return {positions, complete};
}

}  // namespace

namespace HistoryRecord {

// For "feeds/news.xml" this is "feeds/.news.keys": only the last extension goes.
std::filesystem::path PathFor(const std::filesystem::path& history) {
  return history.parent_path() / ("." + history.stem().string() + ".keys");
}

void Write(const std::filesystem::path& history, const Signature& signature, const Dictionary& entries,
           const std::vector<FeedPage::KeyDigest>& keys, bool retries) {
  if (entries.Count() < kLeastEntries) return Remove(history);
  std::string out = head(signature);
  const std::vector<Variant> values = entries.Values();
  const auto [positions, complete] = newestDated(values);
  // Bit 0 holds `retries`, bit 1 `complete`: a complete list without retries gives 2.
  put(out, static_cast<std::uint64_t>(retries) | static_cast<std::uint64_t>(complete) << 1);
  put(out, static_cast<std::uint64_t>(keys.size()));
  for (const auto& key : keys) out.append(key.data(), key.size());
  put(out, static_cast<std::uint64_t>(positions.size()));
  for (std::size_t at : positions) {
    // Never null here: newestDated passes on only positions whose value is a dictionary with a
    // readable date.
    const Dictionary& entry = *values[at].As<Dictionary>();
    put(out, entries.Key(static_cast<std::int64_t>(at)).StringValue());
    for (const char* field : {"title", "link", "pubDate"}) put(out, entry.Lookup(field, "").StringValue());
  }
  // Taken over head and body before it is appended itself; Read splits these last 16 bytes off
  // again.
  out += digest(out);
  try {
    FileReplacement record(PathFor(history));
    record.Write(out);
    record.Commit();
  } catch (const IOException&) {
    Remove(history);
  }
}

std::optional<Record> Read(const std::filesystem::path& history, const Signature& signature) {
  const std::filesystem::path path = PathFor(history);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargest) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::string expected = head(signature);
  // A shorter file cannot hold head and digest. Another head means another state of the history,
  // and the file stays for Write to replace.
  if (bytes.size() < expected.size() + 16 || bytes.compare(0, expected.size(), expected) != 0) return std::nullopt;
  const std::string_view body(bytes.data(), bytes.size() - 16);
  Record record{signature, {}, false, {}, false};
  Reader reader(body.substr(expected.size()));
  std::uint64_t flags = 0, count = 0;
  // The digest is checked before a count is believed; the bound then keeps the resize below within
  // what the file could hold at 16 bytes a key.
  bool read = digest(body) == std::string_view(bytes).substr(body.size()) && reader.number(flags) && reader.number(count) &&
              count <= body.size() / 16;
  record.retries = flags & 1;
  record.complete = flags & 2;
  record.keys.resize(read ? static_cast<std::size_t>(count) : 0);
  for (auto& key : record.keys) {
    std::string_view view;
    // Once `read` is false no later step touches the reader, and the half-filled record is dropped
    // at the end.
    read = read && reader.bytes(key.size(), view);
    if (read) std::memcpy(key.data(), view.data(), key.size());
  }
  read = read && reader.number(count) && count <= kNewestEntries;
  for (std::uint64_t at = 0; read && at < count; ++at) {
    Entry& entry = record.newest.emplace_back();
    read = reader.text(entry.key) && reader.text(entry.title) && reader.text(entry.link) && reader.text(entry.published);
  }
  if (read && reader.done()) return record;
  Remove(history);
  return std::nullopt;
}

bool Describes(const std::filesystem::path& history, const Signature& signature) {
  const std::string expected = head(signature);
  std::ifstream in(PathFor(history), std::ios::binary);
  std::string bytes(expected.size(), '\0');
  return in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) && bytes == expected;
}

void Remove(const std::filesystem::path& history) {
  // With an error code, a record that does not exist is passed over without an exception.
  std::error_code error;
  std::filesystem::remove(PathFor(history), error);
}

}  // namespace HistoryRecord
