/*
 * Percent-encodes text after unifying its line ends.
 */
#include "common/TextExtensions.h"

#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/TextFunctions.h"

namespace TextExtensions {

std::string URLEncode(const std::string& text) {
  // CR LF goes first, or its CR would yield a second line end.
  std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
  return EncodeURLComponent(ReplaceAll(lines, "\n", "\r\n"));
}

}  // namespace TextExtensions
