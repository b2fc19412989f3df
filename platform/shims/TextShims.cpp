#include "platform/shims/TextShims.h"

#include "platform/framework/SymbolRegistry.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"

namespace shims {

namespace {

struct Range {
  unsigned long location;
  unsigned long length;
};

id linkKey() {
  auto* key = static_cast<id*>(SymbolRegistry::Variable("com.apple.Cocoa", "NSLinkAttributeName"));
  return key == nullptr ? nullptr : *key;
}

// The link at `index` as a URL: links are kept as URLs or as their texts. nil outside the string.
id urlAtIndex(id self, SEL, unsigned long index, Range* effectiveRange) {
  return objc::guard<id>(nullptr, [&]() -> id {
    if (index >= objc::send<unsigned long, "length">(self)) return nullptr;
    id link = objc::send<id, "attribute:atIndex:effectiveRange:">(self, linkKey(), index, effectiveRange);
    if (link == nullptr || objc::send<BOOL, "isKindOfClass:">(link, objc::cls<"NSURL">())) return link;
    if (!objc::send<BOOL, "isKindOfClass:">(link, objc::cls<"NSString">())) return nullptr;
    return objc::send<id, "URLWithString:">(objc::cls<"NSURL">(), link);
  });
}

// Fonts here are all horizontal: a font's vertical form is the font itself.
BOOL isVertical(id, SEL) { return NO; }
id verticalFont(id self, SEL) { return self; }

template <class R, class... A>
void add(const char* className, const char* name, R (*function)(id, SEL, A...), const char* types) {
  Class target = objc::lookUpClass(className);
  SEL selector = objc::selector(name);
  if (target == nullptr || class_getInstanceMethod(target, selector) != nullptr) return;
  class_addMethod(target, selector, objc::implementation(function), types);
}

}  // namespace

void installTextShims() {
  add("NSAttributedString", "URLAtIndex:effectiveRange:", urlAtIndex, "@@:Q^{_NSRange=QQ}");
  add("NSFont", "isVertical", isVertical, "C@:");
  add("NSFont", "verticalFont", verticalFont, "@@:");
}

}  // namespace shims
