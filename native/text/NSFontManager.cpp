/*
 * Forwards font queries, conversions and collection changes to the platform's shared font manager.
 * Texts, sizes and trait bits are turned into native arguments on the way in, and answers come
 * back as wrappers or lists of texts. Two wrapping rules run side by side: wrapOrNil turns a nil
 * font into nullptr, while wrapAlways hands back a wrapper whose Id() may be nil, so callers must
 * know which one a member uses. No font state is kept here; the one thing cached is the wrapper of
 * the shared manager.
 */
#include "native/text/NSFontManager.h"

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontDescriptor.h"
#include "native/text/WrapperLists.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// GNUstep takes font sizes as single-precision values.
float nativeSize(double size) { return static_cast<float>(size); }

// A parameter named font hides this helper, which is why the conversion members spell out
// wrapOrNil<NSFont> instead.
std::shared_ptr<NSFont> font(::id answer) { return wrapOrNil<NSFont>(answer); }

// Each element's text, whatever its class; empty for nil.
std::vector<std::string> namesOf(::id array) {
  std::vector<std::string> names;
  // An element that is no string is converted to text here, where GetStringValues raises
  // TypeMismatchException.
  for (const auto& element : wrappersOf<NSObject>(array)) names.push_back(objc::text(element->Id()));
  return names;
}

::id sharedNativeManager() {
  // SharedManager builds its wrapper even around a nil answer, so the Id() test is the one that
  // detects a platform without a manager. That nil stays cached, so each later construction throws
  // as well.
  auto shared = NSFontManager::SharedManager();
  if (shared == nullptr || shared->Id() == nullptr) throw NilObjectException("There is no shared font manager");
  return shared->Id();
}

}  // namespace

// The id is borrowed from the shared wrapper, hence false for ownership. The helper throws before
// the base is constructed, so no wrapper of nil comes out of this constructor.
NSFontManager::NSFontManager() : NSObject(sharedNativeManager(), false) {}

std::shared_ptr<NSFontManager> NSFontManager::SharedManager() {
  // A function-local static is initialised once, even when threads race for the first call, so
  // "sharedFontManager" is sent on that call alone.
  static const auto mgr =
      std::make_shared<NSFontManager>(objc::send<::id, "sharedFontManager">(objc::lookUpClass("NSFontManager")), false);
  return mgr;
}

bool NSFontManager::AddCollection(const std::string& collectionName, std::int64_t options) const {
  // The options travel as an int, so the caller's 64-bit value has to fit one.
  return objc::send<BOOL, "addCollection:options:">(Id(), objc::string(collectionName), static_cast<int>(options));
}

bool NSFontManager::RemoveCollection(const std::string& collectionName) const {
  return objc::send<BOOL, "removeCollection:">(Id(), objc::string(collectionName));
}

std::vector<std::string> NSFontManager::CollectionNames() const {
  // wrapAlways gives a wrapper even for a nil answer, so the nullptr test of GetStringValues does
  // not fire; a nil array is left to StringValues.
  return GetStringValues(wrapAlways<NSArray>(objc::send<::id, "collectionNames">(Id())));
}

void NSFontManager::AddFontDescriptors(const std::vector<std::shared_ptr<NSFontDescriptor>>& descriptors,
                                       const std::string& collectionName) const {
  // A vector of descriptor pointers does not convert to a vector of NSObject pointers, so the
  // elements are converted one by one.
  const std::vector<std::shared_ptr<NSObject>> objects(descriptors.begin(), descriptors.end());
  // Held in a variable so that the wrapper outlives the send below, which gets just its raw id.
  auto array = NSArray::CreateWithObjects(objects);
  ::id native = requiredIdOf(array, "AddFontDescriptors");
  objc::send<void, "addFontDescriptors:toCollection:">(Id(), native, objc::string(collectionName));
}

void NSFontManager::RemoveFontDescriptor(const std::shared_ptr<NSFontDescriptor>& descriptor,
                                         const std::string& collectionName) const {
  objc::send<void, "removeFontDescriptor:fromCollection:">(Id(), idOf(descriptor), objc::string(collectionName));
}

std::vector<std::shared_ptr<NSFontDescriptor>> NSFontManager::FontDescriptorsInCollection(
    const std::string& collectionName) const {
  return wrappersOf<NSFontDescriptor>(
      objc::send<::id, "fontDescriptorsInCollection:">(Id(), objc::string(collectionName)));
}

std::vector<std::string> NSFontManager::AvailableFontFamilies() const {
  return GetStringValues(wrapAlways<NSArray>(objc::send<::id, "availableFontFamilies">(Id())));
}

std::vector<std::string> NSFontManager::AvailableFonts() const {
  return GetStringValues(wrapAlways<NSArray>(objc::send<::id, "availableFonts">(Id())));
}

std::vector<std::string> NSFontManager::AvailableFonts(const std::shared_ptr<NSFontDescriptor>& descriptor) const {
  // Read through namesOf, so a nil answer becomes an empty list.
  return namesOf(objc::send<::id, "availableFontNamesMatchingFontDescriptor:">(Id(), idOf(descriptor)));
}

std::vector<std::string> NSFontManager::AvailableFonts(std::uint32_t traits) const {
  // The braces refuse a narrowing conversion, so this stops compiling if NativeEnum can no longer
  // hold every uint32_t.
  return namesOf(objc::send<::id, "availableFontNamesWithTraits:">(Id(), objc::NativeEnum{traits}));
}

std::vector<std::string> NSFontManager::AvailableMembersOfFontFamily(const std::string& family) const {
  // Each member is an array: PostScript name, face name, weight, traits.
  std::vector<std::string> names;
  // A member such as ("Helvetica-Bold", "Bold", 9, 2) contributes "Helvetica-Bold"; the other
  // three entries are dropped.
  for (const auto& member : wrappersOf<NSObject>(objc::send<::id, "availableMembersOfFontFamily:">(Id(), objc::string(family))))
    names.push_back(objc::text(objc::send<::id, "firstObject">(member->Id())));
  return names;
}

std::shared_ptr<NSFont> NSFontManager::ConvertFontToFace(const std::shared_ptr<NSFont>& font,
                                                         const std::string& face) const {
  return wrapOrNil<NSFont>(objc::send<::id, "convertFont:toFace:">(Id(), idOf(font), objc::string(face)));
}

std::shared_ptr<NSFont> NSFontManager::ConvertFontToFamily(const std::shared_ptr<NSFont>& font,
                                                           const std::string& family) const {
  return wrapOrNil<NSFont>(objc::send<::id, "convertFont:toFamily:">(Id(), idOf(font), objc::string(family)));
}

std::shared_ptr<NSFont> NSFontManager::ConvertFontToHaveTrait(const std::shared_ptr<NSFont>& font,
                                                              std::int64_t trait) const {
  // Callers must expect two kinds of missing font: nullptr for no input, and a wrapper with a nil
  // Id() for no match. NSMutableAttributedString tests both with its isNil.
  if (font == nullptr) return nullptr;
  return wrapAlways<NSFont>(
      objc::send<::id, "convertFont:toHaveTrait:">(Id(), font->Id(), static_cast<objc::NativeEnum>(trait)));
}

std::shared_ptr<NSFont> NSFontManager::ConvertFontToNotHaveTrait(const std::shared_ptr<NSFont>& font,
                                                                 std::uint32_t trait) const {
  // Unlike ConvertFontToHaveTrait, a nil answer is nullptr here.
  return wrapOrNil<NSFont>(objc::send<::id, "convertFont:toNotHaveTrait:">(Id(), idOf(font), objc::NativeEnum{trait}));
}

std::shared_ptr<NSFont> NSFontManager::ConvertFontToSize(const std::shared_ptr<NSFont>& font, double size) const {
  // The size is rounded to single precision: 12.5 passes exactly, 12.1 arrives as about
  // 12.1000004.
  return wrapOrNil<NSFont>(objc::send<::id, "convertFont:toSize:">(Id(), idOf(font), nativeSize(size)));
}

std::shared_ptr<NSFont> NSFontManager::ConvertWeight(const std::shared_ptr<NSFont>& font, bool upFlag) const {
  // The native message takes the flag before the font, the reverse of this member's parameters.
  return wrapOrNil<NSFont>(objc::send<::id, "convertWeight:ofFont:">(Id(), static_cast<BOOL>(upFlag), idOf(font)));
}

bool NSFontManager::FontHasTraits(const std::string& fontName, std::uint32_t traits) const {
  return objc::send<BOOL, "fontNamed:hasTraits:">(Id(), objc::string(fontName), objc::NativeEnum{traits});
}

std::shared_ptr<NSFont> NSFontManager::GetFont(const std::string& family, double size, bool bold,
                                               bool italic) const {
  const bool system = StrComp(family, "System") == 0;
  if (system || StrComp(family, "SmallSystem") == 0) {
    // The caller's size is dropped for the small system font: ("smallsystem", 20, true, false)
    // gives the bold system font at SmallSystemFontSize().
    if (!system) size = NSFont::SmallSystemFontSize();
    auto plain = bold ? NSFont::BoldSystemFontOfSize(size) : NSFont::SystemFontOfSize(size);
    // Bold is settled by the choice of factory above; italic is then added by converting that
    // font, so bold italic takes both steps.
    return italic ? ConvertFontToHaveTrait(plain, ItalicFontMask) : plain;
  }
  // The bits combine to 0 for plain, 1 for italic, 2 for bold and 3 for both. Bold is asked for by
  // its bit alone, as the weight stays 5 either way.
  const objc::NativeEnum traits = (bold ? objc::NativeEnum{BoldFontMask} : 0u) | (italic ? objc::NativeEnum{ItalicFontMask} : 0u);
  return wrapAlways<NSFont>(objc::send<::id, "fontWithFamily:traits:weight:size:">(
      Id(), objc::string(family), traits, 5, nativeSize(size)));
}

std::shared_ptr<NSFont> NSFontManager::GetFontFromFamily(const std::string& family, std::int64_t traits,
                                                         double size) const {
  // "System" and "SmallSystem" have no special meaning here, and a font that is not found is
  // nullptr rather than GetFont's wrapper of nil.
  return wrapOrNil<NSFont>(objc::send<::id, "fontWithFamily:traits:weight:size:">(
      Id(), objc::string(family), static_cast<objc::NativeEnum>(traits), 5, nativeSize(size)));
}

std::uint32_t NSFontManager::TraitsOfFont(const std::shared_ptr<NSFont>& font) const {
  return objc::send<objc::NativeEnum, "traitsOfFont:">(Id(), idOf(font));
}

std::int64_t NSFontManager::WeightOfFont(const std::shared_ptr<NSFont>& font) const {
  return objc::send<int, "weightOfFont:">(Id(), idOf(font));
}

std::string NSFontManager::LocalizedName(const std::string& family, const std::string& face) const {
  // The family comes back exactly as given, not localized, and nothing is sent.
  if (face.empty()) return family;
  return objc::text(
      objc::send<::id, "localizedNameForFamily:face:">(Id(), objc::string(family), objc::string(face)));
}

std::shared_ptr<NSFont> NSFontManager::SelectedFont() const {
  // With no font selected the nil answer becomes nullptr.
  return font(objc::send<::id, "selectedFont">(Id()));
}

void NSFontManager::SetSelectedFont(const std::shared_ptr<NSFont>& font, bool isMultiple) const {
  objc::send<void, "setSelectedFont:isMultiple:">(Id(), idOf(font), static_cast<BOOL>(isMultiple));
}

bool NSFontManager::IsMultiple() const { return objc::send<BOOL, "isMultiple">(Id()); }

bool NSFontManager::Enabled() const { return objc::send<BOOL, "isEnabled">(Id()); }

// This setter is const because it changes the native manager and no field of the wrapper.
void NSFontManager::Enabled(bool value) const { objc::send<void, "setEnabled:">(Id(), static_cast<BOOL>(value)); }

std::vector<std::string> NSFontManager::GetStringValues(const std::shared_ptr<NSArray>& array) {
  if (array == nullptr) throw NilObjectException("GetStringValues: the array is Nil");
  return array->StringValues();
}

}  // namespace Cocoa
