/*
 * Copies a native array of strings into a C++ vector, element by element and in order.
 */
#include "native/graphics/WrappedArrays.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

std::vector<std::string> textsOf(::id array) {
  std::vector<std::string> texts;
  // A message to nil answers 0, so a nil array skips the loop and gives an empty vector.
  const auto count = objc::send<std::uint64_t, "count">(array);
  for (std::uint64_t i = 0; i < count; ++i) texts.push_back(objc::text(objc::send<::id, "objectAtIndex:">(array, i)));
  return texts;
}

}  // namespace Cocoa
