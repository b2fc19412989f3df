/*
 * Records both where a file is and which file it is, so that it can be found again when its path
 * alone no longer suffices. Make captures the paths with the device and inode, Encode and Decode
 * turn a record into bytes and back, and Resolve compares the stored identity with what stat
 * reports now. Encode and Decode share the fixed offsets of a 32-byte header, so a change of
 * layout must be made in both.
 */
#include "platform/carbon/AliasRecord.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

namespace Carbon {

namespace {

constexpr std::uint8_t magic[4] = {'G', 'R', 'a', 'l'};
constexpr std::uint8_t version = 1;
constexpr std::uint8_t hasRelative = 1;
constexpr std::size_t headerSize = 32;
constexpr std::size_t maximumPath = 65536;

struct Identity {
  std::uint64_t device = 0, inode = 0;
};

// Follows symbolic links, so the identity is that of the file a link leads to. Any stat failure
// gives nothing, not only a missing file.
std::optional<Identity> identityOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return Identity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// Lowest byte first: put(out, 300, 4) appends 44, 1, 0, 0.
void put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The caller must already know that offset + bytes lies within `in`; Decode checks the header size
// before its first call.
std::uint64_t get(std::span<const std::uint8_t> in, std::size_t offset, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t{in[offset + i]} << (8 * i);
  return value;
}

std::filesystem::path pathFrom(std::span<const std::uint8_t> bytes) {
  return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

}  // namespace

std::optional<AliasRecord> AliasRecord::Make(const std::filesystem::path& target,
                                             const std::filesystem::path& relativeTo) {
  if (target.empty()) return {};
  auto identity = identityOf(target);
  if (!identity) return {};
  AliasRecord record;
  record.absolute_ = std::filesystem::absolute(target).lexically_normal();
  // lexically_relative only compares path text, so both sides are made absolute and normalized
  // first. A target /a/b/c.txt with the folder /a/d gives ../b/c.txt.
  if (!relativeTo.empty())
    record.relative_ = record.absolute_.lexically_relative(std::filesystem::absolute(relativeTo).lexically_normal());
  record.device_ = identity->device;
  record.inode_ = identity->inode;
  return record;
}

std::vector<std::uint8_t> AliasRecord::Encode() const {
  const std::u8string absolute = absolute_.u8string(), relative = relative_.u8string();
  std::vector<std::uint8_t> out(std::begin(magic), std::end(magic));
  out.push_back(version);
  out.push_back(relative.empty() ? 0 : hasRelative);
  // Two zero bytes bring the device to offset 8, where Decode reads it.
  put(out, 0, 2);
  put(out, device_, 8);
  put(out, inode_, 8);
  put(out, absolute.size(), 4);
  put(out, relative.size(), 4);
  out.insert(out.end(), absolute.begin(), absolute.end());
  out.insert(out.end(), relative.begin(), relative.end());
  return out;
}

std::optional<AliasRecord> AliasRecord::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < headerSize || !std::equal(std::begin(magic), std::end(magic), bytes.begin()) ||
      bytes[4] != version)
    return {};
  const std::size_t absoluteSize = get(bytes, 24, 4), relativeSize = get(bytes, 28, 4);
  // Both sizes are capped before they are added, so the sum cannot wrap. The total must match
  // exactly, which refuses trailing bytes, and the flag must agree with whether a relative path is
  // present.
  if (absoluteSize == 0 || absoluteSize > maximumPath || relativeSize > maximumPath ||
      bytes.size() != headerSize + absoluteSize + relativeSize || ((bytes[5] & hasRelative) != 0) != (relativeSize > 0))
    return {};
  AliasRecord record;
  record.device_ = get(bytes, 8, 8);
  record.inode_ = get(bytes, 16, 8);
  record.absolute_ = pathFrom(bytes.subspan(headerSize, absoluteSize));
  record.relative_ = pathFrom(bytes.subspan(headerSize + absoluteSize, relativeSize));
  if (!record.absolute_.is_absolute() || record.relative_.is_absolute()) return {};
  return record;
}

std::optional<std::filesystem::path> AliasRecord::Resolve(const std::filesystem::path& relativeTo) const {
  std::vector<std::filesystem::path> candidates;
  // Normalizing folds the parent steps: ../b/c.txt taken from /x/d becomes /x/b/c.txt.
  if (!relativeTo.empty() && !relative_.empty()) candidates.push_back((relativeTo / relative_).lexically_normal());
  candidates.push_back(absolute_);
  for (const auto& candidate : candidates) {
    auto identity = identityOf(candidate);
    if (identity && identity->device == device_ && identity->inode == inode_) return candidate;
  }
  // A file at the absolute path is accepted here even with another inode, as happens when a
  // program saves by replacing the file. The relative candidate gets no such second chance.
  if (identityOf(absolute_)) return absolute_;
  return {};
}

}  // namespace Carbon
