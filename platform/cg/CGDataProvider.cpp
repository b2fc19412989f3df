/*
 * Wraps a byte vector in a reference-counted Core Foundation object. Both create functions check
 * their argument, copy the bytes out of memory or a local file, and pass the vector to providerOf,
 * which builds the object. Reading goes back through bytesOf, which lends the vector inside, while
 * CGDataProviderCopyData makes a new CFData from it.
 */
#include "platform/cg/CGDataProvider.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/Objects.h"
#include "platform/objc/Strings.h"

#include <fstream>
#include <iterator>

namespace {

struct Provider {
  std::vector<std::uint8_t> bytes;
};

}  // namespace

namespace cg {

CGDataProviderRef providerOf(std::vector<std::uint8_t> bytes) {
  return make<CGDataProviderRef, cf::dataProviderClassName>(new Provider{std::move(bytes)});
}

// The result points into the provider, so it holds only while the caller keeps the provider alive.
const std::vector<std::uint8_t>* bytesOf(CGDataProviderRef provider) {
  const Provider* state = stateOf<Provider, cf::dataProviderClassName>(provider);
  return state == nullptr ? nullptr : &state->bytes;
}

}  // namespace cg

extern "C" {

CFTypeID CGDataProviderGetTypeID(void) { return cf::kDataProviderTypeId; }

CGDataProviderRef CGDataProviderCreateWithCFData(CFDataRef data) {
  if (data == nullptr || CFGetTypeID(data) != CFDataGetTypeID()) return nullptr;
  const std::uint8_t* bytes = CFDataGetBytePtr(data);
  return cg::providerOf(std::vector<std::uint8_t>(bytes, bytes + CFDataGetLength(data)));
}

CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url) {
  id value = cf::object(url);
  // A URL of another scheme is refused here, before its path could be opened as a local file.
  if (value == nullptr || !cf::isKind(value, objc::cls<"NSURL">()) || !objc::send<BOOL, "isFileURL">(value)) return nullptr;
  std::ifstream in(objc::text(objc::send<id, "path">(value)), std::ios::binary);
  if (!in) return nullptr;
  // istreambuf_iterator takes raw characters, so whitespace bytes are kept; an empty file gives an
  // empty provider, not null.
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return nullptr;
  return cg::providerOf(std::move(bytes));
}

CFDataRef CGDataProviderCopyData(CGDataProviderRef provider) {
  const std::vector<std::uint8_t>* bytes = cg::bytesOf(provider);
  if (bytes == nullptr) return nullptr;
  return CFDataCreate(nullptr, bytes->data(), static_cast<CFIndex>(bytes->size()));
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider) { return cg::retainedFor(provider); }

void CGDataProviderRelease(CGDataProviderRef provider) {
  if (provider != nullptr) CFRelease(provider);
}

}  // extern "C"
