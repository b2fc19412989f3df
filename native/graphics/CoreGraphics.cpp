/*
 * Converts geometry and callback structures to and from byte strings, supplies two platform
 * constants and packs vectors into memory blocks for C calls. Both StringValue forms work on a
 * copy in host order, which is little-endian, and call EndianSwap just for the other order. The
 * constants are looked up in Carbon on each call, with built-in values as the fallback.
 */
#include "native/graphics/CoreGraphics.h"

#include "native/corefoundation/CFBundle.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace CoreGraphics {

template <Geometry Structure>
void EndianSwap(Structure& structure) {
  static_assert(sizeof(Structure) % 8 == 0);
  std::uint64_t fields[sizeof(Structure) / 8];
  std::memcpy(fields, &structure, sizeof(Structure));
  // Reverses the bytes inside each 8-byte field but keeps the fields in order, so swapping twice
  // restores the structure.
  for (auto& field : fields) field = __builtin_bswap64(field);
  std::memcpy(&structure, fields, sizeof(Structure));
}

template <Geometry Structure>
std::string StringValue(const Structure& structure, bool littleEndian) {
  Structure copy = structure;
  // A CGPoint gives 16 bytes. An x of 1.0 starts them with 3F F0 in big-endian order, and ends its
  // first 8 bytes with F0 3F in little-endian order.
  if (!littleEndian) EndianSwap(copy);
  return std::string(reinterpret_cast<const char*>(&copy), sizeof(Structure));
}

template <Geometry Structure>
void StringValue(Structure& structure, bool littleEndian, const std::string& bytes) {
  Structure copy{};
  // Short input leaves the rest zero and surplus bytes are ignored: 8 bytes for a CGPoint set x
  // and leave y at 0.
  std::memcpy(&copy, bytes.data(), std::min(bytes.size(), sizeof(Structure)));
  if (!littleEndian) EndianSwap(copy);
  structure = copy;
}

#define GEOMETRY(Structure)                                                     \
  template void EndianSwap(Structure&);                                         \
  template std::string StringValue(const Structure&, bool);                     \
  template void StringValue(Structure&, bool, const std::string&);
// The template bodies are visible in this file alone, so a further structure needs its own line
// here or its callers will not link.
GEOMETRY(CGPoint)
GEOMETRY(CGSize)
GEOMETRY(CGRect)
GEOMETRY(CGAffineTransform)
GEOMETRY(CGFunctionCallbacks)
GEOMETRY(CGPatternCallbacks)
#undef GEOMETRY

namespace {

// The exported constant of Carbon, or `fallback` when the bundle or the symbol is missing.
template <class Structure>
Structure exportedOr(const char* name, const Structure& fallback) {
  auto carbon = CoreFoundation::CFBundle::NewCFBundleFromID("com.apple.Carbon");
  if (carbon == nullptr) return fallback;
  const void* address = carbon->DataPointerNotRetained(name);
  if (address == nullptr) return fallback;
  Structure value;
  // Copies the value out of the bundle's memory, so the result does not depend on the bundle
  // wrapper staying alive. Structure must match the exported symbol's layout.
  std::memcpy(&value, address, sizeof(Structure));
  return value;
}

template <class Element>
std::shared_ptr<MemoryBlock> packed(const std::vector<Element>& elements) {
  auto block = std::make_shared<MemoryBlock>(elements.size() * sizeof(Element));
  // An empty vector's data may be null, so the copy is skipped and the block has size 0. Three
  // CGPoints make 48 bytes.
  if (!elements.empty()) std::memcpy(block->Data(), elements.data(), block->Size());
  return block;
}

}  // namespace

CGRect CGRectNull() {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // The null rectangle has its origin at infinity, which sets it apart from an empty rectangle at
  // (0, 0).
  return exportedOr<CGRect>("CGRectNull", {{infinity, infinity}, {0, 0}});
}

CGAffineTransform CGAffineTransformIdentity() {
  return exportedOr<CGAffineTransform>("CGAffineTransformIdentity", {1, 0, 0, 1, 0, 0});
}

std::shared_ptr<MemoryBlock> CArray(const std::vector<CGPoint>& points) { return packed(points); }
std::shared_ptr<MemoryBlock> CArray(const std::vector<CGRect>& rects) { return packed(rects); }

std::shared_ptr<MemoryBlock> CFloatArray(const std::vector<double>& values) {
  // Unlike CArray, an empty list gives nullptr instead of a block of size 0; CGFunction relies on
  // this to reject an empty domain or range.
  return values.empty() ? nullptr : packed(values);
}

}  // namespace CoreGraphics
