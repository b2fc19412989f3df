/*
 * Checks the URL wrapper in two ways: by the parts it reads from a text, and by what it reports
 * about real files in scratch folders. A text that cannot be parsed gives an empty wrapper whose
 * readers answer neutral values, while a wrong reference type or a failed file operation raises.
 * The parts come from a table of texts, and the resource and bookmark tests each build their files
 * anew in SetUp. Many tests preset an out parameter to the opposite of the expected answer, so
 * that a call which forgets to write it is noticed.
 */
#include "native/corefoundation/CFURL.h"

#include "native/core/FSAliasRecord.h"
#include "native/core/MacOSError.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <fstream>
#include <string>

namespace {

using CoreFoundation::CFURL;
namespace fs = std::filesystem;

// One text and the answer expected from each reader. A part that the text lacks is an empty string
// here, so absent and empty parts are not told apart.
struct PartsCase {
  const char* text;
  const char* scheme;
  const char* host;
  // -1 stands for no port, which covers both a missing port and one above 65535.
  std::int64_t port;
  const char* user;
  const char* password;
  const char* query;
  // Holds the text between the slashes and the path as written: user, brackets and leading zeros
  // stay, though HostName and Port drop them.
  const char* netLocation;
  // False for a text without the slashes of a hierarchy, such as mailto, and for a rejected text.
  bool decomposable;
};

// Each case's test is named after its text, not the bytes of the case.
void PrintTo(const PartsCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CFURLPartsTest : public testing::TestWithParam<PartsCase> {};

// The checks do not stop at the first mismatch, so one run shows every part of a text that is read
// wrongly.
TEST_P(CFURLPartsTest, ReadsEachPart) {
  const PartsCase& c = GetParam();
  CFURL url(c.text);
  EXPECT_EQ(url.Scheme(), c.scheme);
  EXPECT_EQ(url.HostName(), c.host);
  EXPECT_EQ(url.Port(), c.port);
  EXPECT_EQ(url.UserName(), c.user);
  EXPECT_EQ(url.Password(), c.password);
  // An empty argument keeps no escape, so x=%41%42&y is expected as x=AB&y.
  EXPECT_EQ(url.QueryString(""), c.query);
  EXPECT_EQ(url.NetLocation(), c.netLocation);
  EXPECT_EQ(url.IsDecomposable(), c.decomposable);
}

// The rows around 65535 fix the upper bound of a port, once plainly and once behind zeros:
// 0000065536 has to be refused for its value, and 000000065535 accepted in spite of its twelve
// digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, CFURLPartsTest,
    testing::Values(PartsCase{"http://user:pw@host:8080/p?q=1", "http", "host", 8080, "user", "pw", "q=1",
                              "user:pw@host:8080", true},
                    PartsCase{"https://example.com/a%20b?x=%41%42&y", "https", "example.com", -1, "", "", "x=AB&y",
                              "example.com", true},
                    PartsCase{"file:///tmp/x", "file", "", -1, "", "", "", "", true},
                    PartsCase{"mailto:someone@example.com", "mailto", "", -1, "", "", "", "", false},
                    // Ports out of range are no port; the highest is one.
                    PartsCase{"http://h:99999/", "http", "h", -1, "", "", "", "h:99999", true},
                    PartsCase{"http://h:65536/", "http", "h", -1, "", "", "", "h:65536", true},
                    PartsCase{"http://h:65535/", "http", "h", 65535, "", "", "", "h:65535", true},
                    PartsCase{"http://[::1]:81/x", "http", "::1", 81, "", "", "", "[::1]:81", true},
                    // Leading zeros are no digits of the number.
                    PartsCase{"http://h:0000080/", "http", "h", 80, "", "", "", "h:0000080", true},
                    PartsCase{"http://h:000000065535/", "http", "h", 65535, "", "", "", "h:000000065535", true},
                    PartsCase{"http://h:0000065536/", "http", "h", -1, "", "", "", "h:0000065536", true},
                    // Rejected texts leave an empty wrapper.
                    PartsCase{"not a url", "", "", -1, "", "", "", "", false},
                    PartsCase{"%", "", "", -1, "", "", "", "", false}));

TEST(CFURL, ARejectedTextLeavesAnEmptyWrapper) {
  CFURL url("not a url");
  EXPECT_TRUE(url.IsNULL());
  EXPECT_TRUE(url.AbsoluteURL()->IsNULL());
  // The absolute URL is a separate object even when both are empty, so a caller never gets the
  // receiver itself back.
  EXPECT_NE(url.AbsoluteURL().get(), &url);
  EXPECT_EQ(url.Path(true), "");
  EXPECT_EQ(url.StringValue(), "");
  EXPECT_EQ(url.RelativeURL(), "");
  // The answers for nothing differ by method: BaseURL and Item give nullptr, while AbsoluteURL and
  // AppendComponent give an empty wrapper that can still be called.
  EXPECT_EQ(url.BaseURL(), nullptr);
  EXPECT_EQ(url.Item(), nullptr);
  EXPECT_TRUE(url.AppendComponent("x", false)->IsNULL());
}

TEST(CFURL, QueryLeavesTheGivenEscapes) {
  CFURL url("http://host/p?a=%41%42%2F");
  // The argument lists the characters whose escapes stay. %41 is A and is decoded, %42 is B and
  // stays, and %2F becomes a slash.
  EXPECT_EQ(url.QueryString("B"), "a=A%42/");
  EXPECT_EQ(url.QueryString(""), "a=AB/");
}

TEST(CFURL, RelativeURLsKeepTheirTextAndResolveAgainstTheBase) {
  CFURL base("http://example.com/dir/page.html");
  // Resolving drops page.html from the base, which leaves /dir/, then the two dots climb to the
  // root, so the result is /other. The query comes from the relative text.
  CFURL relative(&base, "../other?z=1");
  EXPECT_EQ(relative.RelativeURL(), "../other?z=1");
  EXPECT_EQ(relative.StringValue(), "http://example.com/other?z=1");
  ASSERT_NE(relative.BaseURL(), nullptr);
  EXPECT_EQ(relative.BaseURL()->StringValue(), "http://example.com/dir/page.html");
  // The relative text names no host, so this one is taken from the base.
  EXPECT_EQ(relative.HostName(), "example.com");
  EXPECT_EQ(base.BaseURL(), nullptr);

  // An empty wrapper given as base counts as no base at all, not as an error.
  CFURL emptyBase(nullptr, true);
  EXPECT_EQ(CFURL(&emptyBase, "x/y").BaseURL(), nullptr);
}

TEST(CFURL, PathsRoundTripThroughAppendedComponents) {
  // The space in the folder's name makes the first path depend on escaping and unescaping as well.
  const fs::path folder = testing_support::Sandbox::current().makeFolder("url round trip");
  auto url = CFURL::CreateFromPOSIXPath(folder.string(), true);
  ASSERT_FALSE(url->IsNULL());
  EXPECT_EQ(url->Path(true), folder.string());

  // The true marks a folder, which puts the slash at the end of the URL text. Path leaves that
  // slash out, as the folder's own path above shows.
  auto sub = url->AppendComponent("Frame works", true);
  EXPECT_TRUE(sub->StringValue().ends_with("/Frame%20works/")) << sub->StringValue();
  auto file = sub->AppendComponent("lib é.so", false);
  EXPECT_EQ(file->Path(true), (folder / "Frame works" / "lib é.so").string());
  // Stops the test here, because the next line would follow a null pointer.
  ASSERT_NE(file->Item(), nullptr);
  EXPECT_EQ(file->Item()->NativePath(), (folder / "Frame works" / "lib é.so").string());

  // Closes the circle from URL to item and back. With false the item is taken as it is, without
  // following an alias.
  auto again = std::make_shared<CFURL>(file->Item(), false);
  EXPECT_EQ(again->Path(true), file->Path(true));
}

// A file URL relative to a base resolves its dot segments by text, as URLs do: the base need not exist.
TEST(CFURL, ARelativeFilePathResolvesAgainstAMissingFolder) {
  const testing_support::ScratchFolder folder("url-relative");
  // The target exists but the folder nodir beside it is never created, so a resolver that walks
  // the disk would fail where one that works on the text succeeds.
  std::ofstream(folder / "up.txt") << "here";
  struct Case {
    const char* relative;
    fs::path expected;
  };
  // The closing slash makes nodir itself the starting folder. Without it, ../up.txt would start
  // from the scratch folder and end one level too high.
  const std::string missing = "file://" + (folder / "nodir").string() + "/";
  for (const Case& c : {Case{"../up.txt", folder / "up.txt"}, Case{"./../up.txt", folder / "up.txt"},
                        Case{"../nodir/../up.txt", folder / "up.txt"}, Case{"sub/./x", folder / "nodir/sub/x"}}) {
    SCOPED_TRACE(c.relative);
    CFURL base(missing);
    CFURL relative(&base, c.relative);
    EXPECT_EQ(relative.Path(true), c.expected.string());
    // With false the path stays relative, dot segments included.
    EXPECT_EQ(relative.Path(false), c.relative);
  }
  CFURL base(missing);
  // Opening the file shows that no dot segment is left in the path: the system could not pass
  // through the missing nodir.
  EXPECT_TRUE(std::ifstream(CFURL(&base, "../up.txt").Path(true)).good());
}

TEST(CFURL, AppendingRefusesAnythingButOneComponent) {
  auto folder = CFURL::CreateFromPOSIXPath("/srv/data", true);
  // Each name would stay in place, climb, or bring a separator along. The refusal is an empty
  // wrapper, not nullptr or an exception.
  for (const char* name : {"..", ".", "", "a/b", "../etc", "/etc", "x/"}) {
    EXPECT_TRUE(folder->AppendComponent(name, false)->IsNULL()) << '"' << name << '"';
  }
  // Leading dots alone are no reason to refuse: this is an ordinary name, and a test for the
  // prefix would wrongly reject it.
  EXPECT_EQ(folder->AppendComponent("..x", false)->Path(true), "/srv/data/..x");
}

TEST(CFURL, PathGrowsItsBufferAndReportsFailure) {
  // Each piece adds 51 characters, so the loop ends with 59 pieces and 3009 characters. The path
  // has to come back whole at that length.
  std::string longPath;
  while (longPath.size() <= 3000) longPath += "/" + std::string(50, 'd');
  // Starts as false, so the true expected below must have been written by the call.
  bool found = false;
  EXPECT_EQ(CFURL::CreateFromPOSIXPath(longPath, false)->Path(true, found), longPath);
  EXPECT_TRUE(found);

  // Pieces of 201 characters end at 70149, a length for which Path gives up and answers an empty
  // text instead of a shortened one.
  std::string tooLong;
  while (tooLong.size() <= 70000) tooLong += "/" + std::string(200, 'e');
  EXPECT_EQ(CFURL::CreateFromPOSIXPath(tooLong, false)->Path(true, found), "");
  // The value was true from the long path before, so this shows that a failure resets it.
  EXPECT_FALSE(found);

  // This URL has a path part, but it is no file URL and so names no path on disk.
  EXPECT_EQ(CFURL("http://host/a/b").Path(true, found), "");
  EXPECT_FALSE(found);

  // A NUL would cut the path short where the file system reads it.
  found = true;
  EXPECT_EQ(CFURL("file:///tmp/x%00y").Path(true, found), "");
  EXPECT_FALSE(found);
}

TEST(CFURL, HFSPathsAndFileReferencesDoNotExistHere) {
  EXPECT_TRUE(CFURL::CreateFromHFSPath("Macintosh HD:Users", true)->IsNULL());
  // Shows that the empty wrappers around it come from the kind of input and not from a general
  // failure of the factories.
  EXPECT_FALSE(CFURL::CreateFromPOSIXPath("/usr", true)->IsNULL());
  EXPECT_TRUE(CFURL::CreateFromFSRef(std::make_shared<MemoryBlock>(80))->IsNULL());
  // A missing block raises, whereas a block that cannot be used gives an empty wrapper.
  EXPECT_THROW(CFURL::CreateFromFSRef(nullptr), NilObjectException);
}

TEST(CFURL, ANilItemGivesAnEmptyWrapper) {
  // The typed empty pointer selects the constructor for items. A bare nullptr would select the one
  // for references.
  EXPECT_TRUE(CFURL(std::shared_ptr<FolderItem>(), true).IsNULL());
}

TEST(CFURL, RefusesReferencesOfAnotherType) {
  CoreFoundation::CFString text("x");
  // The type is checked on construction, so a wrapper never holds a string under the name of a
  // URL.
  EXPECT_THROW(CFURL(text.Handle(), false), TypeMismatchException);
  CFURL url("http://example.org/");
  // Asking through the base type must still give the type number of a URL.
  const CoreFoundation::CFType& asRoot = url;
  EXPECT_EQ(asRoot.Event_ClassID(), CFURLGetTypeID());
}

// Resource values of a file, a folder, a link and a missing path.
class CFURLResourceTest : public testing::Test {
 protected:
  // Each test gets a file of five bytes, a folder and a link. The link's target is relative and is
  // therefore looked up beside the link.
  void SetUp() override {
    std::ofstream(folder_ / "file.txt") << "12345";
    fs::create_directory(folder_ / "folder");
    fs::create_symlink("file.txt", folder_ / "link");
    // The first entry is the access time, the second the modification time. They are set after the
    // write, which would otherwise leave the current time in the file.
    const struct timespec times[2] = {{1577934245, 0}, {1577934245, 0}};  // 2 January 2020 03:04:05 GMT
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder_ / "file.txt").c_str(), times, 0), 0);
  }

  // Passes false even for the folder, so that IsDirectory has to ask the file system and cannot
  // rely on how the URL was made.
  std::shared_ptr<CFURL> at(const std::string& name) const {
    return CFURL::CreateFromPOSIXPath((folder_ / name).string(), false);
  }

  // Turns a value into 1 or 0 and a missing value into -1, so that no answer is not mistaken for
  // false.
  static int flag(const std::shared_ptr<CoreFoundation::CFBoolean>& value) {
    return value == nullptr ? -1 : value->BooleanValue();
  }

  testing_support::ScratchFolder temporary_{"resources"};
  // Must stay below temporary_: members are initialised in the order of their declaration, and
  // this one reads the other's path.
  fs::path folder_ = temporary_.path();
};

TEST_F(CFURLResourceTest, KindsOfItems) {
  struct Case {
    const char* name;
    bool exists;
    int directory, regular, symbolicLink;
  };
  // The link answers for itself and not for file.txt, so it is neither regular nor a directory. A
  // missing item has no value for the three kinds, and asking does not raise.
  for (const Case& c : {Case{"file.txt", true, 0, 1, 0}, Case{"folder", true, 1, 0, 0}, Case{"link", true, 0, 0, 1},
                        Case{"missing", false, -1, -1, -1}}) {
    auto url = at(c.name);
    EXPECT_EQ(url->Exists(), c.exists) << c.name;
    EXPECT_EQ(flag(url->IsDirectory()), c.directory) << c.name;
    EXPECT_EQ(flag(url->IsRegularFile()), c.regular) << c.name;
    EXPECT_EQ(flag(url->IsSymbolicLink()), c.symbolicLink) << c.name;
  }
  EXPECT_EQ(at("missing")->FileSize(), nullptr);
  EXPECT_EQ(at("missing")->Name(), nullptr);
  // A folder exists but has no file size, which is nullptr and not zero.
  EXPECT_EQ(at("folder")->FileSize(), nullptr);
}

TEST_F(CFURLResourceTest, ValuesOfAFile) {
  auto file = at("file.txt");
  ASSERT_NE(file->FileSize(), nullptr);
  EXPECT_EQ(file->FileSize()->IntegerValue(), 5);
  ASSERT_NE(file->Name(), nullptr);
  EXPECT_EQ(file->Name()->StringValue(), "file.txt");
  ASSERT_NE(file->ContentModificationDate(), nullptr);
  // The wrapper counts seconds from 1 January 2001 and the system from 1 January 1970, 978307200
  // seconds earlier. The expected value is 599627045.
  EXPECT_DOUBLE_EQ(file->ContentModificationDate()->AbsoluteTime(), 1577934245.0 - 978307200.0);
  ASSERT_NE(file->ParentDirectoryURL(), nullptr);
  EXPECT_EQ(file->ParentDirectoryURL()->Path(true), folder_.string());
  EXPECT_EQ(flag(file->IsReadable()), 1);
  EXPECT_EQ(flag(file->IsHidden()), 0);
  EXPECT_EQ(flag(file->IsVolume()), 0);
  ASSERT_NE(file->VolumeURL(), nullptr);
  EXPECT_FALSE(file->VolumeURL()->Path(true).empty());

  EXPECT_EQ(file->HardLinkCount()->IntegerValue(), 1);
  fs::create_hard_link(folder_ / "file.txt", folder_ / "second name");
  // The same wrapper has to see the new link, so the count may not be kept from the first read.
  EXPECT_EQ(file->HardLinkCount()->IntegerValue(), 2);
  std::ofstream(folder_ / ".hidden") << "";
  // The leading dot is what makes a file hidden; file.txt above answers 0.
  EXPECT_EQ(flag(at(".hidden")->IsHidden()), 1);
  EXPECT_EQ(flag(CFURL::CreateFromPOSIXPath("/", true)->IsVolume()), 1);
}

TEST_F(CFURLResourceTest, AccessDatesSizesAndPermissionsOfAFile) {
  auto file = at("file.txt");
  // Mode 0640 has no execute bit for anyone, and 0750 below adds it for the owner and the group.
  ASSERT_EQ(::chmod((folder_ / "file.txt").c_str(), 0640), 0);
  EXPECT_EQ(flag(file->IsWritable()), 1);
  EXPECT_EQ(flag(file->IsExecutable()), 0);
  ASSERT_EQ(::chmod((folder_ / "file.txt").c_str(), 0750), 0);
  EXPECT_EQ(flag(file->IsExecutable()), 1);
  ASSERT_NE(file->ContentAccessDate(), nullptr);
  // Nothing has read the content since SetUp, so the access time set there must still stand.
  EXPECT_DOUBLE_EQ(file->ContentAccessDate()->AbsoluteTime(), 1577934245.0 - 978307200.0);
  ASSERT_NE(file->AttributeModificationDate(), nullptr);
  EXPECT_GT(file->AttributeModificationDate()->AbsoluteTime(), 1577934245.0 - 978307200.0)
      << "the status changed when the times were set";
  ASSERT_NE(file->TotalFileAllocatedSize(), nullptr);
  // The space taken on disk depends on the file system and may be zero for so small a file, so no
  // exact size is expected.
  EXPECT_GE(file->TotalFileAllocatedSize()->IntegerValue(), 0);
  EXPECT_EQ(flag(file->IsMountTrigger()), 0);
  EXPECT_EQ(flag(file->IsSystemImmutable()), 0);
  // The text may differ between systems, so this call and the next only have to return without
  // raising.
  file->LocalizedLabel();
  file->LocalizedTypeDescription();
}

TEST_F(CFURLResourceTest, KeysWithoutMeaningHereAnswerNeutralValues) {
  auto file = at("file.txt");
  // A neutral answer is a real value, 0 and not the -1 of flag, so callers need no check for
  // nullptr here.
  EXPECT_EQ(flag(file->IsAlias()), 0);
  EXPECT_EQ(flag(file->IsPackage()), 0);
  EXPECT_EQ(flag(file->HasHiddenExtension()), 0);
  EXPECT_EQ(flag(file->IsUserImmutable()), 0);
  ASSERT_NE(file->LabelNumber(), nullptr);
  EXPECT_EQ(file->LabelNumber()->IntegerValue(), 0);
  ASSERT_NE(file->TypeIdentifier(), nullptr);
  EXPECT_EQ(file->TypeIdentifier()->StringValue(), "");
}

TEST_F(CFURLResourceTest, OtherFailuresRaise) {
  // A URL that is no file raises, unlike a missing file, which gives nullptr, and an empty
  // wrapper, which answers false or nullptr.
  EXPECT_THROW(CFURL("http://example.com/").IsDirectory(), MacOSError);
  CFURL empty(nullptr, true);
  EXPECT_FALSE(empty.Exists());
  EXPECT_EQ(empty.FileSize(), nullptr);
}

TEST_F(CFURLResourceTest, RepeatedReadsLeaveNoRetainBehind) {
  auto file = at("file.txt");
  // Declared outside the block so that both wrappers outlive the pool.
  std::shared_ptr<CFURL> first, second;
  {
    // References left to the pool are given up at the closing brace. The counts are read after it,
    // when the wrapper's own reference is the one that may remain.
    objc::AutoreleasePool pool;
    first = file->ParentDirectoryURL();
    second = file->ParentDirectoryURL();
  }
  ASSERT_NE(first, nullptr);
  // Two separate objects are needed here, since a shared one would carry both wrappers' references
  // and the counts below could not be 1.
  EXPECT_NE(first->Handle(), second->Handle());
  EXPECT_EQ(first->RefCount(), 1);
  EXPECT_EQ(second->RefCount(), 1);
}

// Bookmarks: found again after a rename or a move, an error once the item is gone.
class CFURLBookmarkTest : public testing::Test {
 protected:
  void SetUp() override { std::ofstream(folder_ / "report.txt") << "content"; }

  // Takes a name that need not exist, since one test relies on the error for a missing item.
  std::shared_ptr<CoreFoundation::CFData> bookmark(const std::string& name) const {
    return CFURL::CreateBookmarkData(GetFolderItem((folder_ / name).string()), 0, {}, nullptr);
  }

  // Gives a marker for nullptr, so that it differs from a URL with an empty path. Errors pass
  // through to the caller, and stale is written by the resolving call.
  static std::string resolved(const std::shared_ptr<CoreFoundation::CFData>& data, bool& stale) {
    auto url = CFURL::CreateByResolvingBookmarkData(data, stale, 0, {"kCFURLNameKey"}, nullptr);
    return url == nullptr ? "<Nil>" : url->Path(true);
  }

  // Gives 0 when nothing was raised. An exception of another type is not caught and fails the
  // test.
  static std::int64_t errorCode(const std::function<void()>& body) {
    try {
      body();
    } catch (const MacOSError& e) {
      return e.ErrorNumber();
    }
    return 0;
  }

  testing_support::ScratchFolder temporary_{"bookmarks"};
  // Depends on temporary_ being declared first, as its path is read here.
  fs::path folder_ = temporary_.path();
};

TEST_F(CFURLBookmarkTest, ResolvesAtItsPlaceAfterARenameAndAfterAMove) {
  auto data = bookmark("report.txt");
  ASSERT_NE(data, nullptr);
  // Starts as true, so the false expected below has to come from the call.
  bool stale = true;
  EXPECT_EQ(resolved(data, stale), (folder_ / "report.txt").string());
  EXPECT_FALSE(stale);

  fs::rename(folder_ / "report.txt", folder_ / "renamed.txt");
  // The data still dates from before the rename, so the item is found although the stored place is
  // out of date, which stale reports.
  EXPECT_EQ(resolved(data, stale), (folder_ / "renamed.txt").string());
  EXPECT_TRUE(stale);

  fs::create_directories(folder_ / "archive" / "2026");
  fs::rename(folder_ / "renamed.txt", folder_ / "archive" / "2026" / "moved.txt");
  // The same data is used a third time, now across a rename and a change of folder together.
  EXPECT_EQ(resolved(data, stale), (folder_ / "archive" / "2026" / "moved.txt").string());
}

TEST_F(CFURLBookmarkTest, FailsWithItsErrorWhenTheItemIsGone) {
  auto data = bookmark("report.txt");
  fs::remove(folder_ / "report.txt");
  // The old name is taken again by a different file. Resolving must raise and not answer this one.
  std::ofstream(folder_ / "report.txt") << "another file under the old name";
  bool stale = false;
  EXPECT_EQ(errorCode([&] { resolved(data, stale); }), 260);
  // Making a bookmark for a missing item raises the same code as resolving one whose item is gone.
  EXPECT_EQ(errorCode([&] { bookmark("never there"); }), 260);
}

TEST_F(CFURLBookmarkTest, RefusesWhatIsNoBookmark) {
  // Without an item there is no bookmark and no error, but resolving without data raises, as shown
  // below.
  EXPECT_EQ(CFURL::CreateBookmarkData(nullptr, 0, {}, nullptr), nullptr);
  EXPECT_EQ(CFURL::CreateBookmarkDataFromFile(nullptr), nullptr);
  bool stale = false;
  EXPECT_THROW(resolved(nullptr, stale), NilObjectException);
  // The last is crafted XML that GNUstep's reader would answer with a request for 2^64 bytes.
  const std::string crafted = testing_support::readFile(CF_FIXTURES "/crafted-xml-then-binary.plist");
  ASSERT_FALSE(crafted.empty());
  // The inputs are plain text, a well-formed XML list that is no bookmark, the beginning of a
  // binary list, and the crafted file. All give 259, which keeps unusable data apart from the 260
  // of a missing item.
  for (const std::string& bytes : {std::string("hello world"), std::string("<?xml version=\"1.0\"?><plist><array/></plist>"),
                                   std::string("bplist00\xd1\x01\x02"), crafted}) {
    auto data = std::make_shared<CoreFoundation::CFData>(MemoryBlock(bytes));
    EXPECT_EQ(errorCode([&] { resolved(data, stale); }), 259) << bytes;
  }
  // The file holds the word content, so it exists and can be read but contains no bookmark.
  EXPECT_EQ(errorCode([&] { CFURL::CreateBookmarkDataFromFile(GetFolderItem((folder_ / "report.txt").string())); }),
            259);
}

TEST_F(CFURLBookmarkTest, AliasFilesResolveToTheirOriginal) {
  const fs::path alias = folder_ / "report alias";
  // The bytes of an alias record, written out as the whole content, are what makes the new file an
  // alias file.
  const auto bytes = FileManager::FSAliasRecord(folder_ / "report.txt").MemoryBlock();
  ASSERT_TRUE(bytes.has_value());
  std::ofstream(alias, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()),
                                               static_cast<std::streamsize>(bytes->size()));
  auto item = GetFolderItem(alias.string());

  // The second argument decides whether the alias is followed: true names the original, false the
  // alias file.
  EXPECT_EQ(CFURL(item, true).Path(true), (folder_ / "report.txt").string());
  EXPECT_EQ(CFURL(item, false).Path(true), alias.string());
  auto aliasURL = std::make_shared<CFURL>(item, false);
  EXPECT_EQ(aliasURL->ResolveAlias(0)->Path(true), (folder_ / "report.txt").string());

  auto plain = CFURL::CreateFromPOSIXPath((folder_ / "report.txt").string(), false);
  // Something that is no alias comes back as the very same object, not as a copy.
  EXPECT_EQ(plain->ResolveAlias(0), plain);
  EXPECT_THROW(CFURL::CreateFromPOSIXPath((folder_ / "missing").string(), false)->ResolveAlias(0), NilObjectException);

  // An alias whose original is gone stays the alias file itself.
  fs::remove(folder_ / "report.txt");
  EXPECT_EQ(CFURL(item, true).Path(true), alias.string());
  // The constructor above falls back to the alias file, but an explicit request to resolve raises.
  // A missing file, by contrast, raised NilObjectException.
  EXPECT_EQ(errorCode([&] { aliasURL->ResolveAlias(0); }), 260);
}

}  // namespace
