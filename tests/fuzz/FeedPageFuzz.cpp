// Feed pages: decoding by the declared charset, then reading RSS or JSON items.
// Input: an optional first line (ending within 160 bytes) is the Content-Type header; the rest is the page.
#include "common/Helpers.h"
#include "engine/FeedPage.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "tests/fuzz/Fuzzing.h"

#include <algorithm>
#include <optional>
#include <vector>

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
  // Keys are read alone only from a page whose items are read whole, and they are those items' keys.
  const auto keys = FeedPage::PageKeys(page, contentType);
  try {
    auto items = FeedPage::ProcessPage("http://feeds.example/fuzz", page, contentType);
    if (keys) {
      std::vector<FeedPage::KeyDigest> read;
      for (const auto& key : items->Keys()) {
        const std::string digest = DecodeHex(key.StringValue());
        fuzzing::require(digest.size() == 16, "an RSS item's key is an MD5 digest");
        read.emplace_back();
        std::copy(digest.begin(), digest.end(), read.back().begin());
      }
      fuzzing::require(read == *keys, "the keys read alone are the items' keys");
    }
  } catch (const XmlException&) {
    // Malformed XML is reported to the caller, as the check expects.
    fuzzing::require(!keys, "no keys are read alone from malformed XML");
  }
  return 0;
}
