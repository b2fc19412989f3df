// Item pages shown as styled text: the HTML parser without network, scripts or styles.
#include "platform/framework/html/HTMLText.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/fuzz/Fuzzing.h"

FUZZ_STARTS_NATIVE_RUNTIME

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  objc::AutoreleasePool pool;
  const HTMLText page(fuzzing::bytes(data, size), "http://feeds.example/item/");
  for (const auto& run : page.Runs())
    fuzzing::require(TextEncoding::UTF8.Decode(run.text, true) == run.text, "shown text is valid UTF-8");
  return 0;
}
