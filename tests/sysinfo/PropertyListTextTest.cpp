// The cut of a property list out of a tool's output.
#include "sysinfo/PropertyListText.h"

#include <gtest/gtest.h>

namespace {

// The one character after the end is a whole UTF-8 character: é adds two bytes and € three, but of
// \r\n only the \r is kept. Tags match in either case. Without a declaration the text stays whole,
// end tag or not; without an end tag the cut runs to the end.
TEST(PropertyListTextTest, TheDocumentIsCutFromItsDeclarationToOneCharacterAfterItsEnd) {
  const std::string doc = "<?xml version=\"1.0\"?><plist version=\"1.0\"><string>a</string></plist>";
  const struct {
    std::string text;
    std::string cut;
  } cases[] = {
      {doc, doc},
      {"noise\n" + doc + "\nmore", doc + "\n"},
      {doc + "\r\n", doc + "\r"},
      {doc + "é and more", doc + "é"},
      {doc + "€", doc + "€"},
      {"<?XML VERSION=\"1.0\"?><plist></PLIST>\n!", "<?XML VERSION=\"1.0\"?><plist></PLIST>\n"},
      {"before <plist><string>a</string>", "before <plist><string>a</string>"},
      {"bplist00\x01\x02\xff</plist>", "bplist00\x01\x02\xff</plist>"},
      {std::string("\0\xfe<?xml version=", 16), "<?xml version="},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(sysinfo::CutPropertyListText(c.text), c.cut) << c.text;
}

}  // namespace
