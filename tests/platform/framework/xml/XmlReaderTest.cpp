/*
 * Checks an XML reader that is pulled one node at a time, over text in memory and over a file on
 * disk. Each test calls Read until it answers false or the wanted node is reached, and looks at
 * the current node through its kind, name, text, attributes or markup. The first test builds a
 * second reader over the same text, because the first has by then run to its end.
 */
#include "platform/framework/xml/XmlReader.h"

#include "platform/framework/runtime/Exceptions.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// Each node as "<name", "</name", "/name" (empty), "'text'" or "?".
std::vector<std::string> nodes(XmlReader& reader) {
  std::vector<std::string> seen;
  while (reader.Read()) {
    switch (reader.Kind()) {
      case XmlReader::Node::StartTag:
        seen.push_back((reader.IsEmptyElement() ? "/" : "<") + std::string(reader.Name()));
        break;
      case XmlReader::Node::EndTag: seen.push_back("</" + std::string(reader.Name())); break;
      case XmlReader::Node::Text: seen.push_back("'" + std::string(reader.Text()) + "'"); break;
      case XmlReader::Node::Other: seen.push_back("?"); break;
    }
  }
  return seen;
}

TEST(XmlReader, GivesEachNodeInOrderWithWhiteSpaceAndReferencesAsText) {
  const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r v=\"1&amp;2\">\n\t<a>x &amp; &#233;<b/></a><!--c--><e></e></r>";
  XmlReader reader(text);
  EXPECT_EQ(nodes(reader), (std::vector<std::string>{"?", "<r", "'\n\t'", "<a", "'x & \u00e9'", "/b", "</a", "?", "<e",
                                                     "</e", "</r"}));

  XmlReader attributes(text);
  while (attributes.Read() && attributes.Kind() != XmlReader::Node::StartTag) {
  }
  EXPECT_EQ(attributes.Attribute("v"), "1&2");
  EXPECT_EQ(attributes.Attribute("none"), "");
}

TEST(XmlReader, WritesANodesMarkupAndStaysOnIt) {
  const std::string text = "<r><a k=\"v\">caf\u00e9 &lt;<b/><![CDATA[<raw>]]></a><!--note--><z/></r>";
  XmlReader reader(text);
  std::vector<std::string> markup;
  // Taking the markup of a leaves the reader on a, so b and the CDATA section inside it still come
  // up as nodes of their own.
  while (reader.Read())
    if (reader.Kind() == XmlReader::Node::Other || (reader.Kind() == XmlReader::Node::StartTag && reader.Name() != "r"))
      markup.push_back(reader.OuterXml());
  EXPECT_EQ(markup, (std::vector<std::string>{"<a k=\"v\">caf\u00e9 &lt;<b/><![CDATA[<raw>]]></a>", "<b/>",
                                              "<![CDATA[<raw>]]>", "<!--note-->", "<z/>"}));
}

// A file far larger than the parser's buffer, read in pieces.
TEST(XmlReader, ReadsAFileAsItGoes) {
  const auto file = testing_support::Sandbox::current().root() / "large.xml";
  {
    // The inner scope closes the stream, which flushes it before the reader opens the file.
    std::ofstream out(file);
    out << "<r>";
    // Comes to 248,897 bytes: 88,890 digits, 8 further characters for each item and 7 for the
    // root's tags.
    for (int i = 0; i < 20000; ++i) out << "<i>" << i << "</i>\n";
    out << "</r>";
  }
  XmlReader reader(file);
  int items = 0;
  std::string last;
  while (reader.Read()) {
    if (reader.Kind() == XmlReader::Node::StartTag && reader.Name() == "i") ++items;
    if (reader.Kind() == XmlReader::Node::Text && reader.Text() != "\n") last = reader.Text();
  }
  EXPECT_EQ(items, 20000);
  EXPECT_EQ(last, "19999");
  EXPECT_THROW(XmlReader(testing_support::Sandbox::current().root() / "absent.xml"), IOException);
}

}  // namespace
