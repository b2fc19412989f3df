/*
 * Forwards queries, measuring, drawing and joining to a native styled string by sending messages
 * to the reference the base class holds. Arguments become native values on the way in, positions
 * as Index and wrappers through idOf or requiredIdOf, and answers are wrapped or narrowed on the
 * way out. A nil object becomes nullptr where wrapOrNil is used and a wrapper of nil where
 * wrapAlways is used, so callers of the two kinds must test differently. Operator_Add alone builds
 * its result in several steps.
 */
#include "native/text/NSAttributedString.h"

#include "native/appkit/Wrapping.h"
#include "native/core/Frameworks.h"
#include "native/core/SystemVersion.h"
#include "native/core/WrapperFactory.h"
#include "native/corefoundation/CFAttributedString.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSURL.h"
#include "native/text/NSMutableAttributedString.h"
#include "native/text/NSTextBlock.h"
#include "native/text/NSTextList.h"
#include "native/text/NSTextTable.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

using Index = unsigned long;

::id requiredCFReference(const CoreFoundation::CFAttributedString* source) {
  // This runs while the base class is being initialised, so a nullptr source ends construction
  // before a wrapper exists.
  if (source == nullptr) throw NilObjectException("NSAttributedString: the Core Foundation string is Nil");
  // The Core Foundation type is toll-free bridged to NSAttributedString, so its handle serves as
  // an object reference after a mere cast.
  return static_cast<::id>(const_cast<void*>(source->Handle()));
}

// Drops the upper half of a 64-bit answer: NSNotFound, 0x7FFFFFFFFFFFFFFF there, comes back as
// 0xFFFFFFFF. Callers have to compare with the narrowed value.
std::uint32_t low32(Index value) { return static_cast<std::uint32_t>(value); }

}  // namespace

// The source keeps its own reference, so false makes the wrapper retain one for itself.
NSAttributedString::NSAttributedString(const CoreFoundation::CFAttributedString& source)
    : NSObject(requiredCFReference(&source), false) {}

// Passing source.get() lets an empty pointer reach the check instead of being dereferenced.
NSAttributedString::NSAttributedString(const std::shared_ptr<CoreFoundation::CFAttributedString>& source)
    : NSObject(requiredCFReference(source.get()), false) {}

// alloc and init hand over a reference that the caller must release. The true passes that duty to
// the wrapper; false would add a retain and leak the string.
NSAttributedString::NSAttributedString(const std::shared_ptr<NSAttributedString>& source)
    : NSObject(objc::send<::id, "initWithAttributedString:">(Allocate("NSAttributedString"), idOf(source)), true) {}

NSAttributedString::NSAttributedString(const std::string& text)
    : NSObject(objc::send<::id, "initWithString:">(Allocate("NSAttributedString"), objc::string(text)), true) {}

NSAttributedString::NSAttributedString(const std::string& text, const std::shared_ptr<NSDictionary>& attributes)
    : NSObject(objc::send<::id, "initWithString:attributes:">(Allocate("NSAttributedString"), objc::string(text),
                                                               requiredIdOf(attributes, "NSAttributedString")),
               true) {}

Class NSAttributedString::ClassRef() {
  static const Class found = objc::lookUpClass("NSAttributedString");
  return found;
}

Variant NSAttributedString::AttributeAtIndex(const std::string& name, std::int64_t index,
                                             NSRange& effectiveRange) const {
  // "NSFontAttributeName" is replaced by the text of that constant, while "NSFont" lacks the
  // ending and is used as the key itself.
  const std::string key = IsAttributeConstantName(name) ? StringConstant(name) : name;
  ::id value = objc::send<::id, "attribute:atIndex:effectiveRange:">(Id(), objc::string(key),
                                                                     static_cast<Index>(index), &effectiveRange);
  // The platform has filled effectiveRange by now, so even for an absent attribute it tells how
  // far the absence extends.
  if (value == nullptr) return Variant();
  return Variant(NSObjectFromNSPtr(value, false, false));
}

// Sends the same message as Substring, but without the system check and with a wrapper even for
// nil.
std::shared_ptr<NSAttributedString> NSAttributedString::AttributedSubstringFromRange(NSRange range) const {
  return wrapAlways<NSAttributedString>(objc::send<::id, "attributedSubstringFromRange:">(Id(), range));
}

// Neighbouring runs with equal attributes count as one, cut to rangeLimit. With equal runs over 0
// to 4 and 5 to 8, index 3 and a limit of location 2, length 5 give location 2, length 5. The
// search can be costly on long strings, which the limit bounds.
std::shared_ptr<NSDictionary> NSAttributedString::AttributesAtIndex_LongestEffectiveRange(
    std::int64_t index, NSRange& longestEffectiveRange, NSRange rangeLimit) const {
  return wrapAlways<NSDictionary>(objc::send<::id, "attributesAtIndex:longestEffectiveRange:inRange:">(
      Id(), static_cast<Index>(index), &longestEffectiveRange, rangeLimit));
}

// Index{index} only compiles when the conversion cannot lose a value, which holds for these
// unsigned 32-bit positions. The methods taking a signed 64-bit index need a cast instead, and
// there -1 turns into the largest Index.
NSRange NSAttributedString::BlockRange(const std::shared_ptr<NSTextBlock>& block, std::uint32_t index) const {
  return objc::send<NSRange, "rangeOfTextBlock:atIndex:">(Id(), idOf(block), Index{index});
}

NSRect NSAttributedString::BoundingRect(NSSize size, std::int64_t options) const {
  return objc::send<NSRect, "boundingRectWithSize:options:">(Id(), size, static_cast<objc::NativeEnum>(options));
}

bool NSAttributedString::ContainsAttachments() const { return objc::send<BOOL, "containsAttachments">(Id()); }

NSRange NSAttributedString::DoubleClickRange(std::uint32_t index) const {
  return objc::send<NSRange, "doubleClickAtIndex:">(Id(), Index{index});
}

void NSAttributedString::Draw(NSPoint point) const { objc::send<void, "drawAtPoint:">(Id(), point); }

void NSAttributedString::Draw(NSRect rect) const { objc::send<void, "drawInRect:">(Id(), rect); }

void NSAttributedString::Draw(NSRect rect, std::int64_t options) const {
  objc::send<void, "drawWithRect:options:">(Id(), rect, static_cast<objc::NativeEnum>(options));
}

std::shared_ptr<NSDictionary> NSAttributedString::FontAttributes(NSRange range) const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "fontAttributesInRange:">(Id(), range));
}

std::shared_ptr<NSURL> NSAttributedString::GetURL(std::uint32_t index, NSRange& effectiveRange) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLAtIndex:effectiveRange:">(Id(), Index{index}, &effectiveRange));
}

bool NSAttributedString::IsEqual(const std::shared_ptr<NSAttributedString>& other) const {
  return objc::send<BOOL, "isEqualToAttributedString:">(Id(), idOf(other));
}

std::int64_t NSAttributedString::ListIndex(const std::shared_ptr<NSTextList>& list, std::uint32_t index) const {
  return objc::send<std::int64_t, "itemNumberInTextList:atIndex:">(Id(), idOf(list), Index{index});
}

std::uint32_t NSAttributedString::NextWord(std::uint32_t index, bool forward) const {
  return low32(objc::send<Index, "nextWordFromIndex:forward:">(Id(), Index{index}, static_cast<BOOL>(forward)));
}

// The work is done on a mutable copy, which is why neither operand changes and the result can be
// edited further.
std::shared_ptr<NSAttributedString> NSAttributedString::Operator_Add(
    const std::shared_ptr<NSAttributedString>& other) const {
  // MutableCopy answers an owned reference, hence true, as with the init constructors.
  auto sum = std::make_shared<NSMutableAttributedString>(MutableCopy(), true);
  // Begin and end must stay paired, since they group the changes into one edit. If the append
  // throws, the unfinished copy is simply dropped with sum.
  sum->BeginEditing();
  sum->AppendAttributedString(other);
  sum->FixAttributes(NSMakeRange(0, 0));
  sum->EndEditing();
  return sum;
}

std::uint32_t NSAttributedString::PreviousHyphenation(std::uint32_t index, NSRange range) const {
  return low32(objc::send<Index, "lineBreakByHyphenatingBeforeIndex:withinRange:">(Id(), Index{index}, range));
}

std::uint32_t NSAttributedString::PreviousLineBreak(std::uint32_t index, NSRange range) const {
  return low32(objc::send<Index, "lineBreakBeforeIndex:withinRange:">(Id(), Index{index}, range));
}

std::shared_ptr<NSDictionary> NSAttributedString::RulerAttributes(NSRange range) const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "rulerAttributesInRange:">(Id(), range));
}

NSSize NSAttributedString::Size() const { return objc::send<NSSize, "size">(Id()); }

::id NSAttributedString::StringAttribute(const std::string& name, std::uint32_t index, NSRange& effectiveRange) const {
  // No constant lookup takes place here, unlike in AttributeAtIndex: "NSFontAttributeName" would
  // be sought literally, so pass the constant's text.
  return objc::send<::id, "attribute:atIndex:effectiveRange:">(Id(), objc::string(name), Index{index},
                                                                &effectiveRange);
}

::id NSAttributedString::StringAttribute(const std::string& name, std::uint32_t index,
                                         NSRange& longestEffectiveRange, NSRange rangeLimit) const {
  return objc::send<::id, "attribute:atIndex:longestEffectiveRange:inRange:">(
      Id(), objc::string(name), Index{index}, &longestEffectiveRange, rangeLimit);
}

// Answers nullptr for nil, whereas AttributesAtIndex_LongestEffectiveRange answers a wrapper of
// nil.
std::shared_ptr<NSDictionary> NSAttributedString::StringAttributes(std::uint32_t index, NSRange& effectiveRange) const {
  return wrapOrNil<NSDictionary>(
      objc::send<::id, "attributesAtIndex:effectiveRange:">(Id(), Index{index}, &effectiveRange));
}

std::shared_ptr<NSDictionary> NSAttributedString::StringAttributes(std::uint32_t index, NSRange& longestEffectiveRange,
                                                                   NSRange rangeLimit) const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "attributesAtIndex:longestEffectiveRange:inRange:">(
      Id(), Index{index}, &longestEffectiveRange, rangeLimit));
}

std::shared_ptr<NSAttributedString> NSAttributedString::Substring(NSRange range) const {
  // On older systems the message is not sent at all, so nullptr here does not always mean that the
  // platform refused the range.
  if (!Carbon::IsLeopard()) return nullptr;
  return wrapOrNil<NSAttributedString>(objc::send<::id, "attributedSubstringFromRange:">(Id(), range));
}

NSRange NSAttributedString::TableRange(const std::shared_ptr<NSTextTable>& table, std::uint32_t index) const {
  return objc::send<NSRange, "rangeOfTextTable:atIndex:">(Id(), idOf(table), Index{index});
}

// A character outside the basic plane, such as an emoji, counts as 2, so this can differ from the
// number of characters in StringValue.
std::uint32_t NSAttributedString::Length() const { return low32(objc::send<Index, "length">(Id())); }

std::string NSAttributedString::StringValue() const { return objc::text(objc::send<::id, "string">(Id())); }

bool NSAttributedString::IsAttributeConstantName(const std::string& name) {
  // The ending is 13 characters long, so the shortest name that passes is "NSAttributeName" with
  // 15. Both parts must match: "MyAttributeName" fails on the first two characters and stays an
  // ordinary key.
  return StrComp(Left(name, 2), "NS") == 0 && StrComp(Right(name, 13), "AttributeName") == 0;
}

}  // namespace Cocoa
