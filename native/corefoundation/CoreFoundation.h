// Helpers every Core Foundation wrapper shares: the text of a string reference and small structures.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/framework/runtime/SymbolRegistry.h"

#include <cstdint>
#include <string>

namespace CoreFoundation {

// A native socket descriptor.
struct CFSocketNativeHandle {
  std::int32_t descriptor = 0;

  void EndianSwap();
  // The 4 raw bytes; with littleEndian false each field is byte-swapped first.
  std::string StringValue(bool littleEndian) const;
  // Takes up to 4 bytes, then swaps when they are not little-endian.
  void StringValue(bool littleEndian, const std::string& bytes);
};

// The framework's accessors of a range, held as two 32-bit words (location, then length): each
// word's byte order reversed in place; the 8 raw bytes, each word byte-swapped first when
// littleEndian is false; and the range taken from up to 8 such bytes.
void EndianSwap(CFRange& range);
std::string StringValue(const CFRange& range, bool littleEndian);
void StringValue(CFRange& range, bool littleEndian, const std::string& bytes);

// A function of the platform resolved by name in "Carbon.framework" at each call;
// FunctionNotFoundException naming it and the library when there is none.
template <class Function>
Function* CarbonFunction(const std::string& name) {
  return reinterpret_cast<Function*>(SymbolRegistry::Function("Carbon.framework", name));
}

// The pointer as a reference; nothing is retained.
inline CFTypeRef CFTypeRefMake(const void* pointer) { return pointer; }

// The UTF-8 text of a string reference up to its first zero character; "" for null. A reference of
// another type raises TypeMismatchException.
std::string NotRetainedStringValue(CFTypeRef reference);
// The same, holding a retain of its own while it reads.
std::string RetainedStringValue(CFTypeRef reference);

// The address as the framework writes it: upper-case hexadecimal digits without leading zeros.
std::string HexAddress(const void* address);

}  // namespace CoreFoundation
