/*
 * Calls the CFURL functions directly and compares their results with known paths, keys and error
 * codes. One test converts a path into a buffer of exact size. A table of lookups then pairs URLs
 * and keys with the outcome expected, and the last test finds a constant and a function by name
 * through a bundle.
 */
#include "tests/platform/cf/Owned.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using cftest::own;
using cftest::string;

cftest::Owned<CFURLRef> fileURL(const std::filesystem::path& path) {
  return own(CFURLCreateWithFileSystemPath(nullptr, string(path.string()).get(), kCFURLPOSIXPathStyle, false));
}

TEST(CFURLFunctions, FileSystemRepresentationNeedsRoomForTheZero) {
  auto url = fileURL("/tmp/abc");
  uint8_t buffer[9];
  std::memset(buffer, 'x', sizeof buffer);
  // The path has 8 characters and needs a ninth byte for its zero, so a size of 8 is refused and
  // no byte of the buffer may change.
  EXPECT_FALSE(CFURLGetFileSystemRepresentation(url.get(), true, buffer, 8));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 9), "xxxxxxxxx");
  EXPECT_TRUE(CFURLGetFileSystemRepresentation(url.get(), true, buffer, 9));
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "/tmp/abc");
}

TEST(CFURLFunctions, ResourceLookupsReportWhyTheyFail) {
  const testing_support::ScratchFolder scratch("url functions");
  const auto& folder = scratch.path();
  std::ofstream(folder / "present") << "x";
  struct Case {
    cftest::Owned<CFURLRef> url;
    CFStringRef key;
    bool succeeds;
    CFIndex code;
    bool hasValue;
  };
  Case cases[] = {
      {fileURL(folder / "present"), kCFURLIsRegularFileKey, true, 0, true},
      {fileURL(folder / "present"), cftest::string("NoSuchKey").release(), true, 0, false},
      {fileURL(folder / "absent"), kCFURLIsRegularFileKey, false, 260, false},
      {fileURL(folder / "present" / "below a file"), kCFURLNameKey, false, 260, false},
      {own(CFURLCreateWithString(nullptr, string("http://example.com/").get(), nullptr)), kCFURLNameKey, false, 262,
       false},
  };
  for (Case& c : cases) {
    // Starts as a non-null marker, so the null expected of an unknown key or a failed lookup must
    // have been written by the call.
    CFTypeRef value = reinterpret_cast<CFTypeRef>(1);
    CFErrorRef error = nullptr;
    EXPECT_EQ(CFURLCopyResourcePropertyForKey(c.url.get(), c.key, &value, &error) != 0, c.succeeds);
    EXPECT_EQ(value != nullptr, c.hasValue);
    EXPECT_EQ(error != nullptr, !c.succeeds);
    if (error != nullptr) {
      EXPECT_EQ(CFErrorGetCode(error), c.code);
    }
    if (value != nullptr) CFRelease(value);
    if (error != nullptr) CFRelease(error);
  }
  // This key was released from its owner into a bare pointer, so it is freed by hand. The index
  // must follow the row if the table is reordered.
  CFRelease(cases[1].key);
}

TEST(CFURLFunctions, ResourceKeysAreExportedByName) {
  CFBundleRef carbon = CFBundleGetBundleWithIdentifier(string("com.apple.Carbon").get());
  // The bundle hands out the address of the exported variable, which takes one dereference to
  // reach the string.
  auto address = static_cast<const CFStringRef*>(CFBundleGetDataPointerForName(carbon, string("kCFURLLinkCountKey").get()));
  ASSERT_NE(address, nullptr);
  EXPECT_TRUE(CFEqual(*address, kCFURLLinkCountKey));
  EXPECT_NE(CFBundleGetFunctionPointerForName(carbon, string("CFURLCreateByResolvingBookmarkData").get()), nullptr);
}

}  // namespace
