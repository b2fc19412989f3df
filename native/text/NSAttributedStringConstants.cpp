/*
 * Hands out the addresses of the platform's text constants and lists the document types it can
 * read. Accessors generated by CONSTANT look their own name up through ResolveSymbol on each call,
 * while the underline accessors return addresses of variables defined here. A caller must know
 * which kind it holds, because the first usually leads to a native string and the second to a
 * 64-bit integer.
 */
#include "native/text/NSAttributedString.h"

#include "native/corefoundation/CFBundle.h"
#include "native/foundation/NSArray.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/SymbolRegistry.h"

#include <cstdint>

namespace Cocoa {

namespace {

// A nil answer becomes an empty list. Otherwise a temporary wrapper lives just long enough for the
// strings to be copied out, so the result does not depend on the native array.
std::vector<std::string> typesAnswered(::id types) {
  if (types == nullptr) return {};
  return NSArray(types, false).StringValues();
}

// The underline styles and patterns are enumeration values on the platform, so nothing exports
// them: these variables hold the platform's values.
std::int64_t underlineStyleNone = 0x00;
// Styles sit in the low byte and patterns in the next, so one of each can be combined: single with
// dot is 0x01 | 0x0100 = 0x0101.
std::int64_t underlineStyleSingle = 0x01;
std::int64_t underlineStyleThick = 0x02;
// Double contains the bit of single, 0x09 & 0x01 = 0x01, so compare the whole low byte to tell
// them apart.
std::int64_t underlineStyleDouble = 0x09;
std::int64_t underlinePatternSolid = 0x0000;
// Patterns are numbers in steps of 0x100, not flags: dot and dash combined would give 0x0300,
// which is dash-dot.
std::int64_t underlinePatternDot = 0x0100;
std::int64_t underlinePatternDash = 0x0200;
std::int64_t underlinePatternDashDot = 0x0300;
std::int64_t underlinePatternDashDotDot = 0x0400;

}  // namespace

// Tries the framework's exports first and the bridge's own variables second, so an exported
// constant wins when both exist. Nothing is cached, and each call finds the bundle anew.
void* NSAttributedString::ResolveSymbol(const std::string& name) {
  auto bundle = CoreFoundation::CFBundle::NewCFBundleFromID("com.apple.Cocoa");
  // A missing framework throws, whereas a name unknown to both sources is answered with nullptr;
  // callers have to handle the two cases separately.
  if (bundle == nullptr) throw NilObjectException("The text framework is missing");
  if (void* exported = bundle->DataPointerNotRetained(name)) return exported;
  // The constants GNUstep lacks are the bridge's own variables.
  return SymbolRegistry::Variable("com.apple.Cocoa", name);
}

// Both type lists are asked of the class, not of a string, so no instance is needed.
std::vector<std::string> NSAttributedString::TextTypes() {
  return typesAnswered(objc::send<::id, "textTypes">(ClassRef()));
}

// Leaves out types that the platform could read only by way of a filter service.
std::vector<std::string> NSAttributedString::TextUnfilteredTypes() {
  return typesAnswered(objc::send<::id, "textUnfilteredTypes">(ClassRef()));
}

// The # operator turns the accessor's name into the text that is looked up, so
// NSFontAttributeName() resolves "NSFontAttributeName". Renaming an accessor therefore changes the
// symbol it asks for.
#define CONSTANT(name) \
  void* NSAttributedString::name() { return ResolveSymbol(#name); }
// Each entry defines a static member, so it also needs its declaration in the class.
CONSTANT(NSAttachmentAttributeName)
CONSTANT(NSBackgroundColorAttributeName)
CONSTANT(NSBaselineOffsetAttributeName)
CONSTANT(NSCharacterShapeAttributeName)
CONSTANT(NSCursorAttributeName)
CONSTANT(NSExpansionAttributeName)
CONSTANT(NSFontAttributeName)
CONSTANT(NSForegroundColorAttributeName)
CONSTANT(NSGlyphInfoAttributeName)
CONSTANT(NSKernAttributeName)
CONSTANT(NSLigatureAttributeName)
CONSTANT(NSLinkAttributeName)
CONSTANT(NSMarkedClauseSegmentAttributeName)
CONSTANT(NSObliquenessAttributeName)
CONSTANT(NSParagraphStyleAttributeName)
CONSTANT(NSShadowAttributeName)
CONSTANT(NSSpellingStateAttributeName)
CONSTANT(NSStrikethroughColorAttributeName)
CONSTANT(NSStrikethroughStyleAttributeName)
CONSTANT(NSStrokeColorAttributeName)
CONSTANT(NSStrokeWidthAttributeName)
CONSTANT(NSSuperscriptAttributeName)
CONSTANT(NSToolTipAttributeName)
CONSTANT(NSUnderlineColorAttributeName)
CONSTANT(NSUnderlineStyleAttributeName)
CONSTANT(NSVerticalGlyphFormAttributeName)
CONSTANT(NSWritingDirectionAttributeName)
CONSTANT(NSAuthorDocumentAttribute)
CONSTANT(NSBackgroundColorDocumentAttribute)
CONSTANT(NSBottomMarginDocumentAttribute)
CONSTANT(NSCategoryDocumentAttribute)
CONSTANT(NSCharacterEncodingDocumentAttribute)
CONSTANT(NSCocoaVersionDocumentAttribute)
CONSTANT(NSCommentDocumentAttribute)
CONSTANT(NSCompanyDocumentAttribute)
CONSTANT(NSConvertedDocumentAttribute)
CONSTANT(NSCopyrightDocumentAttribute)
CONSTANT(NSCreationTimeDocumentAttribute)
CONSTANT(NSDefaultTabIntervalDocumentAttribute)
CONSTANT(NSDocumentTypeDocumentAttribute)
CONSTANT(NSEditorDocumentAttribute)
CONSTANT(NSExcludedElementsDocumentAttribute)
CONSTANT(NSFileTypeDocumentAttribute)
CONSTANT(NSHyphenationFactorDocumentAttribute)
CONSTANT(NSKeywordsDocumentAttribute)
CONSTANT(NSLeftMarginDocumentAttribute)
CONSTANT(NSManagerDocumentAttribute)
CONSTANT(NSModificationTimeDocumentAttribute)
CONSTANT(NSPaperSizeDocumentAttribute)
CONSTANT(NSPrefixSpacesDocumentAttribute)
CONSTANT(NSReadOnlyDocumentAttribute)
CONSTANT(NSRightMarginDocumentAttribute)
CONSTANT(NSSubjectDocumentAttribute)
CONSTANT(NSTextEncodingNameDocumentAttribute)
CONSTANT(NSTitleDocumentAttribute)
CONSTANT(NSTopMarginDocumentAttribute)
CONSTANT(NSViewModeDocumentAttribute)
CONSTANT(NSViewSizeDocumentAttribute)
CONSTANT(NSViewZoomDocumentAttribute)
CONSTANT(NSBaseURLDocumentOption)
CONSTANT(NSCharacterEncodingDocumentOption)
CONSTANT(NSDefaultAttributesDocumentOption)
CONSTANT(NSDocumentTypeDocumentOption)
CONSTANT(NSFileTypeDocumentOption)
CONSTANT(NSTextEncodingNameDocumentOption)
CONSTANT(NSTextSizeMultiplierDocumentOption)
CONSTANT(NSTimeoutDocumentOption)
CONSTANT(NSWebPreferencesDocumentOption)
CONSTANT(NSWebResourceLoadDelegateDocumentOption)
CONSTANT(NSDocFormatTextDocumentType)
CONSTANT(NSHTMLTextDocumentType)
CONSTANT(NSMacSimpleTextDocumentType)
CONSTANT(NSOfficeOpenXMLTextDocumentType)
CONSTANT(NSOpenDocumentTextDocumentType)
CONSTANT(NSPlainTextDocumentType)
CONSTANT(NSRTFDTextDocumentType)
CONSTANT(NSRTFTextDocumentType)
CONSTANT(NSWebArchiveTextDocumentType)
CONSTANT(NSWordMLTextDocumentType)
CONSTANT(NSTextLayoutSectionsAttribute)
CONSTANT(NSTextLayoutSectionOrientation)
CONSTANT(NSTextLayoutSectionRange)
#undef CONSTANT

void* NSAttributedString::NSUnderlineStyleNone() { return &underlineStyleNone; }
// The underline accessors bypass ResolveSymbol, so they work without the text framework and do not
// return nullptr. The variables have static storage, which keeps the addresses valid for the whole
// run.
void* NSAttributedString::NSUnderlineStyleSingle() { return &underlineStyleSingle; }
void* NSAttributedString::NSUnderlineStyleThick() { return &underlineStyleThick; }
void* NSAttributedString::NSUnderlineStyleDouble() { return &underlineStyleDouble; }
// All callers share the one variable behind each address. It is not const because the address is
// returned as a plain void*, so treat it as read-only: a write would change the value for
// everyone.
void* NSAttributedString::NSUnderlinePatternSolid() { return &underlinePatternSolid; }
void* NSAttributedString::NSUnderlinePatternDot() { return &underlinePatternDot; }
void* NSAttributedString::NSUnderlinePatternDash() { return &underlinePatternDash; }
void* NSAttributedString::NSUnderlinePatternDashDot() { return &underlinePatternDashDot; }
void* NSAttributedString::NSUnderlinePatternDashDotDot() { return &underlinePatternDashDotDot; }

}  // namespace Cocoa
