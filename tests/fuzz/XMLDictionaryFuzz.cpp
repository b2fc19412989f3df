// Settings and history files: the dictionary reader, then its writer and the reader again.
#include "app/XMLDictionary.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/fuzz/Fuzzing.h"

FUZZ_STARTS_NATIVE_RUNTIME

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto dictionary = std::make_shared<Dictionary>();
  try {
    if (!XMLDictionary::LoadXML(dictionary, fuzzing::bytes(data, size))) return 0;
  } catch (const UnsupportedFormatException&) {
    return 0;  // a value that does not convert, such as a date or colour out of range
  }
  std::string written;
  try {
    written = XMLDictionary::ExportXMLString(dictionary, true, true);
  } catch (const UnsupportedFormatException&) {
    return 0;  // a date the writer has no text for
  }
  auto reread = std::make_shared<Dictionary>();
  fuzzing::require(XMLDictionary::LoadXML(reread, written), "what was written reads back");
  fuzzing::require(XMLDictionary::ExportXMLString(reread, true, true) == written, "what was written reads back the same");
  return 0;
}
