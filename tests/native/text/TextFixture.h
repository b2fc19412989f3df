// The shared set-up of the text tests: the application object (fonts need the back end), the text
// shims and wrappers, and small builders of native styled strings.
#pragma once

#include "native/core/NSObject.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>

namespace text_test {

class TextTest : public testing::Test {
 protected:
  TextTest();
  objc::AutoreleasePool pool;
};

// The text of the platform's exported constant of that name.
::id constant(const char* name);
// A native font of DejaVu Sans at `size`, not retained.
::id dejaVu(double size, const char* face = "DejaVuSans");
// A new native editable string of `text` whose characters [from, from + length) carry `font`;
// owned by the caller.
::id styled(const std::string& text, ::id font, long from, long length);
// The font of a native string at `index`.
::id fontAt(::id string, unsigned long index);

}  // namespace text_test
