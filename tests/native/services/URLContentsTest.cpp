// The collection and data wrappers made from what a URL names: their typed constructors over the
// URL wrapper, with the refusals each class makes of an absent URL.
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSString.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Cocoa;

// The path goes through a FolderItem, since that is what the wrapper's factory takes.
std::shared_ptr<NSURL> fileURL(const std::filesystem::path& file) {
  return NSURL::CreateWithFile(std::make_shared<FolderItem>(file));
}

// The texts are joined without a separator, so the file "(a, b)" gives "ab".
std::string texts(const NSArray& array) {
  std::string joined;
  for (const auto& text : array.StringValues()) joined += text;
  return joined;
}

// Each entry becomes "key=value;". The order is that of AllKeys, which a dictionary does not
// promise, so an exact comparison works for the one-key file used here.
std::string entries(const NSDictionary& dictionary) {
  std::string joined;
  for (const auto& key : dictionary.AllKeys()->StringValues())
    joined += key + "=" + objc::text(dictionary.Value(objc::string(key))) + ";";
  return joined;
}

// One check serves both families, because an object can be of only one of the two mutable classes.
bool isMutable(const NSObject& object) {
  return objc::send<BOOL, "isKindOfClass:">(object.Id(), objc::cls<"NSMutableArray">()) != 0 ||
         objc::send<BOOL, "isKindOfClass:">(object.Id(), objc::cls<"NSMutableDictionary">()) != 0;
}

// Writes a small file for each kind of content before every test and keeps URLs to them, along
// with one to a file that is not written.
class URLContents : public testing::Test {
 protected:
  void SetUp() override {
    const auto folder = testing_support::Sandbox::current().makeFolder("url-contents");
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before a test reads it. The two lists are in the old text form of property lists.
    std::ofstream(folder / "array.plist") << "(a, b)";
    std::ofstream(folder / "dictionary.plist") << "{ k = v; }";
    std::ofstream(folder / "bytes") << "xyz";
    array_ = fileURL(folder / "array.plist");
    dictionary_ = fileURL(folder / "dictionary.plist");
    bytes_ = fileURL(folder / "bytes");
    missing_ = fileURL(folder / "missing.plist");
  }

  objc::AutoreleasePool pool_;
  std::shared_ptr<NSURL> array_, dictionary_, bytes_, missing_;
  // Stands for a URL object that exists but wraps nil, as opposed to a null pointer. The cast
  // selects the constructor that takes a native object.
  const std::shared_ptr<NSURL> nilWrapper_ = std::make_shared<NSURL>(static_cast<::id>(nullptr), false);
};

TEST_F(URLContents, EachClassReadsWhatTheURLNamesAndNothingFromAURLOfNothing) {
  struct Case {
    const char* name;
    std::function<std::string(const std::shared_ptr<NSURL>&)> read;
    // A reference to the fixture's member, which outlives the table.
    const std::shared_ptr<NSURL>& url;
    std::string expected;
    bool editable;
  };
  const Case cases[] = {
      {"array", [](auto& url) { return texts(NSArray(url)); }, array_, "ab", false},
      {"mutable array", [](auto& url) {
         NSMutableArray made(url);
         // A missing file leaves the wrapper around nil, so the lambda answers an empty string
         // before it tries to edit anything.
         if (made.Id() == nullptr) return std::string();
         EXPECT_TRUE(isMutable(made));
         // Adding "c" to the two texts from the file gives "abc", which proves that the array can
         // be edited and not only that its class says so.
         made.Append(std::make_shared<NSString>(std::string("c")));
         return texts(made);
       }, array_, "abc", true},
      {"dictionary", [](auto& url) { return entries(NSDictionary(url)); }, dictionary_, "k=v;", false},
      {"mutable dictionary", [](auto& url) {
         NSMutableDictionary made(url);
         if (made.Id() == nullptr) return std::string();
         EXPECT_TRUE(isMutable(made));
         made.Value(objc::string("l"), objc::string("w"));
         // The file holds k and the line above adds l, so the count is 2 and the old entry still
         // reads "v": "2 v".
         return std::to_string(made.Count()) + " " + objc::text(made.Value(objc::string("k")));
       }, dictionary_, "2 v", true},
      {"data", [](auto& url) { return NSData(url).StringValue(); }, bytes_, "xyz", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.read(c.url), c.expected) << c.name;
    // The same reader runs on the missing file, and for each class the outcome is an empty text,
    // not an exception.
    EXPECT_EQ(c.read(missing_), "") << c.name << " of a missing file";
  }
  // An empty text could also come from an empty collection, so these lines check that the native
  // object really is nil.
  EXPECT_EQ(NSArray(missing_).Id(), nullptr);
  EXPECT_EQ(NSMutableArray(missing_).Id(), nullptr);
  EXPECT_EQ(NSDictionary(missing_).Id(), nullptr);
  EXPECT_EQ(NSMutableDictionary(missing_).Id(), nullptr);
  // GNUstep answers empty data, not nil, for a URL it cannot read.
  EXPECT_EQ(NSData(missing_).Length(), 0);
  EXPECT_FALSE(isMutable(NSArray(array_)));
  EXPECT_FALSE(isMutable(NSDictionary(dictionary_)));
}

// The classes differ on purpose in this table. The array refuses a null pointer and a wrapper of
// nil alike, the mutable array accepts both, and the dictionary and data refuse only the null
// pointer.
TEST_F(URLContents, AnAbsentURLIsRefusedOrSentAsNilAsEachClassSays) {
  const std::shared_ptr<NSURL> none;
  // Turns the outcome into text, so one comparison covers both whether the call threw and with
  // which message. Another kind of exception passes through and fails the test.
  const auto message = [](const std::function<void()>& make) -> std::string {
    try {
      make();
    } catch (const NilObjectException& e) {
      return "refused: " + e.Message();
    }
    return "made";
  };
  struct Case {
    const char* name;
    std::function<void(const std::shared_ptr<NSURL>&)> make;
    // The expected outcome for a null pointer, then for a wrapper of nil. "refused: " with nothing
    // after it means the exception carries an empty message.
    std::string ofNil, ofNilWrapper;
  };
  const Case cases[] = {
      {"array", [](auto& url) { NSArray made(url); },
       "refused: NSArray.Constructor: NSURL argument cannot be nil.",
       "refused: NSArray.Constructor: NSURL argument cannot be nil."},
      {"mutable array", [](auto& url) { EXPECT_EQ(NSMutableArray(url).Id(), nullptr); }, "made", "made"},
      {"dictionary", [](auto& url) { EXPECT_EQ(NSDictionary(url).Id(), nullptr); }, "refused: aURL cannot be nil.", "made"},
      {"mutable dictionary", [](auto& url) { NSMutableDictionary made(url); }, "refused: ", "refused: "},
      {"data", [](auto& url) { EXPECT_EQ(NSData(url).Length(), 0); }, "refused: ", "made"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(message([&] { c.make(none); }), c.ofNil) << c.name;
    EXPECT_EQ(message([&] { c.make(nilWrapper_); }), c.ofNilWrapper) << c.name;
  }
}

}  // namespace
