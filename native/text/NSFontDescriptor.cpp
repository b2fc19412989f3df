/*
 * Wraps the platform's font descriptors, which describe a font by a dictionary of attributes. The
 * FontDescriptorBy and FontDescriptorWith instance methods leave the receiver alone and answer
 * another descriptor, so calls can be chained. The static methods start such a chain from a name
 * or a dictionary, and the matching methods ask which descriptors fit. The functions at the end
 * supply the attribute names used as keys in those dictionaries, in the key sets and in
 * ObjectForKey.
 */
#include "native/text/NSFontDescriptor.h"

#include "native/appkit/Wrapping.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSSet.h"
#include "native/graphics/NSAffineTransform.h"
#include "native/text/WrapperLists.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// For answers that are not owned by the caller; nil becomes nullptr, so each step of a chain can
// end in nullptr and needs a test.
std::shared_ptr<NSFontDescriptor> descriptor(::id answer) { return wrapOrNil<NSFontDescriptor>(answer); }

}  // namespace

// The result of an init message belongs to the caller, hence true.
// FontDescriptorWithFontAttributes takes the same dictionary but gets its answer from a class
// method and can return nullptr.
NSFontDescriptor::NSFontDescriptor(const std::shared_ptr<NSDictionary>& attributes)
    : NSObject(objc::send<::id, "initWithFontAttributes:">(Allocate("NSFontDescriptor"), idOf(attributes)), true) {}

Class NSFontDescriptor::ClassRef() {
  static const Class found = objc::lookUpClass("NSFontDescriptor");
  return found;
}

std::shared_ptr<NSDictionary> NSFontDescriptor::FontAttributes() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "fontAttributes">(Id()));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorByAddingAttributes(
    const std::shared_ptr<NSDictionary>& attributes) const {
  // Attributes of this descriptor that are not named in the dictionary carry over to the new one.
  return descriptor(objc::send<::id, "fontDescriptorByAddingAttributes:">(Id(), idOf(attributes)));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithFace(const std::string& face) const {
  return descriptor(objc::send<::id, "fontDescriptorWithFace:">(Id(), objc::string(face)));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithFamily(const std::string& family) const {
  return descriptor(objc::send<::id, "fontDescriptorWithFamily:">(Id(), objc::string(family)));
}

// The matrix must not be missing: idOf turns nullptr into nil and sends it on.
std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithMatrix(
    const std::shared_ptr<NSAffineTransform>& matrix) const {
  // GNUstep raises for a nil matrix.
  return descriptor(objc::send<::id, "fontDescriptorWithMatrix:">(Id(), idOf(matrix)));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithSize(double size) const {
  // The receiver keeps its own size: asking a 12-point descriptor for 18 gives a second one, and
  // PointSize on the first still answers 12.
  return descriptor(objc::send<::id, "fontDescriptorWithSize:">(Id(), size));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithSymbolicTraits(std::uint32_t traits) const {
  // Traits are bits joined by OR: italic (1) and bold (2) make 3. To add bold to an italic
  // descriptor, pass SymbolicTraits() | 2, which turns 1 into 3.
  return descriptor(objc::send<::id, "fontDescriptorWithSymbolicTraits:">(Id(), objc::NativeEnum{traits}));
}

std::vector<std::shared_ptr<NSFontDescriptor>> NSFontDescriptor::MatchingFontDescriptorsWithMandatoryKeys(
    const std::shared_ptr<NSSet>& keys) const {
  // The keys name the attributes that must match; the values to match come from this descriptor.
  return wrappersOf<NSFontDescriptor>(objc::send<::id, "matchingFontDescriptorsWithMandatoryKeys:">(Id(), idOf(keys)));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::MatchingFontDescriptorWithMandatoryKeys(
    const std::shared_ptr<NSSet>& keys) const {
  // The platform picks the single match itself; it is not taken from the list that the plural
  // method returns.
  return descriptor(objc::send<::id, "matchingFontDescriptorWithMandatoryKeys:">(Id(), idOf(keys)));
}

std::shared_ptr<NSAffineTransform> NSFontDescriptor::Matrix() const {
  return wrapOrNil<NSAffineTransform>(objc::send<::id, "matrix">(Id()));
}

std::shared_ptr<NSObject> NSFontDescriptor::ObjectForKey(const std::string& key) const {
  // The class of the value depends on the key, so it is wrapped as a plain NSObject and the caller
  // must know what the key stands for.
  return wrapOrNil<NSObject>(objc::send<::id, "objectForKey:">(Id(), objc::string(key)));
}

double NSFontDescriptor::PointSize() const { return objc::send<double, "pointSize">(Id()); }

std::string NSFontDescriptor::PostscriptName() const { return objc::text(objc::send<::id, "postscriptName">(Id())); }

std::uint32_t NSFontDescriptor::SymbolicTraits() const {
  // Read with the same type that FontDescriptorWithSymbolicTraits sends, so the bits can be passed
  // back unchanged.
  return objc::send<objc::NativeEnum, "symbolicTraits">(Id());
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithFontAttributes(
    const std::shared_ptr<NSDictionary>& attributes) {
  return descriptor(objc::send<::id, "fontDescriptorWithFontAttributes:">(ClassRef(), idOf(attributes)));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithName(const std::string& name, double size) {
  return descriptor(objc::send<::id, "fontDescriptorWithName:size:">(ClassRef(), objc::string(name), size));
}

std::shared_ptr<NSFontDescriptor> NSFontDescriptor::FontDescriptorWithName(
    const std::string& name, const std::shared_ptr<NSAffineTransform>& matrix) {
  return descriptor(
      objc::send<::id, "fontDescriptorWithName:matrix:">(ClassRef(), objc::string(name), idOf(matrix)));
}

// The name serves both as the method and, through #name, as the text of the constant to look up,
// so the two cannot drift apart. ATTRIBUTE_NAME(NSFontSizeAttribute) defines a method that returns
// StringConstant("NSFontSizeAttribute").
#define ATTRIBUTE_NAME(name) \
  std::string NSFontDescriptor::name() { return StringConstant(#name); }
// A new entry also needs a matching declaration in the class, and must stand before the #undef.
ATTRIBUTE_NAME(NSFontCascadeListAttribute)
ATTRIBUTE_NAME(NSFontCharacterSetAttribute)
ATTRIBUTE_NAME(NSFontColorAttribute)
ATTRIBUTE_NAME(NSFontFaceAttribute)
ATTRIBUTE_NAME(NSFontFamilyAttribute)
ATTRIBUTE_NAME(NSFontFeatureSettingsAttribute)
ATTRIBUTE_NAME(NSFontFixedAdvanceAttribute)
ATTRIBUTE_NAME(NSFontMatrixAttribute)
ATTRIBUTE_NAME(NSFontNameAttribute)
ATTRIBUTE_NAME(NSFontSizeAttribute)
ATTRIBUTE_NAME(NSFontTraitsAttribute)
ATTRIBUTE_NAME(NSFontVariationAttribute)
ATTRIBUTE_NAME(NSFontVisibleNameAttribute)
#undef ATTRIBUTE_NAME

}  // namespace Cocoa
