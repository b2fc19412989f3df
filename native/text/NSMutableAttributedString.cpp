/*
 * Edits a native styled string by range. Attribute members first settle the range, then resolve
 * the name either to a native key or to a font trait, which is applied run by run through the
 * shared font manager. Attribute fixing and the script members run inside an editing batch.
 * IsEditing_ records the batch this wrapper opened; BeginEditing, EndEditing, inBatch and the
 * destructor rely on it to keep begin and end messages paired.
 */
#include "native/text/NSMutableAttributedString.h"

#include "native/appkit/Wrapping.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSMutableString.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontManager.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"

#include <utility>
#include <vector>

namespace Cocoa {

namespace {

const std::string boldName = "durirezu_Bold";
const std::string italicName = "durirezu_Italic";

// The trait a pseudo-attribute name stands for; 0 for any other name.
unsigned int pseudoTrait(const std::string& name) {
  // 0 can mean "no trait" because the two masks are 2 and 1.
  if (StrComp(name, boldName) == 0) return NSFontManager::BoldFontMask;
  if (StrComp(name, italicName) == 0) return NSFontManager::ItalicFontMask;
  return 0;
}

// An object that already is a wrapper is used as it stands; anything else, including an object of
// another kind, goes through the general conversion.
std::shared_ptr<NSObject> nativeValue(const Variant& value) {
  if (value.Type() == Variant::TypeObject)
    if (auto wrapper = value.As<NSObject>()) return wrapper;
  return NSObjectFromVariant(value);
}

// Covers both forms of a missing object: no wrapper, and a wrapper of nil.
bool isNil(const std::shared_ptr<NSObject>& wrapper) { return wrapper == nullptr || wrapper->Id() == nullptr; }

}  // namespace

NSMutableAttributedString::NSMutableAttributedString(::id reference, bool hasOwnership)
    : NSAttributedString(reference, hasOwnership) {}

NSMutableAttributedString::NSMutableAttributedString()
    : NSAttributedString(Initialize(Allocate("NSMutableAttributedString")), true) {}

NSMutableAttributedString::NSMutableAttributedString(const std::string& text)
    : NSAttributedString(objc::send<::id, "initWithString:">(Allocate("NSMutableAttributedString"), objc::string(text)),
                         true) {}

NSMutableAttributedString::~NSMutableAttributedString() {
  // An exception leaving a destructor would end the program, hence the guard. The base is still
  // intact at this point, so Id() can be used.
  if (IsEditing_) objc::guard([&] { objc::send<void, "endEditing">(Id()); });
}

NSRange NSMutableAttributedString::settled(NSRange range) const {
  // The location is dropped as well: {5, 0} on a string of 12 becomes {0, 12}.
  return range.length != 0 ? range : NSMakeRange(0, Length());
}

std::string NSMutableAttributedString::keyOf(const std::string& name) const {
  return IsAttributeConstantName(name) ? StringConstant(name) : name;
}

bool NSMutableAttributedString::AddAttribute(const std::string& name, const Variant& value, NSRange range) {
  range = settled(range);
  const auto native = nativeValue(value);
  // The converted value plays no part in a trait: the font is changed whatever the value says,
  // false included.
  if (const unsigned int trait = pseudoTrait(name); trait != 0)
    return applyTrait(trait, range);
  const std::string key = keyOf(name);
  if (key.empty()) return false;
  objc::send<void, "addAttribute:value:range:">(Id(), objc::string(key), native->Id(), range);
  return true;
}

// Works in two passes: all converted fonts are collected first and written afterwards. A
// conversion that fails midway therefore leaves the string unchanged, and the walk over the runs
// is not disturbed by its own edits.
bool NSMutableAttributedString::applyTrait(unsigned int trait, NSRange range) {
  const std::int64_t length = Length();
  if (range.location < 0 || range.location >= length) return false;
  // A range reaching past the end is cut: {8, 10} on a string of 12 ends at 12.
  const std::int64_t end = std::min(range.location + range.length, length);
  // Each font run of the range keeps its own family and size and gains the trait.
  std::vector<std::pair<NSRange, std::shared_ptr<NSFont>>> runs;
  for (std::int64_t at = range.location; at < end;) {
    NSRange run;
    auto font = std::dynamic_pointer_cast<NSFont>(AttributeAtIndex("NSFontAttributeName", at, run).As<NSObject>());
    // A run may start before `at` and end after the range, so it is clipped. With runs {0, 5} and
    // {5, 7} and the range {3, 5}, the entries are {3, 2} and {5, 3}. An empty run counts as one
    // character, so the loop moves on.
    const std::int64_t runEnd = std::min(run.length > 0 ? run.location + run.length : at + 1, end);
    if (!isNil(font)) {
      auto converted = NSFontManager::SharedManager()->ConvertFontToHaveTrait(font, trait);
      if (isNil(converted)) return false;
      runs.emplace_back(NSMakeRange(at, runEnd - at), converted);
    } else if (at == range.location) {
      // Only a missing font at the start of the range fails the call; later stretches without one
      // are skipped.
      return false;
    }
    at = runEnd;
  }
  const std::string key = StringConstant("NSFontAttributeName");
  for (const auto& [run, font] : runs)
    objc::send<void, "addAttribute:value:range:">(Id(), objc::string(key), font->Id(), run);
  return true;
}

void NSMutableAttributedString::AppendAttributedString(const std::shared_ptr<NSAttributedString>& text) {
  objc::send<void, "appendAttributedString:">(Id(), requiredIdOf(text, "AppendAttributedString"));
}

void NSMutableAttributedString::BeginEditing() {
  if (IsEditing_) return;
  objc::send<void, "beginEditing">(Id());
  IsEditing_ = true;
}

void NSMutableAttributedString::DeleteCharactersInRange(NSRange range) {
  objc::send<void, "deleteCharactersInRange:">(Id(), range);
}

void NSMutableAttributedString::EndEditing() {
  // Cleared before the send, so that if the platform raises, the destructor does not send a second
  // "endEditing".
  IsEditing_ = false;
  objc::send<void, "endEditing">(Id());
}

// Defined in this source file, so it can be instantiated only here.
template <class Edit>
void NSMutableAttributedString::inBatch(Edit edit) {
  // An open batch is left open for whoever opened it. This is also the path FixAttributes takes
  // when script calls it.
  if (IsEditing()) {
    edit();
    return;
  }
  BeginEditing();
  try {
    edit();
  } catch (...) {
    // The batch is closed before the exception travels on; otherwise IsEditing_ would stay true
    // and later edits would join a batch nobody ends.
    EndEditing();
    throw;
  }
  EndEditing();
}

void NSMutableAttributedString::FixAttributes(NSRange range) {
  range = settled(range);
  inBatch([&] { objc::send<void, "fixAttributesInRange:">(Id(), range); });
}

void NSMutableAttributedString::InsertAttributedString(const std::shared_ptr<NSAttributedString>& text,
                                                       std::int64_t index) {
  objc::send<void, "insertAttributedString:atIndex:">(Id(), requiredIdOf(text, "InsertAttributedString"),
                                                       static_cast<unsigned long>(index));
}

bool NSMutableAttributedString::RemoveAttribute(const std::string& name, NSRange range) {
  range = settled(range);
  // Tested before keyOf, which would take a pseudo-attribute name for a literal key.
  if (pseudoTrait(name) != 0) return false;
  const std::string key = keyOf(name);
  if (key.empty()) return false;
  objc::send<void, "removeAttribute:range:">(Id(), objc::string(key), range);
  return true;
}

void NSMutableAttributedString::ReplaceCharactersInRange(NSRange range,
                                                         const std::shared_ptr<NSAttributedString>& text) {
  // The range goes out unsettled, so length 0 means an insertion point here and not the whole
  // string.
  objc::send<void, "replaceCharactersInRange:withAttributedString:">(
      Id(), range, requiredIdOf(text, "ReplaceCharactersInRange"));
}

void NSMutableAttributedString::ReplaceCharactersInRange(NSRange range, const std::shared_ptr<NSString>& text) {
  objc::send<void, "replaceCharactersInRange:withString:">(Id(), range,
                                                            requiredIdOf(text, "ReplaceCharactersInRange"));
}

void NSMutableAttributedString::SetAttributedString(const std::shared_ptr<NSAttributedString>& text) {
  objc::send<void, "setAttributedString:">(Id(), requiredIdOf(text, "SetAttributedString"));
}

void NSMutableAttributedString::SetAttributes(const std::shared_ptr<NSDictionary>& attributes, NSRange range) {
  objc::send<void, "setAttributes:range:">(Id(), requiredIdOf(attributes, "SetAttributes"), range);
}

// The range is settled once, before any change, so the script message and the fixing cover the
// same characters in one batch. `send` is a plain function pointer, so the lambdas passed in
// cannot capture anything.
void NSMutableAttributedString::script(NSRange range, void (*send)(::id, NSRange)) {
  range = settled(range);
  inBatch([&] {
    send(Id(), range);
    FixAttributes(range);
  });
}

void NSMutableAttributedString::Subscript(NSRange range) {
  script(range, [](::id string, NSRange r) { objc::send<void, "subscriptRange:">(string, r); });
}

void NSMutableAttributedString::Superscript(NSRange range) {
  script(range, [](::id string, NSRange r) { objc::send<void, "superscriptRange:">(string, r); });
}

void NSMutableAttributedString::Unscript(NSRange range) {
  script(range, [](::id string, NSRange r) { objc::send<void, "unscriptRange:">(string, r); });
}

std::shared_ptr<NSMutableString> NSMutableAttributedString::MutableString() const {
  return wrapOrNil<NSMutableString>(objc::send<::id, "mutableString">(Id()));
}

}  // namespace Cocoa
