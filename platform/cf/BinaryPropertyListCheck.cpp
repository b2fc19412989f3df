/*
 * Checks a binary property list in two passes without building its values. The first follows the
 * offset table and reads each object once, noting only whether it is a string and which objects it
 * refers to. The second walks from the top object to measure depth and expanded size. The order
 * matters: the walk indexes its arrays by reference without a check, relying on the reader having
 * refused references outside the table.
 */
#include "platform/cf/BinaryPropertyListCheck.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace cf {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::string_view kMagic = "bplist00";
constexpr std::size_t kTrailerSize = 32;

// The caller must have checked the range. Sizes are at most 8 in all calls here, so no bits are
// shifted out.
std::uint64_t bigEndian(Bytes bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}

struct Trailer {
  std::size_t offsetSize = 0, referenceSize = 0;
  std::uint64_t count = 0, top = 0, table = 0;
};

struct Object {
  bool isString = false;
  std::vector<std::uint64_t> keys, children;  // keys are children too
};

bool readTrailer(Bytes bytes, Trailer& trailer) {
  if (bytes.size() < kMagic.size() + kTrailerSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
    return false;
  const std::size_t at = bytes.size() - kTrailerSize;
  trailer.offsetSize = bytes[at + 6];
  trailer.referenceSize = bytes[at + 7];
  trailer.count = bigEndian(bytes, at + 8, 8);
  trailer.top = bigEndian(bytes, at + 16, 8);
  trailer.table = bigEndian(bytes, at + 24, 8);
  if (trailer.offsetSize < 1 || trailer.offsetSize > 8 || trailer.referenceSize < 1 || trailer.referenceSize > 8)
    return false;
  if (trailer.count == 0 || trailer.top >= trailer.count || trailer.table < kMagic.size() || trailer.table > at)
    return false;
  // Dividing avoids the overflow that count * offsetSize could have: 100 bytes of table with
  // 2-byte offsets allow at most 50 objects. It also bounds the vector of objects by the size of
  // the file.
  return trailer.count <= (at - trailer.table) / trailer.offsetSize;
}

// Reads one object that must end before `limit` (the offset table).
class ObjectReader {
 public:
  ObjectReader(Bytes bytes, const Trailer& trailer, std::size_t at)
      : bytes_(bytes), trailer_(trailer), at_(at), limit_(trailer.table) {}

  // The marker's high four bits give the kind and the low four a size or length. Payloads are
  // measured, not decoded. The start must lie before the offset table, which the caller checks.
  bool read(Object& object) {
    const std::uint8_t marker = bytes_[at_++];
    const unsigned low = marker & 0x0F;
    std::uint64_t length = 0;
    switch (marker >> 4) {
      case 0x0: return low == 0x8 || low == 0x9;
      // The low bits are a power of two: 2 stands for a 4-byte integer, and more than 8 bytes is
      // refused.
      case 0x1: return low <= 3 && fits(1u << low, 1);
      case 0x2: return (low == 2 || low == 3) && fits(1u << low, 1);
      case 0x3: return low == 3 && fits(8, 1);
      case 0x4: return readLength(low, length) && fits(length, 1);
      case 0x5: object.isString = true; return readLength(low, length) && fits(length, 1);
      // The length counts UTF-16 units, so each takes two bytes.
      case 0x6: object.isString = true; return readLength(low, length) && fits(length, 2);
      case 0xA: return readLength(low, length) && readReferences(length, object.children);
      case 0xD:
        // All the keys come first, then equally many values, hence two reads of the same length.
        if (!readLength(low, length) || !readReferences(length, object.keys) || !readReferences(length, object.children))
          return false;
        object.children.insert(object.children.end(), object.keys.begin(), object.keys.end());
        return true;
      default: return false;  // null, fill, UID, set and unknown kinds are no property-list values
    }
  }

 private:
  // Whether `count` items of `size` bytes lie between here and the limit.
  bool fits(std::uint64_t count, std::uint64_t size) const { return count <= (limit_ - at_) / size; }

  // A low value of 0 to 14 is the length itself; 15 means an integer with the length follows. The
  // bytes 5F 11 01 00 start a string of 256 bytes.
  bool readLength(unsigned low, std::uint64_t& length) {
    if (low != 0x0F) {
      length = low;
      return true;
    }
    if (!fits(1, 1)) return false;
    const std::uint8_t marker = bytes_[at_++];
    if (marker >> 4 != 0x1 || (marker & 0x0F) > 3) return false;
    const std::size_t size = std::size_t{1} << (marker & 0x0F);
    if (!fits(size, 1)) return false;
    length = bigEndian(bytes_, at_, size);
    at_ += size;
    return true;
  }

  bool readReferences(std::uint64_t count, std::vector<std::uint64_t>& into) {
    // One check covers the whole run, so the loop reads without further bounds checks and the
    // vector cannot outgrow the file.
    if (!fits(count, trailer_.referenceSize)) return false;
    for (std::uint64_t i = 0; i < count; ++i, at_ += trailer_.referenceSize) {
      const std::uint64_t reference = bigEndian(bytes_, at_, trailer_.referenceSize);
      if (reference >= trailer_.count) return false;
      into.push_back(reference);
    }
    return true;
  }

  Bytes bytes_;
  const Trailer& trailer_;
  // at_ never passes limit_, so the subtraction in fits cannot wrap.
  std::size_t at_, limit_;
};

// Walks the tree from the top: no cycle, bounded depth and bounded expanded size.
class TreeCheck {
 public:
  explicit TreeCheck(const std::vector<Object>& objects)
      : objects_(objects), state_(objects.size(), kUnseen), height_(objects.size()), values_(objects.size()) {}

  // The height is tested even after visit succeeds, because depth_ covers only the open chain and
  // a finished object is not entered again. A 300-level object met once near the top and again
  // below 300 others makes a tree of about 600 levels.
  bool sound(std::uint64_t top) {
    return visit(top) && height_[top] <= kMaximumPropertyListDepth && values_[top] <= kMaximumPropertyListValues;
  }

 private:
  enum State : std::uint8_t { kUnseen, kOpen, kDone };

  // Objects on the current path are kOpen, so meeting one again is a cycle. A kDone object is
  // merely shared, and its stored height and value count are reused, so each object is expanded
  // once.
  bool visit(std::uint64_t index) {
    if (state_[index] == kDone) return true;
    if (state_[index] == kOpen || ++depth_ > kMaximumPropertyListDepth) return false;
    state_[index] = kOpen;
    int height = 0;
    std::uint64_t values = 1;
    for (std::uint64_t child : objects_[index].children) {
      if (!visit(child)) return false;
      height = std::max(height, height_[child]);
      // Sharing can double the count at each level: 40 arrays that each hold the next one twice
      // stand for over a trillion values. Capping at one above the limit still shows the excess
      // and keeps the sum from overflowing.
      values = std::min(values + values_[child], kMaximumPropertyListValues + 1);
    }
    height_[index] = height + 1;
    values_[index] = values;
    state_[index] = kDone;
    --depth_;
    return true;
  }

  const std::vector<Object>& objects_;
  std::vector<State> state_;
  std::vector<int> height_;
  std::vector<std::uint64_t> values_;
  int depth_ = 0;
};

}  // namespace

bool isSoundBinaryPropertyList(std::span<const std::uint8_t> bytes) {
  Trailer trailer;
  if (!readTrailer(bytes, trailer)) return false;
  std::vector<Object> objects(trailer.count);
  for (std::uint64_t i = 0; i < trailer.count; ++i) {
    const std::uint64_t offset = bigEndian(bytes, trailer.table + i * trailer.offsetSize, trailer.offsetSize);
    if (offset < kMagic.size() || offset >= trailer.table) return false;
    if (!ObjectReader(bytes, trailer, offset).read(objects[i])) return false;
  }
  // Waits until all objects are read, since a key may refer to one later in the table.
  for (const Object& object : objects)
    for (std::uint64_t key : object.keys)
      if (!objects[key].isString) return false;
  return TreeCheck(objects).sound(trailer.top);
}

}  // namespace cf
