// The framework's block of bytes. Integers are read and written little-endian at byte offsets;
// an access outside the block raises OutOfBoundsException.
#pragma once

#include "platform/framework/runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class MemoryBlock : public Object {
 public:
  // The largest block made: a larger size raises OutOfMemoryException, as a block the system
  // cannot give does.
  static constexpr std::size_t kLargest = std::size_t{1} << 31;

  explicit MemoryBlock(std::size_t size = 0) : bytes_(checkedSize(size), 0) {}
  // A block holding the bytes of the text.
  explicit MemoryBlock(const std::string& bytes) : bytes_(bytes.begin(), bytes.end()) {}

  std::size_t Size() const { return bytes_.size(); }
  // Grows with zero bytes or cuts at the end.
  void Size(std::size_t size) { bytes_.resize(checkedSize(size), 0); }
  std::uint8_t* Data() { return bytes_.data(); }
  const std::uint8_t* Data() const { return bytes_.data(); }

  std::uint8_t Byte(std::size_t offset) const { return read<std::uint8_t>(offset); }
  void Byte(std::size_t offset, std::uint8_t value) { write(offset, value); }
  std::uint16_t UInt16Value(std::size_t offset) const { return read<std::uint16_t>(offset); }
  void UInt16Value(std::size_t offset, std::uint16_t value) { write(offset, value); }
  std::int32_t Int32Value(std::size_t offset) const { return read<std::int32_t>(offset); }
  void Int32Value(std::size_t offset, std::int32_t value) { write(offset, value); }
  std::uint32_t UInt32Value(std::size_t offset) const { return read<std::uint32_t>(offset); }
  void UInt32Value(std::size_t offset, std::uint32_t value) { write(offset, value); }
  std::int64_t Int64Value(std::size_t offset) const { return read<std::int64_t>(offset); }
  void Int64Value(std::size_t offset, std::int64_t value) { write(offset, value); }

  // `length` bytes from `offset` as they are.
  std::string StringValue(std::size_t offset, std::size_t length) const;
  // Writes `length` bytes at `offset`: those of the text, then zeros when it is shorter.
  void StringValue(std::size_t offset, std::size_t length, const std::string& bytes);
  // The whole block.
  std::string ToString() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  static std::size_t checkedSize(std::size_t size);
  void check(std::size_t offset, std::size_t length) const;
  template <class T>
  T read(std::size_t offset) const {
    check(offset, sizeof(T));
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<std::uint64_t>(bytes_[offset + i]) << (8 * i);
    return static_cast<T>(value);
  }
  template <class T>
  void write(std::size_t offset, T value) {
    check(offset, sizeof(T));
    const auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }

  std::vector<std::uint8_t> bytes_;
};
