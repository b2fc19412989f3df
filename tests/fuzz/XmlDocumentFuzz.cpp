// XML documents: the parser, the one-pass read against the tree, then serialising and parsing what
// was written.
// Input: the first byte says whether white space is kept; the rest is the document.
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/XmlDocument.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/RecordedXml.h"

namespace {

// The document's text, read back and written again.
std::string rewritten(const std::string& text, bool keepWhitespace) {
  XmlDocument document;
  document.SetPreserveWhitespace(keepWhitespace);
  try {
    document.LoadXml(text);
  } catch (const XmlException&) {
    fuzzing::require(false, "what was written parses");
  }
  return document.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool keepWhitespace = data[0] & 1;
  const std::string text = fuzzing::bytes(data + 1, size - 1);
  XmlDocument document;
  document.SetPreserveWhitespace(keepWhitespace);
  try {
    document.LoadXml(text);
  } catch (const XmlException& error) {
    testing_support::RecordedXml read({});
    try {
      document.Read(text, read);
      fuzzing::require(false, "a text the tree refuses is refused when read");
    } catch (const XmlException& refused) {
      fuzzing::require(refused.Message() == error.Message() && refused.Line() == error.Line(),
                       "a read is refused as the tree is");
    }
    return 0;
  }
  const auto names = testing_support::RecordedXml::AttributeNames(document);
  testing_support::RecordedXml read(names);
  document.Read(text, read);
  fuzzing::require(read.Text() == testing_support::RecordedXml::OfTree(document, names),
                   "a read hands over the nodes of the tree");
  // A document that declared no encoding may have its characters written as references the
  // first time; from then on what is written reads back and is written the same.
  const std::string once = rewritten(document.ToString(), keepWhitespace);
  fuzzing::require(rewritten(once, keepWhitespace) == once, "what was written serialises the same");
  return 0;
}
