#include "platform/shims/TextShims.h"

#include "platform/framework/html/HTMLText.h"
#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/shims/AddMethod.h"
#include "platform/objc/Strings.h"

#include <string>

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

id paragraphStyleKey() {
  auto* key = static_cast<id*>(SymbolRegistry::Variable("com.apple.Cocoa", "NSParagraphStyleAttributeName"));
  return key == nullptr ? nullptr : *key;
}

// The direction of new text: the paragraph style of the typing attributes; natural (-1) without one.
long baseWritingDirection(id self, SEL) {
  return objc::guard<long>(-1, [&]() -> long {
    id style = objc::send<id, "objectForKey:">(objc::send<id, "typingAttributes">(self), paragraphStyleKey());
    return style == nullptr ? -1 : objc::send<long, "baseWritingDirection">(style);
  });
}

// `style` (nil: the default) with another direction; owned by the caller.
id withDirection(id style, long direction) {
  if (style == nullptr) style = objc::send<id, "defaultParagraphStyle">(objc::cls<"NSParagraphStyle">());
  id changed = objc::send<id, "mutableCopy">(style);
  objc::send<void, "setBaseWritingDirection:">(changed, direction);
  return changed;
}

// Each paragraph-style run of the text, and the text typed from now on, take the direction.
void setBaseWritingDirection(id self, SEL, long direction) {
  objc::guard([&] {
    id storage = objc::send<id, "textStorage">(self);
    const unsigned long length = objc::send<unsigned long, "length">(storage);
    objc::send<void, "beginEditing">(storage);
    for (unsigned long at = 0; at < length;) {
      Range run{at, 1};
      id style = objc::send<id, "attribute:atIndex:longestEffectiveRange:inRange:">(storage, paragraphStyleKey(), at,
                                                                                    &run, Range{at, length - at});
      id changed = withDirection(style, direction);
      // GNUstep keeps an equal style it already holds, and its styles' equality ignores the direction.
      objc::send<void, "removeAttribute:range:">(storage, paragraphStyleKey(), run);
      objc::send<void, "addAttribute:value:range:">(storage, paragraphStyleKey(), changed, run);
      objc::send<void, "release">(changed);
      at = run.location + (run.length > 0 ? run.length : 1);
    }
    objc::send<void, "endEditing">(storage);
    id typing = objc::send<id, "mutableCopy">(objc::send<id, "typingAttributes">(self));
    id changed = withDirection(objc::send<id, "objectForKey:">(typing, paragraphStyleKey()), direction);
    objc::send<void, "setObject:forKey:">(typing, changed, paragraphStyleKey());
    objc::send<void, "setTypingAttributes:">(self, typing);
    objc::send<void, "release">(changed);
    objc::send<void, "release">(typing);
  });
}

id constantNamed(const char* name) {
  auto* value = static_cast<id*>(SymbolRegistry::Variable("com.apple.Cocoa", name));
  return value == nullptr ? nullptr : *value;
}

// GNUstep reads no HTML: the framework's reader (no scripts, nothing fetched) makes the styled
// text, and the document attributes name the type and the page's title.
id readHTML(id self, id data, id baseURL, id* documentAttributes) {
  return objc::guard<id>(nullptr, [&]() -> id {
    if (data == nullptr) {
      objc::send<void, "release">(self);
      return nullptr;
    }
    const auto* bytes = static_cast<const char*>(objc::send<const void*, "bytes">(data));
    const std::string html(bytes == nullptr ? "" : bytes, objc::send<unsigned long, "length">(data));
    const HTMLText page(html, objc::text(objc::send<id, "absoluteString">(baseURL)));
    if (documentAttributes != nullptr) {
      id attributes = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
      objc::send<void, "setObject:forKey:">(attributes, constantNamed("NSHTMLTextDocumentType"),
                                            constantNamed("NSDocumentTypeDocumentAttribute"));
      if (!page.Title().empty())
        objc::send<void, "setObject:forKey:">(attributes, objc::string(page.Title()),
                                              constantNamed("NSTitleDocumentAttribute"));
      *documentAttributes = attributes;
    }
    return objc::send<id, "initWithAttributedString:">(self, page.AttributedString());
  });
}

id initWithHTML(id self, SEL, id data, id* documentAttributes) {
  return readHTML(self, data, nullptr, documentAttributes);
}

id initWithHTMLBaseURL(id self, SEL, id data, id baseURL, id* documentAttributes) {
  return readHTML(self, data, baseURL, documentAttributes);
}

id initWithHTMLOptions(id self, SEL, id data, id options, id* documentAttributes) {
  return readHTML(self, data, objc::send<id, "objectForKey:">(options, constantNamed("NSBaseURLDocumentOption")),
                  documentAttributes);
}

// Replaces GNUstep's own method, which reads nothing.
template <class R, class... A>
void replace(const char* className, const char* name, R (*function)(id, SEL, A...), const char* types) {
  objc::putMethod(objc::lookUpClass(className), name, objc::implementation(function), types);
}

}  // namespace

void installTextShims() {
  add("NSAttributedString", "URLAtIndex:effectiveRange:", urlAtIndex, "@@:Q^{_NSRange=QQ}");
  add("NSFont", "isVertical", isVertical, "C@:");
  add("NSFont", "verticalFont", verticalFont, "@@:");
  replace("NSAttributedString", "initWithHTML:documentAttributes:", initWithHTML, "@@:@^@");
  replace("NSAttributedString", "initWithHTML:baseURL:documentAttributes:", initWithHTMLBaseURL, "@@:@@^@");
  replace("NSAttributedString", "initWithHTML:options:documentAttributes:", initWithHTMLOptions, "@@:@@^@");
  add("NSTextView", "baseWritingDirection", baseWritingDirection, "q@:");
  add("NSTextView", "setBaseWritingDirection:", setBaseWritingDirection, "v@:q");
}

}  // namespace shims
