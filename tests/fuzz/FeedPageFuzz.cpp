// Feed pages: decoding by the declared charset, then reading RSS or JSON items.
// Input: an optional first line (ending within 160 bytes) is the Content-Type header; the rest is the page.
#include "common/Helpers.h"
#include "engine/FeedPage.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/TextEncoding.h"
#include "tests/fuzz/Fuzzing.h"

FUZZ_STARTS_NATIVE_RUNTIME

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Helpers::SetExperimentalMode(true);
  std::string page = fuzzing::bytes(data, size), contentType;
  if (const std::size_t line = page.find('\n'); line != std::string::npos && line < 160) {
    contentType = page.substr(0, line);
    page.erase(0, line + 1);
  }
  const std::string text = FeedPage::DecodePage(page, contentType);
  fuzzing::require(TextEncoding::UTF8.Decode(text, true) == text, "a decoded page is valid UTF-8");
  try {
    FeedPage::ProcessPage("http://feeds.example/fuzz", page, contentType);
  } catch (const XmlException&) {
    // Malformed XML is reported to the caller, as the check expects.
  }
  return 0;
}
