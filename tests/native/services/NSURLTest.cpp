/*
 * URLs are parsed, built, edited, tied to files and passed through a pasteboard, with results
 * compared as text, paths or wrapped objects. One distinction runs through the tests: a
 * constructor given bad text leaves an empty wrapper that answers neutrally, while the Create
 * functions return null. File tests make real files and links, and the reachability test changes
 * the disk between calls on the same wrapper.
 */
#include "native/services/NSURL.h"

#include "native/core/WrapperFactory.h"
#include "native/services/URLProcessWrappers.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Daemons.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Cocoa::NSURL;

TEST(NSURL, TakesATextApart) {
  objc::AutoreleasePool pool;
  // A part that the text lacks is expected as an empty string, or 0 for the port. Paths come back
  // decoded, so a%20b reads as "a b", and the fragment is kept out of the last component:
  // x.torrent#.desktop ends in x.torrent. The magnet row has neither host nor path, and its
  // content sits in the query.
  const struct {
    const char* text;
    const char* scheme;
    const char* host;
    const char* path;
    const char* last;
    const char* query;
    const char* fragment;
    std::int64_t port;
  } cases[] = {
      {"http://example.com/feeds/x.torrent", "http", "example.com", "/feeds/x.torrent", "x.torrent", "", "", 0},
      {"https://u:p@host:8080/a/b.mp3?key=1#top", "https", "host", "/a/b.mp3", "b.mp3", "key=1", "top", 8080},
      {"http://h/x.torrent#.desktop", "http", "h", "/x.torrent", "x.torrent", "", ".desktop", 0},
      {"http://h/a%20b.torrent", "http", "h", "/a b.torrent", "a b.torrent", "", "", 0},
      {"magnet:?xt=urn:btih:abc", "magnet", "", "", "", "xt=urn:btih:abc", "", 0},
  };
  for (const auto& c : cases) {
    NSURL url(c.text);
    ASSERT_NE(url.Id(), nullptr) << c.text;
    EXPECT_EQ(url.Scheme(), c.scheme) << c.text;
    EXPECT_EQ(url.Host(), c.host) << c.text;
    EXPECT_EQ(url.Path(), c.path) << c.text;
    EXPECT_EQ(url.LastPathComponent(), c.last) << c.text;
    EXPECT_EQ(url.Query(), c.query) << c.text;
    EXPECT_EQ(url.Fragment(), c.fragment) << c.text;
    EXPECT_EQ(url.Port(), c.port) << c.text;
    // The whole text must survive unchanged, including escapes such as %20 that the path accessor
    // decodes.
    EXPECT_EQ(url.absoluteString(), c.text) << c.text;
    EXPECT_EQ(url.VariantValue().StringValue(), c.text) << c.text;
  }
  NSURL withUser("https://u:p@host/a");
  EXPECT_EQ(withUser.User(), "u");
  EXPECT_EQ(withUser.Password(), "p");
  // The leading slash of an absolute path counts as a component of its own.
  EXPECT_EQ(NSURL("http://h/a/b/c.txt").PathComponents(), (std::vector<std::string>{"/", "a", "b", "c.txt"}));
}

TEST(NSURL, TheResourceSpecifierAndParametersFollowTheScheme) {
  objc::AutoreleasePool pool;
  // The resource specifier is what follows the scheme and its colon, with query and parameters
  // still in it. The parameters are the part between the semicolon and the question mark.
  const struct {
    const char* text;
    const char* parameters;
    const char* resource;
  } cases[] = {
      {"http://h/a;type=i?q=1", "type=i", "//h/a;type=i?q=1"},
      {"ftp://h/file", "", "//h/file"},
  };
  for (const auto& c : cases) {
    NSURL url(c.text);
    EXPECT_EQ(url.ParameterString(), c.parameters) << c.text;
    EXPECT_EQ(url.ResourceSpecifier(), c.resource) << c.text;
  }
}

TEST(NSURL, AnUnparsableTextLeavesAnEmptyWrapper) {
  objc::AutoreleasePool pool;
  // The texts fail for different reasons: a space in the host, a space in the path, angle
  // brackets, a percent sign without hex digits, and a port that is not a number.
  for (const char* text : {"http://exa mple.com/a", "http://h/a b", "http://h/<x>", "http://h/%zz", "http://h:port/"}) {
    NSURL url(text);
    EXPECT_EQ(url.Id(), nullptr) << '"' << text << '"';
    // An empty wrapper compares equal to null, so callers can test for a failed parse this way.
    EXPECT_EQ(url.Operator_Compare(nullptr), 0) << text;
    EXPECT_EQ(url.LastPathComponent(), "") << text;
    EXPECT_EQ(url.Path(), "") << text;
    EXPECT_EQ(url.Port(), 0) << text;
    EXPECT_TRUE(url.PathComponents().empty()) << text;
    EXPECT_EQ(url.Item(), nullptr) << text;
    EXPECT_EQ(NSURL::CreateWithString(text), nullptr) << text;
  }
}

TEST(NSURL, FileURLsNameTheirItems) {
  objc::AutoreleasePool pool;
  auto folder = std::make_shared<FolderItem>(testing_support::Sandbox::current().makeFolder("a folder"));
  // The name has a space and a hash sign. Unless both are escaped when the URL is built, the hash
  // would start a fragment and cut the name short.
  auto file = folder->Child("x #1.torrent");
  // The temporary stream closes at the end of the statement, so the file exists with its content
  // before a URL is made for it.
  std::ofstream(file->Path()) << "d";

  auto fromFile = NSURL::CreateWithFile(file);
  ASSERT_NE(fromFile, nullptr);
  EXPECT_TRUE(fromFile->IsFile());
  EXPECT_EQ(fromFile->LastPathComponent(), "x #1.torrent");
  EXPECT_EQ(fromFile->Item()->Path(), file->Path());

  NSURL fromItem(file);
  EXPECT_TRUE(fromItem.IsFile());
  EXPECT_EQ(fromItem.Path(), file->NativePath());
  EXPECT_TRUE(fromItem.IsEqual(fromFile->Id()));

  // The same missing item gives null from the Create function but an exception from the
  // constructor, which has no null to return.
  EXPECT_EQ(NSURL::CreateWithFile(nullptr), nullptr);
  EXPECT_THROW(NSURL(std::shared_ptr<FolderItem>()), NilObjectException);
  EXPECT_EQ(NSURL("http://h/a").Item(), nullptr);
}

TEST(NSURL, BuildsAndEditsURLs) {
  objc::AutoreleasePool pool;
  auto base = NSURL::CreateWithString("http://h/feeds/");
  NSURL relative("x.xml?y=1", base);
  EXPECT_EQ(relative.absoluteURL()->absoluteString(), "http://h/feeds/x.xml?y=1");
  EXPECT_EQ(relative.RelativeString(), "x.xml?y=1");
  EXPECT_EQ(relative.BaseURL()->absoluteString(), "http://h/feeds/");
  // One step up from /feeds/ is the root, so ../a becomes /a once the dots are resolved.
  EXPECT_EQ(NSURL::Create("../a", base)->StandardizedURL()->absoluteString(), "http://h/a");

  NSURL parts("http", "host", "/a/b.txt");
  EXPECT_EQ(parts.absoluteString(), "http://host/a/b.txt");
  EXPECT_EQ(parts.PathExtension(), "txt");
  // The edits return new URLs and leave parts as it was, which is why the later lines can still
  // start from /a/b.txt.
  EXPECT_EQ(parts.DeleteExtension()->absoluteString(), "http://host/a/b");
  EXPECT_EQ(parts.DeleteLastComponent()->Path(), "/a");
  EXPECT_EQ(parts.AppendComponent("c")->Path(), "/a/b.txt/c");
  EXPECT_EQ(parts.AppendExtension("gz")->LastPathComponent(), "b.txt.gz");
  EXPECT_EQ(NSURL("http://h/a/./b/../c").StandardizedURL()->Path(), "/a/c");
}

TEST(NSURL, FilePathsLinksAndTheirTests) {
  objc::AutoreleasePool pool;
  const testing_support::ScratchFolder temporary("links");
  const auto& folder = temporary.path();
  std::filesystem::create_directory(folder / "real");
  std::ofstream(folder / "real/file.txt") << "x";
  std::filesystem::create_directory_symlink(folder / "real", folder / "link");

  auto linked = NSURL::CreateWithFile(std::make_shared<FolderItem>(folder / "link/file.txt"));
  ASSERT_NE(linked, nullptr);
  // The link in the middle of the path is replaced by its target, so link/file.txt becomes
  // real/file.txt. The comparison relies on the scratch folder's own path having no links in it.
  EXPECT_EQ(linked->ResolveSymlinks()->Path(), (folder / "real/file.txt").string());
  // The dot segments cancel out as text: the folder x was not created, yet x/.. disappears.
  EXPECT_EQ(NSURL("file://" + folder.string() + "/real/./x/../file.txt").StandardizedPathURL()->Path(),
            (folder / "real/file.txt").string());
  EXPECT_EQ(linked->FilePathURL()->Path(), linked->Path());
  EXPECT_FALSE(linked->IsFileReference());
  EXPECT_EQ(linked->pathExtension()->StringValue(), "txt");
  EXPECT_EQ(NSURL("http://h/a").pathExtension()->StringValue(), "");

  EXPECT_FALSE(linked->IsDirectory());
  // A link to a directory counts as a directory, so the test follows links.
  EXPECT_TRUE(NSURL::CreateWithFile(std::make_shared<FolderItem>(folder / "link"))->IsDirectory());
  EXPECT_FALSE(NSURL("file://" + folder.string() + "/missing").IsDirectory());
  EXPECT_FALSE(NSURL("http://h/").IsDirectory());

  NSURL none("http://exa mple.com/");
  EXPECT_EQ(none.ResolveSymlinks(), nullptr);
  EXPECT_EQ(none.FileReferenceURL(), nullptr);
  EXPECT_FALSE(none.IsDirectory());
}

TEST(NSURL, AFailedReachabilityCheckKeepsItsError) {
  objc::AutoreleasePool pool;
  const testing_support::ScratchFolder temporary("reach");
  const auto& folder = temporary.path();
  std::ofstream(folder / "here.txt") << "x";
  NSURL missing("file://" + folder.string() + "/gone.txt");
  // No check has run yet, so there is no error to report.
  EXPECT_EQ(missing.LastError(), nullptr);
  EXPECT_FALSE(missing.IsReachable());
  const auto error = missing.LastError();
  ASSERT_NE(error, nullptr);
  EXPECT_FALSE(error->LocalizedDescription().empty());

  NSURL here("file://" + folder.string() + "/here.txt");
  EXPECT_TRUE(here.IsReachable());
  EXPECT_EQ(here.LastError(), nullptr);
  // Removing the file under the same wrapper shows that reachability is looked up again on each
  // call and not remembered from the success above.
  std::filesystem::remove(folder / "here.txt");
  EXPECT_FALSE(here.IsReachable());
  const auto first = here.LastError();
  ASSERT_NE(first, nullptr);
  std::ofstream(folder / "here.txt") << "back";
  EXPECT_TRUE(here.IsReachable());
  // Compares pointers: a success neither clears nor replaces the stored error. Callers must
  // therefore go by the result of IsReachable, since LastError may describe an earlier call.
  EXPECT_EQ(here.LastError(), first) << "a success leaves the error of the failure before";
}

TEST(NSURL, TheFactoryWrapsNativeURLs) {
  objc::AutoreleasePool pool;
  Cocoa::RegisterURLProcessWrappers();
  NSURL url("http://h/a.torrent");
  auto wrapper = std::dynamic_pointer_cast<NSURL>(Cocoa::NSObjectFromNSPtr(url.Id(), false, true));
  // The cast succeeds only if the factory picked the URL class for the native object.
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->LastPathComponent(), "a.torrent");
}

TEST(NSURL, AURLWrittenToAPasteboardReadsBackAndAnEmptyOneHoldsNone) {
  objc::AutoreleasePool pool;
  // Pasteboard contents are served by a separate process, so the daemon has to be up before the
  // first pasteboard message below.
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  const auto pasteboard =
      std::make_shared<Cocoa::NSObject>(objc::send<::id, "pasteboardWithUniqueName">(objc::cls<"NSPasteboard">()), false);
  // A fresh pasteboard with a unique name holds nothing, and reading it gives null, not an empty
  // wrapper.
  EXPECT_EQ(NSURL::CreateFromPasteboard(pasteboard), nullptr);

  // As on the original platform, the URL is written under a type the pasteboard declared.
  objc::send<int, "declareTypes:owner:">(
      pasteboard->Id(), objc::send<::id, "arrayWithObject:">(objc::cls<"NSArray">(), objc::string("NSURLPboardType")),
      static_cast<::id>(nullptr));
  NSURL("http://h/feed?x=1#top").WriteToPasteboard(pasteboard);
  const auto read = NSURL::CreateFromPasteboard(pasteboard);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->absoluteString(), "http://h/feed?x=1#top");
  EXPECT_NE(read->Id(), nullptr);

  // A null pasteboard is treated differently by direction: reading throws, while writing does
  // nothing and raises no error.
  EXPECT_THROW(NSURL::CreateFromPasteboard(nullptr), NilObjectException);
  EXPECT_NO_THROW(NSURL("http://h/").WriteToPasteboard(nullptr));
  // A uniquely named pasteboard lives outside this process, so it is given up explicitly instead
  // of being left to the wrapper.
  objc::send<void, "releaseGlobally">(pasteboard->Id());
}

}  // namespace
