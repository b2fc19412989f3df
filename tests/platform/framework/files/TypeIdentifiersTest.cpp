/*
 * Builds small MIME databases in sandbox folders, in the layout of the shared MIME database, and
 * asks TypeIdentifiers about them. The magic file decides a type from a file's bytes, globs2 from
 * its name, and aliases, subclasses and the per-type XML files supply other names, parents,
 * descriptions and extensions. The later tests go on to the platform's public identifiers, which
 * stand for MIME types in both directions and have parents of their own.
 */
#include "platform/framework/files/TypeIdentifiers.h"

#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A magic line: `indent`>`offset`=<length><value>, then `tail` ("&mask", "~2", "+4").
std::string rule(const std::string& indent, int offset, const std::string& value, const std::string& tail = "") {
  // The value's length goes in as two bytes, high byte first. For example, offset 0 with the value
  // AB gives >0= followed by the bytes 0 and 2, then AB and a newline.
  return indent + ">" + std::to_string(offset) + "=" + static_cast<char>(value.size() >> 8) +
         static_cast<char>(value.size() & 0xFF) + value + tail + "\n";
}

// The first line of a magic file.
const std::string kMagicHeader("MIME-Magic\0\n", 12);

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(TypeIdentifiersTest, ContentTypesFollowTheMagicsNestingMasksWordsAndPriorities) {
  const fs::path database = testing_support::Sandbox::current().makeFolder("mime");
  // Sections run from the highest priority to the lowest. Both the 90 and the 60 section begin
  // with AB at byte 0, so a file whose nested lines fail falls through to application/x-plain. A
  // leading 1 or 2 is the nesting depth: GH at 12 counts only beneath EF at 10, while CD and EF
  // are alternatives beneath AB.
  write(database / "magic", kMagicHeader + "[90:application/x-nested]\n" + rule("", 0, "AB") +
                                rule("1", 4, "CD", "+4") + rule("1", 10, "EF") + rule("2", 12, "GH") +
                                "[80:application/x-masked]\n" + rule("", 0, "\xF0\x0F", "&\xF0\xFF") +
                                "[70:application/x-word]\n" + rule("", 0, "\x12\x34", "~2") +
                                "[60:application/x-plain]\n" + rule("", 0, "AB"));
  write(database / "globs2", "50:application/x-plain:*.plain\n50:text/x-script:*.script\n");
  // Each line gives the type first and its parent second.
  write(database / "subclasses", "text/x-script application/x-executable\napplication/x-nested application/x-plain\n");
  const TypeIdentifiers types(database);

  // In the first case CD starts at byte 7, within the range that opens at 4 with +4; in the second
  // it starts at 9, beyond it. For the mask, FF and F0 gives F0, which matches, while 1F and FF
  // stays 1F and differs from 0F. The word rule holds 12 34 and matches the bytes 34 12, the order
  // of a little-endian machine.
  const struct {
    std::string bytes;
    std::string type;
  } cases[] = {
      {"ABxxxxxCD", "application/x-nested"},        // a nested line anywhere in its range
      {"ABxxxxxxxCD", "application/x-plain"},       // past the range: only the plain line matches
      {"ABxxxxxxxxEFGH", "application/x-nested"},   // a chain of nested lines
      {"ABxxxxxxxxEFxx", "application/x-plain"},    // a chain broken at its deepest line
      {"\xFF\x0F", "application/x-masked"},         // the mask hides the low bits of the first byte
      {"\xF0\x1F", ""},                             // but not of the second
      {std::string("\x34\x12", 2), "application/x-word"},  // a 16-bit word as this machine holds it
      {"A", ""},                                    // shorter than every value
      {"", ""},
  };
  for (const auto& c : cases) {
    const fs::path file = database / "sample";
    write(file, c.bytes);
    EXPECT_EQ(types.TypeOfContent(file), c.type) << testing::PrintToString(c.bytes);
  }
  EXPECT_EQ(types.TypeOfContent(database / "missing"), "");

  // The extension is matched without regard to case.
  EXPECT_EQ(types.TypeOfExtension("PLAIN"), "application/x-plain");
  EXPECT_EQ(types.TypeOfExtension("none"), "");
  EXPECT_TRUE(types.Inherits("application/x-nested", "application/x-plain"));
  EXPECT_FALSE(types.Inherits("application/x-plain", "application/x-nested"));
  EXPECT_TRUE(types.RunsWhenOpened("text/x-script")) << "a script inherits from executables";
  // This database does not mention application/x-desktop, so the answer cannot come from its
  // subclasses.
  EXPECT_TRUE(types.RunsWhenOpened("application/x-desktop"));
  EXPECT_FALSE(types.RunsWhenOpened("application/x-plain"));
}

TEST(TypeIdentifiersTest, AMagicFileThatBreaksOffKeepsTheSectionsBeforeTheFault) {
  const fs::path database = testing_support::Sandbox::current().makeFolder("broken");
  const std::string whole = kMagicHeader + "[50:application/x-first]\n" + rule("", 0, "ONE") +
                            "[50:application/x-second]\n" + rule("", 0, "TWO");
  // Cuts run from just after the 12-byte header to one byte short of the whole, so the second
  // section lacks at least its final newline and must not match at any cut.
  for (std::size_t cut = 12; cut < whole.size(); ++cut) {
    write(database / "magic", whole.substr(0, cut));
    const TypeIdentifiers types(database);
    write(database / "sample", "TWO");
    EXPECT_EQ(types.TypeOfContent(database / "sample"), "") << "cut at " << cut;
    write(database / "sample", "ONE");
    // The second section's heading starts at byte 46. A cut there leaves the first section whole,
    // newline included; a cut at 45 loses that newline and the section with it.
    const bool firstWhole = cut >= whole.find("[50:application/x-second]");
    EXPECT_EQ(types.TypeOfContent(database / "sample"), firstWhole ? "application/x-first" : "") << "cut at " << cut;
  }
}

}  // namespace

namespace {

// A file's identifier is the platform's public identifier of the type its name gives, found through
// the database's aliases; the public identifiers reach their types' extensions, descriptions and
// parents; a type with no public identifier is its own.
TEST(TypeIdentifiersTest, PublicIdentifiersStandForTheirTypesBothWays) {
  const fs::path database = testing_support::Sandbox::current().makeFolder("public types");
  fs::create_directories(database / "text");
  write(database / "globs2", "50:text/markdown:*.md\n50:text/x-csrc:*.c\n50:text/x-unknown:*.unk\n");
  // An alias line gives the other name first and the database's own name second.
  write(database / "aliases", "text/x-markdown text/markdown\n");
  write(database / "subclasses", "text/x-csrc text/plain\ntext/markdown text/plain\n");
  write(database / "text" / "x-csrc.xml",
        "<mime-type type=\"text/x-csrc\"><comment>C source code</comment><glob pattern=\"*.c\"/></mime-type>");
  const TypeIdentifiers types(database);
  for (const char* name : {"notes.md", "main.c", "thing.unk"}) write(database / name, "x");

  EXPECT_EQ(types.TypeOfFile(database / "notes.md"), "net.daringfireball.markdown");
  EXPECT_EQ(types.TypeOfFile(database / "main.c"), "public.c-source");
  EXPECT_EQ(types.TypeOfFile(database / "thing.unk"), "text/x-unknown");
  EXPECT_EQ(types.IdentifierOf("text/x-markdown"), "net.daringfireball.markdown");
  EXPECT_EQ(types.MimeTypeOf("public.c-source"), "text/x-csrc");
  // With no public identifier to translate, the MIME type comes back unchanged.
  EXPECT_EQ(types.MimeTypeOf("text/x-unknown"), "text/x-unknown");
  EXPECT_EQ(types.PreferredExtension("public.c-source"), "c");
  EXPECT_EQ(types.Description("public.c-source"), "C source code");
  EXPECT_TRUE(types.ConformsTo("public.c-source", "public.plain-text"));
  // The subclasses file says only text/plain; public.text is reached through the public
  // identifiers' own parents.
  EXPECT_TRUE(types.ConformsTo("net.daringfireball.markdown", "public.text"));
  EXPECT_FALSE(types.ConformsTo("public.c-source", "net.daringfireball.markdown"));
  EXPECT_TRUE(types.IsValidExtension("c", "public.c-source"));
  EXPECT_FALSE(types.IsValidExtension("md", "public.c-source"));
}

// Python's own type is the one of its usual extension, and the platform's kinds of type that the
// database does not name (source code, scripts, archives, folders as directories) hold as parents.
TEST(TypeIdentifiersTest, KindsOfTypeAreParents) {
  const fs::path database = testing_support::Sandbox::current().makeFolder("kinds of type");
  fs::create_directories(database / "text");
  // Both Python types claim *.py, and the greater weight, 60 against 50, decides for
  // text/x-python.
  write(database / "globs2",
        "60:text/x-python3:*.py3\n60:text/x-python:*.py\n50:text/x-python3:*.py\n50:text/x-csrc:*.c\n"
        "50:application/zip:*.zip\n");
  write(database / "subclasses", "text/x-python3 text/x-python\ntext/x-python text/plain\ntext/x-csrc text/plain\n");
  // Two patterns are listed, yet the preferred extension must be py and not pyx.
  write(database / "text" / "x-python.xml",
        "<mime-type type=\"text/x-python\"><glob pattern=\"*.py\" weight=\"60\"/><glob pattern=\"*.pyx\"/></mime-type>");
  const TypeIdentifiers types(database);
  write(database / "script.py", "x");
  EXPECT_EQ(types.TypeOfFile(database / "script.py"), "public.python-script");
  EXPECT_EQ(types.PreferredExtension("public.python-script"), "py");
  // The pairs with false show that parenthood runs one way: a script is source code, but source
  // code need not be a script.
  const struct {
    const char* type;
    const char* parent;
    bool conforms;
  } cases[] = {
      {"public.c-source", "public.source-code", true},   {"public.python-script", "public.script", true},
      {"public.python-script", "public.source-code", true}, {"text/x-python3", "public.script", true},
      {"public.script", "public.plain-text", true},      {"public.folder", "public.directory", true},
      {"public.zip-archive", "public.archive", true},    {"public.unix-executable", "public.executable", true},
      {"public.c-source", "public.script", false},       {"public.folder", "public.archive", false},
      {"public.source-code", "public.script", false},    {"public.zip-archive", "public.directory", false},
  };
  for (const auto& c : cases) EXPECT_EQ(types.ConformsTo(c.type, c.parent), c.conforms) << c.type << " " << c.parent;
}

}  // namespace
