// A native font descriptor: a font described by a dictionary of attributes, and the installed
// fonts that match it.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSAffineTransform;
class NSDictionary;
class NSSet;

class NSFontDescriptor : public NSObject {
 public:
  using NSObject::NSObject;
  // Owned by the wrapper; nullptr attributes are sent as nil.
  explicit NSFontDescriptor(const std::shared_ptr<NSDictionary>& attributes);

  std::shared_ptr<NSDictionary> FontAttributes() const;
  std::shared_ptr<NSFontDescriptor> FontDescriptorByAddingAttributes(const std::shared_ptr<NSDictionary>& attributes) const;
  std::shared_ptr<NSFontDescriptor> FontDescriptorWithFace(const std::string& face) const;
  std::shared_ptr<NSFontDescriptor> FontDescriptorWithFamily(const std::string& family) const;
  std::shared_ptr<NSFontDescriptor> FontDescriptorWithMatrix(const std::shared_ptr<NSAffineTransform>& matrix) const;
  std::shared_ptr<NSFontDescriptor> FontDescriptorWithSize(double size) const;
  std::shared_ptr<NSFontDescriptor> FontDescriptorWithSymbolicTraits(std::uint32_t traits) const;
  // Never nullptr: empty when nothing matches.
  std::vector<std::shared_ptr<NSFontDescriptor>> MatchingFontDescriptorsWithMandatoryKeys(
      const std::shared_ptr<NSSet>& keys) const;
  std::shared_ptr<NSFontDescriptor> MatchingFontDescriptorWithMandatoryKeys(const std::shared_ptr<NSSet>& keys) const;
  std::shared_ptr<NSAffineTransform> Matrix() const;
  // A plain wrapper of the value, whatever its class.
  std::shared_ptr<NSObject> ObjectForKey(const std::string& key) const;
  double PointSize() const;
  std::string PostscriptName() const;
  std::uint32_t SymbolicTraits() const;

  static std::shared_ptr<NSFontDescriptor> FontDescriptorWithFontAttributes(const std::shared_ptr<NSDictionary>& attributes);
  static std::shared_ptr<NSFontDescriptor> FontDescriptorWithName(const std::string& name, double size);
  static std::shared_ptr<NSFontDescriptor> FontDescriptorWithName(const std::string& name,
                                                                  const std::shared_ptr<NSAffineTransform>& matrix);

  // The texts of the platform's font attribute keys; "" for one nothing exports.
  static std::string NSFontCascadeListAttribute();
  static std::string NSFontCharacterSetAttribute();
  static std::string NSFontColorAttribute();
  static std::string NSFontFaceAttribute();
  static std::string NSFontFamilyAttribute();
  static std::string NSFontFeatureSettingsAttribute();
  static std::string NSFontFixedAdvanceAttribute();
  static std::string NSFontMatrixAttribute();
  static std::string NSFontNameAttribute();
  static std::string NSFontSizeAttribute();
  static std::string NSFontTraitsAttribute();
  static std::string NSFontVariationAttribute();
  static std::string NSFontVisibleNameAttribute();

 protected:
  static Class ClassRef();
};

}  // namespace Cocoa
