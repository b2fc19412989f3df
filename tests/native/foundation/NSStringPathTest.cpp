// The string as a path and a URL, and drawn and measured with text attributes.
#include "native/core/ApplicationObject.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace {

using Cocoa::NSString;
using Texts = std::vector<std::string>;

NSString path(const std::string& text) { return NSString(text); }

TEST(NSStringPaths, PathMembersAnswerTexts) {
  objc::AutoreleasePool pool;
  // The home folder is asked of the native side, so the expected values hold on whichever machine
  // and account run the test. An empty answer would turn the expected "~/x" expansion into "/x"
  // and make those rows meaningless, so the test stops there.
  const std::string home = objc::text(objc::send<::id, "stringByExpandingTildeInPath">(objc::string("~")));
  ASSERT_FALSE(home.empty());
  struct Case {
    const char* name;
    std::function<std::string()> member;
    std::string expected;
  };
  // Removing the extension takes off just the last one, so c.tar.gz becomes c.tar. Standardizing
  // drops the "." and the doubled slash, and lets ".." cancel "c", which leaves /a/b/d. Escaping
  // works on the encoded bytes: the two UTF-8 bytes C3 A9 become %C3%A9 and the space %20, while &
  // and / stay as they are.
  const Case cases[] = {
      {"append a component", [] { return path("/usr").AppendPathComponent("lib"); }, "/usr/lib"},
      {"append an extension", [] { return path("/tmp/file").AppendPathExtension("txt"); }, "/tmp/file.txt"},
      {"last component", [] { return path("/a/b/c.tar.gz").LastPathComponent(); }, "c.tar.gz"},
      {"remove the extension", [] { return path("/a/b/c.tar.gz").RemoveExtension(); }, "/a/b/c.tar"},
      {"standardize", [] { return path("/a/./b//c/../d").StandardizePath(); }, "/a/b/d"},
      {"expand the home", [] { return path("~/x").ExpandedPath(); }, home + "/x"},
      {"abbreviate the home", [&] { return path(home + "/x").AbbreviatedPath(); }, "~/x"},
      {"file-system form", [] { return path("/tmp/caf\xC3\xA9").FileSystemRepresentation(); }, "/tmp/caf\xC3\xA9"},
      {"escape", [] { return path("a b&c/\xC3\xA9").EscapedURL(NSString::NSUTF8StringEncoding); }, "a%20b&c/%C3%A9"},
      {"unescape", [] { return path("a%20b%C3%A9").UnescapedURL(NSString::NSUTF8StringEncoding); }, "a b\xC3\xA9"},
      {"of nil", [] { return NSString(nullptr, false).LastPathComponent(); }, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.member(), c.expected) << c.name;

  // A bare percent sign must itself be escaped, or unescaping could not give the original text
  // back.
  const std::string escaped = path("x y%").EscapedURL(NSString::NSUTF8StringEncoding);
  EXPECT_EQ(path(escaped).UnescapedURL(NSString::NSUTF8StringEncoding), "x y%");
  EXPECT_TRUE(path("/abs").AbsolutePath());
  EXPECT_FALSE(path("rel/a").AbsolutePath());
  EXPECT_EQ(NSString(nullptr, false).FileSystemRepresentation(), "");
}

TEST(NSStringPaths, ComponentsAndExtensions) {
  objc::AutoreleasePool pool;
  // The leading slash of an absolute path counts as a component of its own; a relative path has
  // none.
  EXPECT_EQ(path("/usr/local/bin").PathComponents(), (Texts{"/", "usr", "local", "bin"}));
  EXPECT_EQ(path("rel/name").PathComponents(), (Texts{"rel", "name"}));
  EXPECT_TRUE(NSString(nullptr, false).PathComponents().empty());

  const auto extension = path("archive.tar.gz").pathExtension();
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension->StringValue(), "gz");
  // Two kinds of "no extension" are told apart: a name without one gives a wrapper of an empty
  // string, while a wrapper of nil gives a wrapper that again holds nil. In neither case is the
  // returned pointer null.
  const auto none = path("README").pathExtension();
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->StringValue(), "");
  const auto ofNil = NSString(nullptr, false).pathExtension();
  ASSERT_NE(ofNil, nullptr);
  EXPECT_EQ(ofNil->Id(), nullptr);
}

TEST(NSStringPaths, SymbolicLinksResolve) {
  objc::AutoreleasePool pool;
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's way.
  const auto folder = std::filesystem::temp_directory_path() / ("paths-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "real");
  std::filesystem::create_directory_symlink(folder / "real", folder / "link");
  // The expected path is made canonical as well, because the temporary folder may itself lie
  // behind a symbolic link.
  EXPECT_EQ(path((folder / "link").string()).ResolvePath(), std::filesystem::canonical(folder / "real").string());
  std::filesystem::remove_all(folder);
}

class NSStringDrawing : public testing::Test {
 protected:
  // Fonts need the application object, which sharedApplication creates on its first call and
  // returns afterwards, so repeating this for each test is harmless.
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }

  // Attributes naming a system font of the size.
  static std::shared_ptr<Cocoa::NSDictionary> font(double size) {
    ::id face = objc::send<::id, "systemFontOfSize:">(objc::cls<"NSFont">(), size);
    // The attribute key goes first and the font second.
    return Cocoa::NSDictionary::CreateFromObject(objc::string(Cocoa::StringConstant("NSFontAttributeName")), face);
  }

  // As a member, the pool is open before SetUp runs and stays open until the fixture is destroyed,
  // so it covers temporary objects from the setup and from the test body.
  objc::AutoreleasePool pool;
};

TEST_F(NSStringDrawing, MeasuringFollowsTheAttributes) {
  const NSString text(std::string("Measured text"));
  const Cocoa::NSSize plain = text.BoundingSize(nullptr);
  const Cocoa::NSSize small = text.BoundingSize(font(10));
  const Cocoa::NSSize large = text.BoundingSize(font(40));
  EXPECT_GT(plain.width, 0);
  // The font is four times the size, but the check asks only for more than double the width, which
  // leaves room for rounding and for widths that do not scale exactly.
  EXPECT_GT(large.width, 2 * small.width);
  EXPECT_GT(large.height, small.height);
  // A wrapper of nil counts as no attributes at all, so the width must equal that of the plain
  // measurement.
  EXPECT_EQ(text.BoundingSize(std::make_shared<Cocoa::NSDictionary>(nullptr, false)).width, plain.width);

  // The box of 1000 by 1000 is far larger than the text, so the size that comes back reflects the
  // text and not the limit.
  const Cocoa::NSRect bounds = text.BoundingRect({1000, 1000}, 0, font(40));
  EXPECT_GT(bounds.size.width, small.width);
  EXPECT_GT(bounds.size.height, 0);
  EXPECT_EQ(NSString(nullptr, false).BoundingSize(nullptr).width, 0);
}

TEST_F(NSStringDrawing, DrawingMarksTheFocusedImage) {
  const NSString text(std::string("Hg"));
  using Draw = std::function<void()>;
  // The overloads differ in taking a point, a rectangle, or a rectangle with options. The same
  // text and font go through each of them, so one pixel check fits all.
  const std::pair<const char*, Draw> draws[] = {
      {"at a point", [&] { text.Draw(Cocoa::NSPoint{4, 4}, font(24)); }},
      {"in a rectangle", [&] { text.Draw(Cocoa::NSRect{{4, 4}, {90, 36}}, font(24)); }},
      {"with options", [&] { text.Draw(Cocoa::NSRect{{4, 4}, {90, 36}}, 1, font(24)); }},
  };
  for (const auto& [name, draw] : draws) {
    ::id image = objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()), Cocoa::NSSize{100, 40});
    // Locking the focus sends drawing into this image. The bitmap has to be taken while the focus
    // is still locked, since it reads from the focused view, and the unlock must follow to balance
    // the lock.
    objc::send<void, "lockFocus">(image);
    draw();
    ::id rep = objc::send<::id, "initWithFocusedViewRect:">(objc::send<::id, "alloc">(objc::cls<"NSBitmapImageRep">()),
                                                             Cocoa::NSRect{{0, 0}, {100, 40}});
    objc::send<void, "unlockFocus">(image);
    ASSERT_NE(rep, nullptr) << name;
    const auto* bytes = objc::send<const unsigned char*, "bitmapData">(rep);
    // Rows can be wider in memory than their visible pixels, so the length is taken from the bytes
    // per row times the number of rows. The check relies on untouched areas reading as zero: one
    // nonzero byte is enough to show that something was drawn.
    const long length = objc::send<long, "bytesPerRow">(rep) * objc::send<long, "pixelsHigh">(rep);
    long marked = 0;
    for (long i = 0; i < length; ++i) marked += bytes[i] != 0 ? 1 : 0;
    EXPECT_GT(marked, 0) << name;
    // Both objects came from alloc and init, so the test owns them and releases them here; the
    // pool would not do it.
    objc::send<void, "release">(rep);
    objc::send<void, "release">(image);
  }
}

// GNUstep's fonts come with the application object; before it, measuring answers zero without
// asking GNUstep (which asserts and raises) and makes no application.
TEST(NSStringMeasuringInAFreshProcess, BeforeTheApplicationExistsMeasuresZero) {
  // The drawing tests create the application object in their process, and the state under test
  // exists only before that. The body is therefore run only where the helper reports a fresh
  // process.
  if (!testing_support::inAFreshProcess()) return;
  objc::AutoreleasePool pool;
  const NSString text(std::string("Measured text"));
  // An ordinary key and value are used instead of a font, because asking for a font here would
  // need the very object that must not exist yet.
  const auto attributes = Cocoa::NSDictionary::CreateFromObject(objc::string("key"), objc::string("value"));
  for (const auto& given : {std::shared_ptr<Cocoa::NSDictionary>(), attributes}) {
    // The checks below carry no message of their own, so the trace tells which of the two passes
    // failed.
    SCOPED_TRACE(given ? "with attributes" : "without attributes");
    const Cocoa::NSRect bounds = text.BoundingRect({1000, 1000}, 0, given);
    EXPECT_EQ(bounds.origin.x, 0);
    EXPECT_EQ(bounds.origin.y, 0);
    EXPECT_EQ(bounds.size.width, 0);
    EXPECT_EQ(bounds.size.height, 0);
    const Cocoa::NSSize size = text.BoundingSize(given);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
  }
  // Asked last, so that it covers both measuring calls in both passes.
  EXPECT_FALSE(Cocoa::applicationExists());
}

}  // namespace
