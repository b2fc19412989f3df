/*
 * Checks XmlDocument as a parser, an editable tree and a serialiser, with XmlReader and the
 * handler-driven Read as ways to take in the same text. Most tests load text through a helper,
 * then look at nodes, markup or the exception raised. Parsing options belong to the document and
 * apply to its later loads and reads. Nodes are shared objects that keep the tree they belong to
 * alive, so tests may hold a node without its document. Several tests compare two routes through
 * the same input, so a change to one parsing path must be matched in the others.
 */
#include "platform/framework/xml/XmlDocument.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/XmlNodeList.h"
#include "platform/framework/xml/XmlReader.h"
#include "tests/support/HttpServer.h"
#include "tests/support/RecordedXml.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <stdexcept>

namespace {

// The options are set before LoadXml because the load is what applies them; setting them
// afterwards would not change a tree that is already built.
std::shared_ptr<XmlDocument> load(const std::string& text, bool preserveWhitespace = false, bool expandEntities = false) {
  auto document = std::make_shared<XmlDocument>();
  document->SetPreserveWhitespace(preserveWhitespace);
  document->SetExpandInternalEntities(expandEntities);
  document->LoadXml(text);
  return document;
}

std::filesystem::path writeFile(const std::string& name, const std::string& content) {
  auto path = testing_support::Sandbox::current().root() / name;
  // The stream is a temporary that closes at the end of the statement, so the content is on disk
  // before the path is returned.
  std::ofstream(path) << content;
  return path;
}

// A document whose entity of `length` letters is referred to `references` times.
std::string repeated(std::size_t length, int references) {
  std::string text = "<!DOCTYPE r [<!ENTITY e \"" + std::string(length, 'x') + "\">]><r>";
  for (int i = 0; i < references; ++i) text += "&e;";
  return text + "</r>";
}

// Each is refused whether or not the document's own entities are expanded.
TEST(XmlDocument, RefusesHostileDocumentsWithoutReadingAnythingElse) {
  auto secret = writeFile("secret.txt", "TOP-SECRET-CONTENT");
  // The server offers a DTD that would add an attribute to r. Should something fetch it, both the
  // request and the attribute would show.
  testing_support::HttpServer server(R"({"/evil.dtd": {"body": "<!ATTLIST r injected CDATA \"FROM-DTD\">"}})");
  // Each level refers ten times to the one before, so &lol9; stands for 10^9 copies of "lol",
  // about 3 GB, from a text of under a thousand characters. Level 1 refers to the plain "lol",
  // which has no number.
  std::string laughs = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  for (int level = 1; level <= 9; ++level) {
    std::string previous = "&lol" + (level == 1 ? std::string() : std::to_string(level - 1)) + ";";
    std::string body;
    for (int i = 0; i < 10; ++i) body += previous;
    laughs += "<!ENTITY lol" + std::to_string(level) + " \"" + body + "\">";
  }
  laughs += "]><lolz>&lol9;</lolz>";
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "<a>";
  for (int i = 0; i < 2000; ++i) deep += "</a>";

  // The three cases of plain repetition come to 300,000 characters by different routes: 300
  // references to 1,000 letters, 100,000 references to 3, and three references to an entity that
  // grows from 1,000 to 10,000 to 100,000. A bound on the length of one entity or on the number of
  // references alone would miss one of them.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret.string() + "\">]><r>&x;</r>"},
      {"external parameter entity",
       "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + secret.string() + "\"> %p;]><r>text</r>"},
      {"billion laughs", laughs},
      {"nesting beyond the limit", deep},
      {"an internal entity beside an external one",
       "<!DOCTYPE r [<!ENTITY a \"a\"><!ENTITY x SYSTEM \"file://" + secret.string() + "\">]><r>&a;</r>"},
      {"internal parameter entity", "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY a 'a'>\"> %p;]><r>&a;</r>"},
      {"many references to a long entity", repeated(1000, 300)},
      {"very many references to a short one", repeated(3, 100000)},
      {"entities of entities",
       "<!DOCTYPE r [<!ENTITY a \"" + std::string(1000, 'a') + "\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;&c;&c;</r>"},
      {"a loop", "<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r>&a;</r>"},
  };
  for (const auto& test : cases) {
    for (bool expand : {false, true}) {
      SCOPED_TRACE(std::string(test.name) + (expand ? ", expanding" : ""));
      auto started = std::chrono::steady_clock::now();
      try {
        load(test.text, false, expand);
        ADD_FAILURE() << "accepted";
      } catch (const XmlException& error) {
        // The message may quote the document, but never the content of the file an entity points
        // to.
        EXPECT_EQ(error.Message().find("TOP-SECRET"), std::string::npos);
      }
      // The refusal has to come while expansion is still small; a parser that expanded first and
      // complained afterwards would exceed the two seconds.
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    }
    SCOPED_TRACE(std::string(test.name) + ", read node by node");
    try {
      // The reader takes just the text and has no option to expand entities, so one pass covers
      // it. Reading to the end matters, since the fault may lie behind nodes that are delivered
      // first.
      XmlReader reader(test.text);
      while (reader.Read()) {
      }
      ADD_FAILURE() << "accepted";
    } catch (const XmlException& error) {
      EXPECT_EQ(error.Message().find("TOP-SECRET"), std::string::npos);
    }
  }

  // Naming an external DTD is not an error by itself, as property lists do so. An internal subset
  // without entities passes too, and the predefined and numeric references need no declaration.
  const char* accepted[] = {
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
      "<plist version=\"1.0\"><dict/></plist>",
      "<!DOCTYPE r [<!ELEMENT r ANY>]><r>&amp;&#233;</r>",
  };
  for (const char* text : accepted) {
    EXPECT_NO_THROW(load(text)) << text;
    const std::string whole = text;
    XmlReader reader(whole);
    EXPECT_NO_THROW(while (reader.Read()) {}) << text;
  }

  const std::string external = "<!DOCTYPE r SYSTEM \"" + server.url("/evil.dtd") + "\"><r/>";
  auto document = load(external);
  EXPECT_EQ(document->DocumentElement()->GetAttribute("injected"), "");
  XmlReader reader(external);
  // Nodes may come before the root's start tag, such as the document type, so the loop passes over
  // them; attributes can be asked for once it stops there.
  while (reader.Read() && reader.Kind() != XmlReader::Node::StartTag) {
  }
  EXPECT_EQ(reader.Attribute("injected"), "");
  // The missing attribute alone would also fit a DTD that was fetched and ignored; an empty
  // request list shows that nothing was fetched.
  EXPECT_TRUE(server.requests().empty());
}

TEST(XmlDocument, ExpandsItsOwnEntitiesOnlyWhenAskedAndWithinBounds) {
  // The entity "both" contains "name", which contains a character reference, so expansion must
  // work through entities inside entities, in attributes as well as in text.
  const std::string own = "<!DOCTYPE r [<!ENTITY name \"Caf&#233;\"><!ENTITY both \"&name; &amp; more\">]>"
                          "<r a=\"&name;\"><t>x &both; y</t></r>";
  EXPECT_THROW(load(own), XmlException) << "declarations are refused unless asked for";
  auto root = load(own, false, true)->DocumentElement();
  EXPECT_EQ(root->GetAttribute("a"), "Caf\u00e9");
  // Expanded text joins the text around it in one node; callers that read the first child get the
  // whole "x Café & more y".
  ASSERT_EQ(root->FirstChild()->ChildCount(), 1);
  EXPECT_EQ(root->FirstChild()->FirstChild()->Value(), "x Caf\u00e9 & more y");
  // 20,000 references of 10 letters give 200,000 characters and pass, whereas the 300,000 of the
  // refused cases above do not.
  EXPECT_EQ(load(repeated(10, 20000), false, true)->DocumentElement()->FirstChild()->Value().size(), 200000u);
}

// Parsed whole and read node by node alike.
TEST(XmlDocument, MalformedTextRaisesWithLineAndMessage) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"<a>\n<b>\n</a>", 3},
      {"<a>\n\n\n<b x='1' x='2'/></a>", 4},
      {"", 1},
      {"just text", 1},
      {"<a>\n<b>text", 2},
  };
  // Both ways of parsing are wrapped in one signature, so each text runs through them with the
  // same expectations.
  const std::function<void(const std::string&)> parsers[] = {
      [](const std::string& text) { load(text); },
      [](const std::string& text) {
        XmlReader reader(text);
        while (reader.Read()) {
        }
      },
  };
  for (const auto& test : cases) {
    for (const auto& parse : parsers) {
      SCOPED_TRACE(test.text);
      try {
        parse(test.text);
        ADD_FAILURE() << "no exception";
      } catch (const XmlException& e) {
        EXPECT_EQ(e.Line(), test.line);
        EXPECT_FALSE(e.Message().empty());
      }
    }
  }
}

TEST(XmlDocument, KeepsWhitespaceTextNodesOnlyWhenAsked) {
  const std::string text = "<dict>\n\t<key> </key>\n\t<string>a b</string>\n</dict>";
  auto kept = load(text, true)->DocumentElement();
  // The five children are the two elements and the blank text before, between and after them. A
  // position in such a tree therefore depends on the option.
  EXPECT_EQ(kept->ChildCount(), 5);
  EXPECT_EQ(kept->Child(0)->Value(), "\n\t");
  EXPECT_EQ(kept->Child(1)->FirstChild()->Value(), " ");

  auto dropped = load(text, false)->DocumentElement();
  ASSERT_EQ(dropped->ChildCount(), 2);
  // Blank text goes even where it is an element's whole content, so a key of one space has no
  // child left. A caller to whom that space matters must ask for white space to be kept.
  EXPECT_EQ(dropped->Child(0)->ChildCount(), 0);
  EXPECT_EQ(dropped->Child(1)->Value(), "a b");
}

// Only text nodes that are blank as a whole go; text around markup and references stays whole.
TEST(XmlDocument, DropsBlankTextNodesAndNothingElse) {
  // A run of 400 spaces shows that blankness is judged over the entire text node: followed by x it
  // stays complete, alone between tags it goes.
  const std::string spaces(400, ' ');
  const struct {
    std::string text, markup;
  } cases[] = {
      {"<a>x<!--c-->  <b/>  y</a>", "<a>x<!--c--><b/>  y</a>"},
      {"<a xml:space=\"preserve\">  <b/>\n</a>", "<a xml:space=\"preserve\"><b/></a>"},
      {"<a>  &amp;  <b/></a>", "<a>  &amp;  <b/></a>"},
      {"<a>" + spaces + "x</a>", "<a>" + spaces + "x</a>"},
      {"<a>x" + spaces + "<b/>" + spaces + "</a>", "<a>x" + spaces + "<b/></a>"},
      {"<!DOCTYPE a [<!ELEMENT a (#PCDATA|b)*>]><a> <b/> </a>", "<a><b/></a>"},
      {"<a><![CDATA[  ]]> <b> </b></a>", "<a><![CDATA[  ]]><b/></a>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(load(c.text)->DocumentElement()->ToString(), c.markup);
    // The texts with a document type are left out here because the root's markup does not include
    // the declaration, so it could not equal the whole text.
    if (!c.text.starts_with("<!")) {
      EXPECT_EQ(load(c.text, true)->DocumentElement()->ToString(), c.text) << "kept when asked";
    }
  }
}

// The parser leaves out blank text before a line end by what the tree holds so far, adjacent CDATA
// sections make one node, and a document type leaves the read to the tree.
TEST(XmlDocument, ReadHandsOverTheNodesOfTheTreeLoadXmlBuilds) {
  std::string longText;
  // Each of the 400 repeats mixes text, references, a CDATA section and a blank run before a line
  // end, so long content crosses from one kind to another many times.
  for (int i = 0; i < 400; ++i) longText += "word &amp; &#233; <![CDATA[c]]> \r\n";
  const std::string cases[] = {
      "<a>x<!--c-->  <b/>  y</a>",
      "<a>   \r\nx<b/>  \r\ny<c>x<d/>  \r\nz<![CDATA[c]]>  \r\n w</c><e><f/>y<g/>  \r\nz</e>\t\r\n</a>",
      "<a><![CDATA[a]]><![CDATA[b]]>t<![CDATA[c]]><![CDATA[]]></a>",
      "<!--lead--><?pi data?>\n<a><?p?><b x='a&amp;b&#38;c&amp;#38;' y=\"&lt;&#9;\n\" p:z='1' xmlns:p='urn:p'/></a><!--tail-->",
      "<p:a xmlns:p='urn:p' xmlns='urn:d'><p:b p:c='1' c='2'/><c/></p:a>",
      "<a xml:space='preserve'>  <b/>\n<c xml:space='default'> <d/> </c></a>",
      "<a>" + std::string(400, ' ') + "<b/>" + std::string(400, ' ') + "x</a>",
      "<a>" + longText + "</a>",
      "<!DOCTYPE a [<!ENTITY e 'x<b/>y'><!ENTITY f 'z'>]><a>1&e;2 <c t='&f;'/></a>",
      "<!DOCTYPE a [<!ATTLIST b t CDATA 'd'><!ELEMENT a (#PCDATA|b)*>]><a> <b/> </a>",
      "<!--c--><!DOCTYPE a SYSTEM 'a.dtd'><a> <b/></a>",
  };
  for (const auto& text : cases) {
    for (const bool preserve : {false, true}) {
      SCOPED_TRACE(text + (preserve ? " (white space kept)" : ""));
      // The tree is built with entities expanded, since some cases declare their own; Read then
      // runs on this same document and so with the same options.
      auto tree = load(text, preserve, true);
      // The attribute names are collected from the tree and given to both recordings, so the two
      // ask for the same attributes and their texts can be compared line by line.
      const auto names = testing_support::RecordedXml::AttributeNames(*tree);
      testing_support::RecordedXml read(names);
      tree->Read(text, read);
      // The tree is recorded after the read, so it has to be still in place then. Any difference
      // in order, splitting or dropped white space shows as differing text.
      EXPECT_EQ(read.Text(), testing_support::RecordedXml::OfTree(*tree, names));
    }
  }
}

TEST(XmlDocument, ReadRaisesWhatLoadXmlRaises) {
  const std::string cases[] = {
      "<a>\n<b>text",
      "<a>x</a>\n<b/>",
      "<a><b x='1' x='2'/></a>",
      "<a>&undeclared;</a>",
      "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
      "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</b>",
      "",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    // A default document does not expand its own entities, so the cases with a declared entity are
    // refused as well, and both routes must refuse with the same message and line.
    XmlDocument document;
    std::string expected;
    try {
      document.LoadXml(text);
      ADD_FAILURE() << "the tree was built";
    } catch (const XmlException& error) {
      expected = error.Message() + " at line " + std::to_string(error.Line());
    }
    // What the handler received before the fault is not checked: Read may already have delivered
    // nodes when it raises, whereas LoadXml gives no tree.
    testing_support::RecordedXml read({});
    try {
      document.Read(text, read);
      ADD_FAILURE() << "the text was read";
    } catch (const XmlException& error) {
      EXPECT_EQ(error.Message() + " at line " + std::to_string(error.Line()), expected);
    }
  }

  // What the handler raises ends the read.
  struct Refusing : testing_support::RecordedXml {
    Refusing() : RecordedXml({}) {}
    void StartElement(std::string_view name, const Attributes& attributes) override {
      RecordedXml::StartElement(name, attributes);
      if (name == "stop") throw std::runtime_error("refused");
    }
  } refusing;
  EXPECT_THROW(XmlDocument().Read("<a><stop/><after/></a>", refusing), std::runtime_error);
  EXPECT_EQ(refusing.Text(), "start a\nstart stop\n");
}

TEST(XmlDocument, NavigatesNamesValuesAndAttributes) {
  auto document = load(
      "<?xml version='1.0'?><rss xmlns:media='http://m'><channel><title>T &amp; U</title>"
      "<item><title><![CDATA[<b>x</b>]]></title><media:content url='http://a/b'/><!--note--></item>"
      "</channel></rss>");
  auto channel = document->DocumentElement()->FirstChild();
  EXPECT_EQ(channel->Name(), "channel");
  EXPECT_EQ(channel->Parent(), document->DocumentElement());
  // The parent of the root element is the document, and it is the same shared object the test
  // holds, not another wrapper for it.
  EXPECT_EQ(channel->Parent()->Parent(), document);
  EXPECT_EQ(channel->FirstChild()->Value(), "T & U");
  auto item = channel->FirstChild()->NextSibling();
  const struct {
    int index;
    const char* name;
    XmlNodeType type;
    const char* value;
  } children[] = {
      {0, "title", XmlNodeType::Element, "<b>x</b>"},
      {1, "media:content", XmlNodeType::Element, ""},
      {2, "#comment", XmlNodeType::Comment, "note"},
  };
  ASSERT_EQ(item->ChildCount(), 3);
  for (const auto& child : children) {
    SCOPED_TRACE(child.name);
    auto node = item->Child(child.index);
    EXPECT_EQ(node->Name(), child.name);
    EXPECT_EQ(node->Type(), child.type);
    EXPECT_EQ(node->Value(), child.value);
  }
  // Child and sibling navigation includes comments and CDATA sections, so these take up positions
  // of their own.
  EXPECT_EQ(item->FirstChild()->FirstChild()->Type(), XmlNodeType::CDATASection);
  EXPECT_EQ(item->Child(1)->GetAttribute("url"), "http://a/b");
  // A missing attribute gives empty text, which cannot be told from an attribute whose value is
  // empty. Past the last sibling comes null, while a position outside the children raises.
  EXPECT_EQ(item->Child(1)->GetAttribute("missing"), "");
  EXPECT_EQ(item->FirstChild()->NextSibling(), item->Child(1));
  EXPECT_EQ(item->Child(2)->NextSibling(), nullptr);
  EXPECT_THROW(item->Child(3), OutOfBoundsException);
  EXPECT_THROW(item->Child(-1), OutOfBoundsException);
}

TEST(XmlDocument, AttributesAreFoundByTheirQualifiedNameExactly) {
  auto element = load("<r xmlns:media='urn:m' xmlns:m='urn:n' media:url='prefixed' url='plain' m:u='short' "
                      "e='a &amp; b &#233;'/>")
                     ->DocumentElement();
  // The name has to match as written, prefix included: "u" does not find m:u, "m:url" does not
  // borrow the url of another prefix, and neither a part of a name nor another case matches.
  const struct {
    const char* name;
    const char* value;
  } cases[] = {{"media:url", "prefixed"}, {"url", "plain"}, {"m:u", "short"}, {"e", "a & b \u00e9"}, {"u", ""},
               {"media:u", ""},           {"m:url", ""},    {"media:", ""},   {":url", ""},        {"edia:url", ""},
               {"media:urls", ""},        {"Url", ""}};
  for (const auto& c : cases) EXPECT_EQ(element->GetAttribute(c.name), c.value) << c.name;
  // Two attributes share the local name url; setting the plain one must reach the attribute
  // without a prefix.
  element->SetAttribute("url", "set");
  EXPECT_EQ(element->GetAttribute("url"), "set");
}

TEST(XmlDocument, XQLQueriesAnswerNodeLists) {
  auto document = load("<rss><channel><item><title>a</title></item><item><title>b</title><link href='h'/></item>"
                       "</channel><item><title>c</title></item></rss>");
  // An element's value joins the text of its descendants, so the channel with titles a and b gives
  // "ab". An expression that yields a number instead of nodes, like count, answers an empty list
  // and does not raise.
  const struct {
    const char* query;
    std::vector<std::string> values;
  } cases[] = {
      {"//channel", {"ab"}},
      {"//item/title", {"a", "b", "c"}},
      {"/rss/channel/item[2]/title", {"b"}},
      {"//link/@href", {"h"}},
      {"//missing", {}},
      {"count(//item)", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.query);
    auto list = document->XQL(test.query);
    // ASSERT ends the test on a wrong length, because the loop below indexes the expected values
    // by the length of the list.
    ASSERT_EQ(list->Length(), static_cast<int>(test.values.size()));
    for (int i = 0; i < list->Length(); ++i) EXPECT_EQ(list->Item(i)->Value(), test.values[i]);
  }
  auto channel = document->XQL("//channel")->Item(0);
  // A relative query starts at the node it is called on: the third item is outside the channel and
  // is not counted.
  EXPECT_EQ(channel->XQL("item")->Length(), 2);
  EXPECT_EQ(document->XQL("//link/@href")->Item(0)->Type(), XmlNodeType::Attribute);
  EXPECT_THROW(document->XQL("//item["), XmlException);
  EXPECT_THROW(document->XQL("//item")->Item(3), OutOfBoundsException);
}

TEST(XmlDocument, BuildsAndSerialisesWithDocumentLevelText) {
  auto document = std::make_shared<XmlDocument>();
  // AppendChild returns the appended node, which lets the tree be built from the top down. Nodes
  // are created by the document they will belong to.
  auto plist = document->AppendChild(document->CreateElement("plist"));
  plist->SetAttribute("version", "1.0");
  auto dict = plist->AppendChild(document->CreateElement("dict"));
  auto key = dict->AppendChild(document->CreateElement("key"));
  key->AppendChild(document->CreateTextNode("a<b&c \xC3\xA9"));
  // Insert puts its first argument directly before the second, so the line break and tab come
  // ahead of the key.
  dict->Insert(document->CreateTextNode("\n\t"), key);
  dict->AppendChild(document->CreateTextNode("\n"));
  // Text beside the root element is accepted at document level, here a line break on either side
  // of plist.
  document->Insert(document->CreateTextNode("\n"), plist);
  plist->AppendChild(document->CreateTextNode("\n"));
  document->AppendChild(document->CreateTextNode("\n"));

  // The document's own line breaks do not add to the ones the serialiser writes: a single break
  // follows the declaration, just as in the parsed document below that has no such text.
  // Indentation is not added inside the root.
  EXPECT_EQ(document->ToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n\t<key>a&lt;b&amp;c \xC3\xA9</key>\n"
            "</dict>\n</plist>\n");
  // A node below the document is written without the XML declaration.
  EXPECT_EQ(key->ToString(), "<key>a&lt;b&amp;c \xC3\xA9</key>");
  auto reread = load(document->ToString(), true);
  EXPECT_EQ(reread->XQL("//key")->Item(0)->Value(), "a<b&c \xC3\xA9");

  auto parsed = load("<!DOCTYPE r><r><!--c--><x/></r>");
  EXPECT_EQ(parsed->ToString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r>\n<r><!--c--><x/></r>\n");
}

TEST(XmlDocument, NamespaceNamesAreEscapedWhenSerialised) {
  // The names are given in escaped form, as they stand in markup. Writing them unescaped would
  // give text that cannot be read again or that changes its meaning, such as a bare tab turning
  // into a space.
  for (const char* name : {"hws-p://&lt;", "a&amp;b", "x&#9;y&#10;z", "q&quot;'"}) {
    SCOPED_TRACE(name);
    const std::string text = std::string("<feed xmlns=\"") + name + "\"><i/></feed>";
    const std::string once = load(text)->ToString();
    std::shared_ptr<XmlDocument> reread;
    ASSERT_NO_THROW(reread = load(once)) << once;
    // Writing, reading and writing again must give the same text, so escaping is applied once and
    // not piled up with each round.
    EXPECT_EQ(reread->ToString(), once);
  }
  // The tree itself keeps the name as it was read: a second serialisation is the same.
  auto document = load("<feed xmlns=\"a&lt;b\"/>");
  const std::string first = document->ToString();
  EXPECT_EQ(first, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<feed xmlns=\"a&lt;b\"/>\n");
  EXPECT_EQ(document->ToString(), first);
}

TEST(XmlDocument, EditsTheTreeAndRefusesInvalidEdits) {
  auto document = load("<r><a/><b/><c/></r>");
  auto root = document->DocumentElement();
  auto b = root->Child(1);
  // Removing detaches the node without destroying it: it has no parent but can be put back, as the
  // next insert does.
  root->RemoveChild(b);
  EXPECT_EQ(root->ToString(), "<r><a/><c/></r>");
  EXPECT_EQ(b->Parent(), nullptr);
  root->Insert(b, root->FirstChild());
  EXPECT_EQ(root->ToString(), "<r><b/><a/><c/></r>");
  // Appending a node that is already in the tree moves it. From b, a, c the child at position 1 is
  // a, which goes to the end and leaves b, c, a.
  root->AppendChild(root->Child(1));
  EXPECT_EQ(root->ToString(), "<r><b/><c/><a/></r>");
  // The value is plain text, not markup, so the < is escaped when written.
  root->Child(1)->SetValue("x<y");
  EXPECT_EQ(root->ToString(), "<r><b/><c>x&lt;y</c><a/></r>");
  b->SetAttribute("k", "1");
  // The attribute node is held across the change: setting the same name again updates that node,
  // so it shows the new value, and no second attribute appears.
  auto attribute = document->XQL("//@k")->Item(0);
  b->SetAttribute("k", "2\"");
  EXPECT_EQ(attribute->Value(), "2\"");
  EXPECT_EQ(b->AttributeCount(), 1);
  EXPECT_EQ(b->ToString(), "<b k=\"2&quot;\"/>");

  auto other = load("<o/>");
  // A node of another document is refused, so it must be created by the document it is to join.
  // The next two would make a node its own ancestor, and a document takes just one root element.
  EXPECT_THROW(root->AppendChild(other->DocumentElement()), XmlException);
  EXPECT_THROW(b->AppendChild(root), XmlException);
  EXPECT_THROW(root->AppendChild(root), XmlException);
  EXPECT_THROW(document->AppendChild(document->CreateElement("second")), XmlException);
  EXPECT_THROW(root->RemoveChild(other->DocumentElement()), XmlException);
  EXPECT_THROW(root->Insert(document->CreateElement("n"), document->CreateElement("notAChild")), XmlException);
  EXPECT_THROW(document->CreateElement("bad name"), XmlException);
  // None of the refused edits may leave a partial change: the tree is as it was before them.
  EXPECT_EQ(root->ToString(), "<r><b k=\"2&quot;\"/><c>x&lt;y</c><a/></r>");
}

TEST(XmlDocument, NodesKeepTheirDocumentAliveAndStayTheSameObject) {
  std::shared_ptr<XmlNode> title;
  std::shared_ptr<XmlNode> detached;
  {
    auto document = load("<r><title>kept</title></r>");
    title = document->XQL("//title")->Item(0);
    EXPECT_EQ(title, document->DocumentElement()->FirstChild());
    detached = document->CreateElement("loose");
    auto text = document->CreateTextNode("one");
    // Two text nodes are appended in a row and must stay separate. Joining them would leave the
    // held "one" pointing at a node that is no longer the first child, and would make the count
    // one.
    detached->AppendChild(text);
    detached->AppendChild(document->CreateTextNode("two"));
    EXPECT_EQ(detached->FirstChild(), text);
    EXPECT_EQ(document->DocumentElement()->Parent(), document);
  }
  // The document variable is out of scope, yet both the node in the tree and the one that was
  // never attached still work, since a held node keeps the tree's storage alive.
  EXPECT_EQ(title->Value(), "kept");
  EXPECT_EQ(title->OwnerDocument()->DocumentElement()->Name(), "r");
  EXPECT_EQ(detached->ChildCount(), 2);
  EXPECT_EQ(detached->ToString(), "<loose>onetwo</loose>");
}

TEST(XmlDocument, LoadingReplacesTheContent) {
  auto document = load("<old/>");
  auto old = document->DocumentElement();
  document->LoadXml("<new><x>1</x></new>");
  EXPECT_EQ(document->DocumentElement()->Name(), "new");
  // A node taken before the second load still belongs to the replaced content and reads as before.
  EXPECT_EQ(old->Name(), "old");
  EXPECT_THROW(document->LoadXml("<broken>"), XmlException);
  // A failed load must not clear the document: the content of the last successful one stays.
  EXPECT_EQ(document->DocumentElement()->Name(), "new");
  // A node of the replaced content answers the document that holds it, also once the object
  // that held it first is gone.
  EXPECT_EQ(old->OwnerDocument()->DocumentElement(), old);
  document.reset();
  EXPECT_EQ(old->OwnerDocument()->DocumentElement()->Name(), "old");
}

}  // namespace
