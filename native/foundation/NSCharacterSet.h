// A native immutable set of Unicode characters.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/foundation/NSData.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Cocoa {

class NSMutableCharacterSet;

class NSCharacterSet : public NSObject {
 public:
  using NSObject::NSObject;

  // The platform's standard sets; each call makes a new wrapper, nullptr for a null answer.
  static std::shared_ptr<NSCharacterSet> AlphanumericCharacterSet();
  static std::shared_ptr<NSCharacterSet> CapitalizedLetterCharacterSet();
  static std::shared_ptr<NSCharacterSet> ControlCharacterSet();
  static std::shared_ptr<NSCharacterSet> DecimalDigitCharacterSet();
  static std::shared_ptr<NSCharacterSet> DecomposableCharacterSet();
  static std::shared_ptr<NSCharacterSet> IllegalCharacterSet();
  static std::shared_ptr<NSCharacterSet> LetterCharacterSet();
  static std::shared_ptr<NSCharacterSet> LowercaseLetterCharacterSet();
  static std::shared_ptr<NSCharacterSet> NewlineCharacterSet();
  static std::shared_ptr<NSCharacterSet> NonBaseCharacterSet();
  static std::shared_ptr<NSCharacterSet> PunctuationCharacterSet();
  static std::shared_ptr<NSCharacterSet> SymbolCharacterSet();
  static std::shared_ptr<NSCharacterSet> UppercaseLetterCharacterSet();
  static std::shared_ptr<NSCharacterSet> WhitespaceAndNewlineCharacterSet();
  static std::shared_ptr<NSCharacterSet> WhitespaceCharacterSet();
  // An absent bitmap is sent as nil.
  static std::shared_ptr<NSCharacterSet> CharacterSetWithBitmapRepresentation(const std::shared_ptr<NSData>& bitmap);
  static std::shared_ptr<NSCharacterSet> CharacterSetWithRange(NSRange range);
  // nullptr, nothing sent, for an empty path.
  static std::shared_ptr<NSCharacterSet> CreateFromFile(const std::filesystem::path& file);
  // Always a wrapper, of nil when the platform answers nil.
  static std::shared_ptr<NSCharacterSet> CreateFromString(const std::string& characters);

  // The members of the Basic Multilingual Plane in ascending order; a set without a bitmap
  // raises NilObjectException. Only the bytes the bitmap holds are read.
  std::string AllowedCharacters() const;
  std::shared_ptr<NSData> BitmapRepresentation() const;
  // Tests the text's first UTF-16 unit only; false for the empty text.
  bool CharacterIsMember(const std::string& character) const;
  bool HasMemberInPlane(std::uint8_t plane) const;
  std::shared_ptr<NSCharacterSet> InvertedSet() const;
  // An absent set is sent as nil.
  bool IsSupersetOfSet(const std::shared_ptr<NSCharacterSet>& other) const;
  bool LongCharacterIsMember(std::uint32_t codePoint) const;
  // An editable copy owned by the new wrapper.
  std::shared_ptr<NSMutableCharacterSet> MakeMutableCopy() const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
