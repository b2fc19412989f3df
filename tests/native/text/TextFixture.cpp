/*
 * Prepares the process for native text tests, then builds and inspects styled strings by direct
 * Objective-C messages. The fixture's constructor must run before the builders, which need its
 * application object. Attribute names are looked up at run time, so styled and fontAt share one
 * key.
 */
#include "tests/native/text/TextFixture.h"

#include "native/text/TextWrappers.h"
#include "platform/objc/Strings.h"
#include "platform/shims/Shims.h"

#include <dlfcn.h>

namespace text_test {

// The pool member is built before this body runs, so it already catches objects autoreleased here.
TextTest::TextTest() {
  objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
  shims::install();
  Cocoa::RegisterTextWrappers();
}

::id constant(const char* name) {
  auto* address = static_cast<::id*>(dlsym(RTLD_DEFAULT, name));
  // The symbol is the address of a variable holding the object, hence one dereference; an unknown
  // name gives nil.
  return address == nullptr ? nullptr : *address;
}

::id dejaVu(double size, const char* face) {
  return objc::send<::id, "fontWithName:size:">(objc::cls<"NSFont">(), objc::string(face), size);
}

::id styled(const std::string& text, ::id font, long from, long length) {
  // Passed by value in the message, so its layout must match the native range: location, then
  // length.
  struct Range {
    unsigned long location, length;
  };
  ::id string = objc::send<::id, "initWithString:">(objc::send<::id, "alloc">(objc::cls<"NSMutableAttributedString">()),
                                                    objc::string(text));
  objc::send<void, "addAttribute:value:range:">(string, constant("NSFontAttributeName"), font,
                                                Range{static_cast<unsigned long>(from), static_cast<unsigned long>(length)});
  return string;
}

::id fontAt(::id string, unsigned long index) {
  return objc::send<::id, "attribute:atIndex:effectiveRange:">(string, constant("NSFontAttributeName"), index,
                                                                static_cast<void*>(nullptr));
}

}  // namespace text_test
