// Property lists read through the CF layer, then written as XML and binary and read back.
// Input: the first byte chooses the mutability option; the rest is the property list.
#include "platform/cf/CoreFoundation.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/fuzz/Fuzzing.h"

FUZZ_STARTS_NATIVE_RUNTIME

namespace {

// What was written reads back; the binary form reads back equal (XML keeps dates to the second).
void requireRoundTrip(CFPropertyListRef tree, CFPropertyListFormat format, const char* readsBack, const char* readsBackEqual) {
  CFDataRef written = CFPropertyListCreateData(nullptr, tree, format, 0, nullptr);
  if (written == nullptr) return;  // a value the writer refuses, such as a date beyond the year 9999
  CFPropertyListRef reread = CFPropertyListCreateFromXMLData(nullptr, written, kCFPropertyListImmutable, nullptr);
  fuzzing::require(reread != nullptr, readsBack);
  if (readsBackEqual != nullptr) fuzzing::require(CFEqual(tree, reread), readsBackEqual);
  CFRelease(reread);
  CFRelease(written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  objc::AutoreleasePool pool;
  const CFOptionFlags mutability = data[0] % 3;
  CFDataRef bytes = CFDataCreate(nullptr, data + 1, static_cast<CFIndex>(size - 1));
  CFPropertyListRef tree = CFPropertyListCreateFromXMLData(nullptr, bytes, mutability, nullptr);
  CFRelease(bytes);
  if (tree == nullptr) return 0;
  requireRoundTrip(tree, kCFPropertyListXMLFormat_v1_0, "what was written as XML reads back", nullptr);
  requireRoundTrip(tree, kCFPropertyListBinaryFormat_v1_0, "what was written as binary reads back",
                   "what was written as binary reads back equal");
  CFRelease(tree);
  return 0;
}
