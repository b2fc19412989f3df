/*
 * Exercises NSURL's bookmarks and resource values on real files in a scratch folder that is new
 * for each test. A bookmark is made from an item, the item is renamed or removed, and the bookmark
 * is resolved again through the constructor or the static functions. Failures are checked along
 * three ways: the error argument of the static functions, LastError on an instance, and exceptions
 * from the calls for a single value. Which way applies depends on the call, so a change to one
 * form needs its counterpart checked too.
 */
#include "native/core/NSException.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Cocoa::NSURL;
using CFErrorPtr = std::shared_ptr<CoreFoundation::CFError>;

class NSURLBookmarksTest : public ::testing::Test {
 protected:
  // The five bytes matter: the test of resource values expects a file size of 5.
  void SetUp() override { std::ofstream(folder_ / "item.txt") << "12345"; }
  // The file need not exist; several tests ask for the URL of a missing item on purpose.
  std::shared_ptr<NSURL> url(const std::string& name) const {
    return std::make_shared<NSURL>(std::make_shared<FolderItem>(folder_ / name));
  }
  testing_support::ScratchFolder temporary_{"bookmarks"};
  // Initialized from temporary_, which therefore has to stay declared above it.
  fs::path folder_ = temporary_.path();
};

TEST_F(NSURLBookmarksTest, BookmarkFindsTheItemAfterARename) {
  auto item = url("item.txt");
  auto bookmark = item->BookmarkData(0, {}, nullptr);
  ASSERT_NE(bookmark, nullptr);
  EXPECT_EQ(item->LastError(), nullptr);
  // The rename comes after the bookmark is made, so the path known at that time no longer exists
  // and the item has to be found in another way.
  fs::rename(folder_ / "item.txt", folder_ / "renamed.txt");

  NSURL resolved(bookmark, 0, nullptr, true);
  ASSERT_NE(resolved.Id(), nullptr);
  EXPECT_EQ(fs::path(resolved.Path()).filename(), "renamed.txt");
  CFErrorPtr error;
  // Passes false where the constructor above passed true; both must lead to the same path.
  auto shared = NSURL::CreateWithBookmark(bookmark, 0, nullptr, false, error);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->Path(), resolved.Path());
  EXPECT_EQ(error, nullptr);
}

TEST_F(NSURLBookmarksTest, UnresolvableBookmarkLeavesNilAndRecordsTheError) {
  auto bookmark = url("item.txt")->BookmarkData(0, {}, nullptr);
  fs::remove(folder_ / "item.txt");
  // The constructor does not throw when the item is gone: the object is left with a Nil Id, and
  // the reason is in LastError.
  NSURL resolved(bookmark, 0, nullptr, false);
  EXPECT_EQ(resolved.Id(), nullptr);
  ASSERT_NE(resolved.LastError(), nullptr);

  CFErrorPtr error;
  EXPECT_EQ(NSURL::CreateWithBookmark(std::make_shared<Cocoa::NSData>(std::string("not a bookmark")), 0, nullptr, false, error),
            nullptr);
  EXPECT_NE(error, nullptr);
  // A Nil bookmark is answered with Nil. The error variable still holds the previous failure here,
  // so just the result is checked.
  EXPECT_EQ(NSURL::CreateWithBookmark(nullptr, 0, nullptr, false, error), nullptr);
}

TEST_F(NSURLBookmarksTest, InstanceErrorIsKeptAfterALaterSuccess) {
  auto missing = url("missing.txt");
  EXPECT_EQ(missing->BookmarkData(0, {"NSURLFileSizeKey"}, nullptr), nullptr);
  auto first = missing->LastError();
  ASSERT_NE(first, nullptr);
  std::ofstream(folder_ / "missing.txt") << "now";
  EXPECT_NE(missing->BookmarkData(0, {}, nullptr), nullptr);
  // Compares pointers: the success in between neither cleared nor replaced the error object. A
  // caller must therefore judge a call by its result and not by LastError, which may stem from an
  // earlier call.
  EXPECT_EQ(missing->LastError(), first);
}

TEST_F(NSURLBookmarksTest, AliasFileWrittenAndReadBack) {
  auto bookmark = url("item.txt")->BookmarkData(0, {}, nullptr);
  CFErrorPtr error;
  ASSERT_TRUE(NSURL::WriteBookmark(bookmark, url("alias"), 0, error));
  EXPECT_EQ(error, nullptr);
  auto read = NSURL::BookmarkData(url("alias"), error);
  ASSERT_NE(read, nullptr);
  auto resolved = NSURL::CreateWithBookmark(read, 0, nullptr, false, error);
  ASSERT_NE(resolved, nullptr);
  // The expected path is made canonical because the resolved one comes back with symbolic links
  // followed.
  EXPECT_EQ(fs::path(resolved->Path()), fs::canonical(folder_ / "item.txt"));

  // An ordinary file is no alias, so reading a bookmark from it fails with an error.
  EXPECT_EQ(NSURL::BookmarkData(url("item.txt"), error), nullptr);
  EXPECT_NE(error, nullptr);
  CFErrorPtr writeError;
  EXPECT_FALSE(NSURL::WriteBookmark(std::make_shared<Cocoa::NSData>(std::string("junk")), url("alias2"), 0, writeError));
  EXPECT_NE(writeError, nullptr);
  // The refused write must leave no file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(folder_ / "alias2"));
}

TEST_F(NSURLBookmarksTest, ResourceValuesOfTheItemAndOfItsBookmark) {
  auto item = url("item.txt");
  auto values = item->ResourceValues({"NSURLFileSizeKey", "NSURLIsDirectoryKey"});
  ASSERT_NE(values, nullptr);
  // Asks the underlying Objective-C dictionary directly, with the key turned into a string object;
  // the result is untyped, so the lines below choose the type by the message they send.
  auto entry = [&](const char* key) { return objc::send<::id, "objectForKey:">(values->Id(), objc::string(key)); };
  const long size = objc::send<long, "longValue">(entry("NSURLFileSizeKey"));
  EXPECT_EQ(size, 5);
  const bool directory = objc::send<BOOL, "boolValue">(entry("NSURLIsDirectoryKey"));
  EXPECT_FALSE(directory);

  auto bookmark = item->BookmarkData(0, {}, nullptr);
  // The size can be read from the bookmark alone, although no keys were named when it was made.
  auto fromBookmark = NSURL::ResourceValues(std::make_shared<Cocoa::NSArray>(std::vector<std::string>{"NSURLFileSizeKey"}), bookmark);
  ASSERT_NE(fromBookmark, nullptr);
  EXPECT_EQ(fromBookmark->Count(), 1);
  EXPECT_EQ(NSURL::ResourceValues(nullptr, std::make_shared<Cocoa::NSData>(std::string("junk"))), nullptr);

  auto missing = url("missing.txt");
  EXPECT_EQ(missing->ResourceValues({"NSURLFileSizeKey"}), nullptr);
  EXPECT_NE(missing->LastError(), nullptr);
}

TEST_F(NSURLBookmarksTest, SingleValuesAndTheirFailures) {
  auto item = url("item.txt");
  EXPECT_NE(item->ResourceValuePtr("NSURLFileSizeKey"), nullptr);
  // An unknown key gives Nil without an exception, while a known key on a missing file throws, as
  // checked further down.
  EXPECT_EQ(item->ResourceValuePtr("NoSuchResourceKey"), nullptr);

  auto date = Cocoa::NSDate::DateSince1970(1000000000.0);
  EXPECT_TRUE(item->ResourceValue("NSURLContentModificationDateKey", date));
  struct stat status {};
  // Reads the time back from the file system and not through NSURL, so a value merely kept in the
  // object would not pass. The date is a whole number of seconds, so st_mtime can match it
  // exactly.
  ASSERT_EQ(::stat((folder_ / "item.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mtime, 1000000000);

  EXPECT_THROW(item->ResourceValue("NSURLContentModificationDateKey", nullptr), NilObjectException);
  // A try block, not EXPECT_THROW, because the exception's error number is checked as well.
  try {
    item->ResourceValue("NSURLIsHiddenKey", date);
    ADD_FAILURE() << "an unsettable key was set";
  } catch (const Cocoa::NSException& e) {
    EXPECT_NE(e.ErrorNumber(), 0);
  }
  EXPECT_THROW(url("missing.txt")->ResourceValuePtr("NSURLFileSizeKey"), Cocoa::NSException);

  // The dictionary form meets the same unsettable key but reports it through LastError, not by
  // throwing.
  item->ResourceValues(Cocoa::NSDictionary::CreateFromObject(objc::string("NSURLIsHiddenKey"), date->Id()));
  EXPECT_NE(item->LastError(), nullptr);
  EXPECT_FALSE(item->StartAccessingSecurityScopedResource());
  // Stopping answers true even though the start before it was refused.
  EXPECT_TRUE(item->StopAccessingSecurityScopedResource());
}

}  // namespace
