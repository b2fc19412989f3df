// UUIDs; the value is the upper-case hyphenated text.
#pragma once

#include "native/corefoundation/CFType.h"

#include <array>
#include <cstdint>

namespace CoreFoundation {

class CFUUID : public CFType {
 public:
  // The sixteen bytes of a UUID in order.
  struct CFUUIDBytes {
    std::array<std::uint8_t, 16> bytes{};

    // Single bytes have no byte order: nothing to swap.
    void EndianSwap() {}
    std::string StringValue(bool littleEndian) const;
    // Takes up to sixteen bytes.
    void StringValue(bool littleEndian, const std::string& raw);
  };

  CFUUID(CFTypeRef reference, bool hasOwnership);
  // A new random UUID.
  CFUUID();
  explicit CFUUID(const CFUUIDBytes& bytes);
  // The UUID the text names; an empty wrapper for text that is none.
  explicit CFUUID(const std::string& text);

  // Sixteen zero bytes for an empty wrapper.
  CFUUIDBytes GetBytes() const;
  std::string StringValue() const;
  Variant Event_VariantValue() const override { return StringValue(); }

  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
