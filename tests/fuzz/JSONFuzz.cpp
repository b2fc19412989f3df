// JSON texts: the reader, its error messages, and the writer's text read back.
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string written;
  try {
    written = JSONItem(fuzzing::bytes(data, size)).ToString();
  } catch (const JSONException& error) {
    fuzzing::require(TextEncoding::UTF8.Decode(error.Message(), true) == error.Message(), "an error message is valid UTF-8");
    return 0;
  }
  fuzzing::require(JSONItem(written).ToString() == written, "what was written reads back the same");
  return 0;
}
