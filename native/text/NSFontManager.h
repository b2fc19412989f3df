// The process's shared font manager: installed fonts, families and collections, font conversions
// and the font lookup of hosted controls.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSArray;
class NSFont;
class NSFontDescriptor;

class NSFontManager : public NSObject {
 public:
  // The platform's font trait bits, their numbers unchanged.
  enum NSFontTraitMask : unsigned int { ItalicFontMask = 1, BoldFontMask = 2 };

  using NSObject::NSObject;
  // Wraps the shared font manager, retained; NilObjectException when the platform has none.
  NSFontManager();

  // One wrapper for the whole run, the same object on every call.
  static std::shared_ptr<NSFontManager> SharedManager();

  bool AddCollection(const std::string& collectionName, std::int64_t options) const;
  bool RemoveCollection(const std::string& collectionName) const;
  std::vector<std::string> CollectionNames() const;
  // NilObjectException for an empty list or a nullptr element, before anything is sent.
  void AddFontDescriptors(const std::vector<std::shared_ptr<NSFontDescriptor>>& descriptors,
                          const std::string& collectionName) const;
  void RemoveFontDescriptor(const std::shared_ptr<NSFontDescriptor>& descriptor,
                            const std::string& collectionName) const;
  // Empty for a collection the platform does not know.
  std::vector<std::shared_ptr<NSFontDescriptor>> FontDescriptorsInCollection(const std::string& collectionName) const;
  std::vector<std::string> AvailableFontFamilies() const;
  std::vector<std::string> AvailableFonts() const;
  std::vector<std::string> AvailableFonts(const std::shared_ptr<NSFontDescriptor>& descriptor) const;
  std::vector<std::string> AvailableFonts(std::uint32_t traits) const;
  // The PostScript name of each member of the family; empty for an unknown family.
  std::vector<std::string> AvailableMembersOfFontFamily(const std::string& family) const;
  std::shared_ptr<NSFont> ConvertFontToFace(const std::shared_ptr<NSFont>& font, const std::string& face) const;
  std::shared_ptr<NSFont> ConvertFontToFamily(const std::shared_ptr<NSFont>& font, const std::string& family) const;
  // nullptr and nothing sent for nullptr; otherwise always a wrapper, of nil when the platform
  // has no such font.
  std::shared_ptr<NSFont> ConvertFontToHaveTrait(const std::shared_ptr<NSFont>& font, std::int64_t trait) const;
  std::shared_ptr<NSFont> ConvertFontToNotHaveTrait(const std::shared_ptr<NSFont>& font, std::uint32_t trait) const;
  std::shared_ptr<NSFont> ConvertFontToSize(const std::shared_ptr<NSFont>& font, double size) const;
  std::shared_ptr<NSFont> ConvertWeight(const std::shared_ptr<NSFont>& font, bool upFlag) const;
  bool FontHasTraits(const std::string& fontName, std::uint32_t traits) const;
  // "System" and "SmallSystem" (letter case ignored) are the system font at `size` and at the
  // small size; any other family is looked up with weight 5. A wrapper of nil when the platform has
  // no such font.
  std::shared_ptr<NSFont> GetFont(const std::string& family, double size, bool bold, bool italic) const;
  std::shared_ptr<NSFont> GetFontFromFamily(const std::string& family, std::int64_t traits, double size) const;
  std::uint32_t TraitsOfFont(const std::shared_ptr<NSFont>& font) const;
  std::int64_t WeightOfFont(const std::shared_ptr<NSFont>& font) const;
  // An empty face names the family alone.
  std::string LocalizedName(const std::string& family, const std::string& face) const;
  std::shared_ptr<NSFont> SelectedFont() const;
  void SetSelectedFont(const std::shared_ptr<NSFont>& font, bool isMultiple) const;
  bool IsMultiple() const;
  bool Enabled() const;
  void Enabled(bool value) const;

 protected:
  // The texts of a native array; NilObjectException for nullptr, TypeMismatchException for an
  // element that is no string.
  static std::vector<std::string> GetStringValues(const std::shared_ptr<NSArray>& array);
};

}  // namespace Cocoa
