/*
 * Turns socket descriptors and ranges into raw bytes and back, and reads text and addresses out of
 * Core Foundation references. The structures are handled as 32-bit words in the machine's own
 * little-endian order, and big-endian forms come from swapping each word. RetainedStringValue adds
 * a retain around NotRetainedStringValue, which does the type check and the reading.
 */
#include "native/corefoundation/CoreFoundation.h"

#include "native/corefoundation/CFString.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace CoreFoundation {

namespace {

std::int32_t swapped(std::int32_t value) {
  return static_cast<std::int32_t>(__builtin_bswap32(static_cast<std::uint32_t>(value)));
}

}  // namespace

void CFSocketNativeHandle::EndianSwap() { descriptor = swapped(descriptor); }

std::string CFSocketNativeHandle::StringValue(bool littleEndian) const {
  const std::int32_t value = littleEndian ? descriptor : swapped(descriptor);
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

void CFSocketNativeHandle::StringValue(bool littleEndian, const std::string& bytes) {
  // Shorter input replaces just the leading bytes, and bytes past the fourth are ignored.
  std::memcpy(&descriptor, bytes.data(), std::min(bytes.size(), sizeof descriptor));
  if (!littleEndian) EndianSwap();
}

void EndianSwap(CFRange& range) {
  // Each field is cut to 32 bits first, and the swapped word is widened with its sign: 128 (hex
  // 80) becomes hex 80000000, stored as -2147483648. Swapping again restores 128.
  range.location = swapped(static_cast<std::int32_t>(range.location));
  range.length = swapped(static_cast<std::int32_t>(range.length));
}

std::string StringValue(const CFRange& range, bool littleEndian) {
  CFRange ordered = range;
  if (!littleEndian) EndianSwap(ordered);
  const std::int32_t words[] = {static_cast<std::int32_t>(ordered.location), static_cast<std::int32_t>(ordered.length)};
  return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

void StringValue(CFRange& range, bool littleEndian, const std::string& bytes) {
  // Starting from the current range gives the words defined values when fewer than 8 bytes arrive.
  std::int32_t words[] = {static_cast<std::int32_t>(range.location), static_cast<std::int32_t>(range.length)};
  std::memcpy(words, bytes.data(), std::min(bytes.size(), sizeof words));
  range = CFRange{words[0], words[1]};
  if (!littleEndian) EndianSwap(range);
}

std::string NotRetainedStringValue(CFTypeRef reference) {
  if (reference == nullptr) return "";
  if (CFGetTypeID(reference) != CFString::ClassID()) {
    throw TypeMismatchException("CFTypeRef &h" + HexAddress(reference) + " has unexpected type " +
                                CFType::TypeDescription(CFGetTypeID(reference)) + ".");
  }
  return CFString(reference, false).StringValue();
}

std::string RetainedStringValue(CFTypeRef reference) {
  if (reference == nullptr) return "";
  CFRetain(reference);
  std::string text;
  // A reference of another type raises inside the call, so the retain has to be given back on that
  // path too.
  try {
    text = NotRetainedStringValue(reference);
  } catch (...) {
    CFRelease(reference);
    throw;
  }
  CFRelease(reference);
  return text;
}

std::string HexAddress(const void* address) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lX", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(address)));
  return digits;
}

}  // namespace CoreFoundation
