// A native styled string: its queries by index and range, sizing and drawing, joining, reading
// from and writing to document formats, and the platform's attribute and document constants.
// Indexes and ranges go to the platform unchecked; 32-bit results keep the low 32 bits of the
// platform's answer.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;

namespace CoreFoundation {
class CFAttributedString;
}

namespace Cocoa {

class NSData;
class NSDictionary;
class NSError;
class NSFileWrapper;
class NSTextAttachment;
class NSTextBlock;
class NSTextList;
class NSTextTable;
class NSURL;

class NSAttributedString : public NSObject {
 public:
  using NSObject::NSObject;
  // The Core Foundation string itself, retained; NilObjectException for nullptr.
  explicit NSAttributedString(const CoreFoundation::CFAttributedString& source);
  explicit NSAttributedString(const std::shared_ptr<CoreFoundation::CFAttributedString>& source);
  // New native strings, owned by the wrapper (a wrapper of nil when the platform makes none).
  explicit NSAttributedString(const std::shared_ptr<NSAttributedString>& source);
  explicit NSAttributedString(const std::string& text);
  // NilObjectException for nullptr attributes; an empty dictionary wrapper passes nil.
  NSAttributedString(const std::string& text, const std::shared_ptr<NSDictionary>& attributes);
  // Reads `data` as `options` say. `documentAttributes` seeds the platform's out-location and
  // receives a new wrapper of what is there afterwards; `error` is written only when the platform
  // reports one.
  NSAttributedString(const std::shared_ptr<NSData>& data, const std::shared_ptr<NSDictionary>& options,
                     std::shared_ptr<NSDictionary>& documentAttributes, std::shared_ptr<NSError>& error);

  // A name of the form "NS…AttributeName" (letter case ignored) stands for the text of the
  // platform's constant of that name ("" when none is exported); any other name is the key
  // itself. The value in its most specific wrapper, Nil when absent.
  virtual Variant AttributeAtIndex(const std::string& name, std::int64_t index, NSRange& effectiveRange) const;
  // Always a wrapper, of nil when the platform answers nil.
  virtual std::shared_ptr<NSAttributedString> AttributedSubstringFromRange(NSRange range) const;
  virtual std::shared_ptr<NSDictionary> AttributesAtIndex_LongestEffectiveRange(std::int64_t index,
                                                                                 NSRange& longestEffectiveRange,
                                                                                 NSRange rangeLimit) const;
  virtual NSRange BlockRange(const std::shared_ptr<NSTextBlock>& block, std::uint32_t index) const;
  virtual NSRect BoundingRect(NSSize size, std::int64_t options) const;
  virtual bool ContainsAttachments() const;
  virtual NSRange DoubleClickRange(std::uint32_t index) const;
  virtual void Draw(NSPoint point) const;
  virtual void Draw(NSRect rect) const;
  virtual void Draw(NSRect rect, std::int64_t options) const;
  virtual std::shared_ptr<NSDictionary> FontAttributes(NSRange range) const;
  virtual std::shared_ptr<NSURL> GetURL(std::uint32_t index, NSRange& effectiveRange) const;
  virtual bool IsEqual(const std::shared_ptr<NSAttributedString>& other) const;
  virtual std::int64_t ListIndex(const std::shared_ptr<NSTextList>& list, std::uint32_t index) const;
  virtual std::uint32_t NextWord(std::uint32_t index, bool forward) const;
  // A new editable string: this string's characters and attributes, then the other's. Neither
  // operand changes; NilObjectException for nullptr.
  virtual std::shared_ptr<NSAttributedString> Operator_Add(const std::shared_ptr<NSAttributedString>& other) const;
  virtual std::uint32_t PreviousHyphenation(std::uint32_t index, NSRange range) const;
  virtual std::uint32_t PreviousLineBreak(std::uint32_t index, NSRange range) const;
  virtual std::shared_ptr<NSDictionary> RulerAttributes(NSRange range) const;
  virtual NSSize Size() const;
  // The name unchanged as key; the value's bare reference, neither retained nor wrapped: it is
  // valid only while the string holds it.
  virtual ::id StringAttribute(const std::string& name, std::uint32_t index, NSRange& effectiveRange) const;
  virtual ::id StringAttribute(const std::string& name, std::uint32_t index, NSRange& longestEffectiveRange,
                               NSRange rangeLimit) const;
  virtual std::shared_ptr<NSDictionary> StringAttributes(std::uint32_t index, NSRange& effectiveRange) const;
  virtual std::shared_ptr<NSDictionary> StringAttributes(std::uint32_t index, NSRange& longestEffectiveRange,
                                                         NSRange rangeLimit) const;
  // nullptr when the platform answers nil (or before system 10.5).
  virtual std::shared_ptr<NSAttributedString> Substring(NSRange range) const;
  virtual NSRange TableRange(const std::shared_ptr<NSTextTable>& table, std::uint32_t index) const;

  // Document writing: nullptr when the platform cannot write the range. `error` is written only
  // when the platform reports one.
  virtual std::shared_ptr<NSData> Data(NSRange range, const std::shared_ptr<NSDictionary>& documentAttributes,
                                       std::shared_ptr<NSError>& error) const;
  virtual std::shared_ptr<NSData> DocFormat(NSRange range, const std::shared_ptr<NSDictionary>& documentAttributes) const;
  virtual std::shared_ptr<NSFileWrapper> FileWrapper(NSRange range,
                                                     const std::shared_ptr<NSDictionary>& documentAttributes,
                                                     std::shared_ptr<NSError>& error) const;
  virtual std::shared_ptr<NSData> RTF(NSRange range, const std::shared_ptr<NSDictionary>& documentAttributes) const;
  virtual std::shared_ptr<NSData> RTFD(NSRange range, const std::shared_ptr<NSDictionary>& documentAttributes) const;
  virtual std::shared_ptr<NSFileWrapper> RTFDFileWrapper(NSRange range,
                                                         const std::shared_ptr<NSDictionary>& documentAttributes) const;

  // UTF-16 code units.
  std::uint32_t Length() const;
  std::string StringValue() const;

  // Document reading. Each answers a new wrapper or nullptr when the platform reads nothing; a
  // `documentAttributes` variable seeds the platform's out-location and, when that location holds
  // a dictionary afterwards, receives a new wrapper of it (also after a failed read).
  static std::shared_ptr<NSAttributedString> CreateFromAttachment(const std::shared_ptr<NSTextAttachment>& attachment);
  static std::shared_ptr<NSAttributedString> CreateFromDocFormat(const std::shared_ptr<NSData>& data,
                                                                 std::shared_ptr<NSDictionary>& documentAttributes);
  // nullptr at once, the variable untouched, for a nullptr file.
  static std::shared_ptr<NSAttributedString> CreateFromFile(const std::shared_ptr<FolderItem>& file,
                                                            std::shared_ptr<NSDictionary>& documentAttributes);
  // HTML is read by the framework's HTML reader: no scripts, nothing fetched.
  static std::shared_ptr<NSAttributedString> CreateFromHTML(const std::shared_ptr<NSData>& data,
                                                            std::shared_ptr<NSDictionary>& documentAttributes);
  static std::shared_ptr<NSAttributedString> CreateFromHTML(const std::shared_ptr<NSData>& data,
                                                            const std::shared_ptr<NSDictionary>& options,
                                                            std::shared_ptr<NSDictionary>& documentAttributes);
  // NilObjectException for nullptr data; no base URL sends the message without one.
  static std::shared_ptr<NSAttributedString> CreateFromHTML(const std::shared_ptr<NSData>& data,
                                                            const std::shared_ptr<NSURL>& baseURL);
  static std::shared_ptr<NSAttributedString> CreateFromHTML(const std::shared_ptr<NSData>& data,
                                                            const std::shared_ptr<NSURL>& baseURL,
                                                            std::shared_ptr<NSDictionary>& documentAttributes);
  // NilObjectException for nullptr data.
  static std::shared_ptr<NSAttributedString> CreateFromRTF(const std::shared_ptr<NSData>& data);
  static std::shared_ptr<NSAttributedString> CreateFromRTF(const std::shared_ptr<NSData>& data,
                                                           std::shared_ptr<NSDictionary>& documentAttributes);
  // NilObjectException for nullptr data.
  static std::shared_ptr<NSAttributedString> CreateFromRTFD(const std::shared_ptr<NSData>& data);
  static std::shared_ptr<NSAttributedString> CreateFromRTFD(const std::shared_ptr<NSData>& data,
                                                            std::shared_ptr<NSDictionary>& documentAttributes);
  static std::shared_ptr<NSAttributedString> CreateFromRTFD(const std::shared_ptr<NSFileWrapper>& fileWrapper,
                                                            std::shared_ptr<NSDictionary>& documentAttributes);
  // Never nullptr: a wrapper of nil when the platform makes no string.
  static std::shared_ptr<NSAttributedString> CreateFromString_NoAttributes(const std::string& text);
  static std::shared_ptr<NSAttributedString> CreateFromString_WithAttributes(
      const std::string& text, const std::shared_ptr<NSDictionary>& attributes);
  // Only file URLs are read: a remote URL answers nullptr without blocking on the network.
  static std::shared_ptr<NSAttributedString> CreateFromURL(const std::shared_ptr<NSURL>& url,
                                                           std::shared_ptr<NSDictionary>& documentAttributes);
  static std::shared_ptr<NSAttributedString> CreateFromURL(const std::shared_ptr<NSURL>& url,
                                                           const std::shared_ptr<NSDictionary>& options,
                                                           std::shared_ptr<NSDictionary>& documentAttributes);

  // The document types the platform reads into styled strings; never nil, possibly empty.
  static std::vector<std::string> TextTypes();
  static std::vector<std::string> TextUnfilteredTypes();

  // The address of the platform's variable of each constant (a native string, or for the underline
  // styles and patterns a native integer), not retained; nullptr for a name nothing exports.
  static void* NSAttachmentAttributeName();
  static void* NSBackgroundColorAttributeName();
  static void* NSBaselineOffsetAttributeName();
  static void* NSCharacterShapeAttributeName();
  static void* NSCursorAttributeName();
  static void* NSExpansionAttributeName();
  static void* NSFontAttributeName();
  static void* NSForegroundColorAttributeName();
  static void* NSGlyphInfoAttributeName();
  static void* NSKernAttributeName();
  static void* NSLigatureAttributeName();
  static void* NSLinkAttributeName();
  static void* NSMarkedClauseSegmentAttributeName();
  static void* NSObliquenessAttributeName();
  static void* NSParagraphStyleAttributeName();
  static void* NSShadowAttributeName();
  static void* NSSpellingStateAttributeName();
  static void* NSStrikethroughColorAttributeName();
  static void* NSStrikethroughStyleAttributeName();
  static void* NSStrokeColorAttributeName();
  static void* NSStrokeWidthAttributeName();
  static void* NSSuperscriptAttributeName();
  static void* NSToolTipAttributeName();
  static void* NSUnderlineColorAttributeName();
  static void* NSUnderlineStyleAttributeName();
  static void* NSVerticalGlyphFormAttributeName();
  static void* NSWritingDirectionAttributeName();
  static void* NSAuthorDocumentAttribute();
  static void* NSBackgroundColorDocumentAttribute();
  static void* NSBottomMarginDocumentAttribute();
  static void* NSCategoryDocumentAttribute();
  static void* NSCharacterEncodingDocumentAttribute();
  static void* NSCocoaVersionDocumentAttribute();
  static void* NSCommentDocumentAttribute();
  static void* NSCompanyDocumentAttribute();
  static void* NSConvertedDocumentAttribute();
  static void* NSCopyrightDocumentAttribute();
  static void* NSCreationTimeDocumentAttribute();
  static void* NSDefaultTabIntervalDocumentAttribute();
  static void* NSDocumentTypeDocumentAttribute();
  static void* NSEditorDocumentAttribute();
  static void* NSExcludedElementsDocumentAttribute();
  static void* NSFileTypeDocumentAttribute();
  static void* NSHyphenationFactorDocumentAttribute();
  static void* NSKeywordsDocumentAttribute();
  static void* NSLeftMarginDocumentAttribute();
  static void* NSManagerDocumentAttribute();
  static void* NSModificationTimeDocumentAttribute();
  static void* NSPaperSizeDocumentAttribute();
  static void* NSPrefixSpacesDocumentAttribute();
  static void* NSReadOnlyDocumentAttribute();
  static void* NSRightMarginDocumentAttribute();
  static void* NSSubjectDocumentAttribute();
  static void* NSTextEncodingNameDocumentAttribute();
  static void* NSTitleDocumentAttribute();
  static void* NSTopMarginDocumentAttribute();
  static void* NSViewModeDocumentAttribute();
  static void* NSViewSizeDocumentAttribute();
  static void* NSViewZoomDocumentAttribute();
  static void* NSBaseURLDocumentOption();
  static void* NSCharacterEncodingDocumentOption();
  static void* NSDefaultAttributesDocumentOption();
  static void* NSDocumentTypeDocumentOption();
  static void* NSFileTypeDocumentOption();
  static void* NSTextEncodingNameDocumentOption();
  static void* NSTextSizeMultiplierDocumentOption();
  static void* NSTimeoutDocumentOption();
  static void* NSWebPreferencesDocumentOption();
  static void* NSWebResourceLoadDelegateDocumentOption();
  static void* NSDocFormatTextDocumentType();
  static void* NSHTMLTextDocumentType();
  static void* NSMacSimpleTextDocumentType();
  static void* NSOfficeOpenXMLTextDocumentType();
  static void* NSOpenDocumentTextDocumentType();
  static void* NSPlainTextDocumentType();
  static void* NSRTFDTextDocumentType();
  static void* NSRTFTextDocumentType();
  static void* NSWebArchiveTextDocumentType();
  static void* NSWordMLTextDocumentType();
  static void* NSTextLayoutSectionsAttribute();
  static void* NSTextLayoutSectionOrientation();
  static void* NSTextLayoutSectionRange();
  static void* NSUnderlineStyleNone();
  static void* NSUnderlineStyleSingle();
  static void* NSUnderlineStyleThick();
  static void* NSUnderlineStyleDouble();
  static void* NSUnderlinePatternSolid();
  static void* NSUnderlinePatternDot();
  static void* NSUnderlinePatternDash();
  static void* NSUnderlinePatternDashDot();
  static void* NSUnderlinePatternDashDotDot();

 protected:
  // Whether `name` has the form of a platform attribute constant's name: "NS…AttributeName",
  // letter case ignored.
  static bool IsAttributeConstantName(const std::string& name);
  // The native class NSAttributedString, looked up once.
  static Class ClassRef();
  // The address of the exported variable `name`; NilObjectException when the platform has no text
  // framework.
  static void* ResolveSymbol(const std::string& name);
};

}  // namespace Cocoa
