// A native editable set of Unicode characters. Its factories hide the parent's and make
// editable sets.
#pragma once

#include "native/foundation/NSCharacterSet.h"
#include "native/foundation/NSString.h"

namespace Cocoa {

class NSMutableCharacterSet : public NSCharacterSet {
 public:
  using NSCharacterSet::NSCharacterSet;
  // An empty set ("init").
  NSMutableCharacterSet();

  static std::shared_ptr<NSMutableCharacterSet> AlphanumericCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> CapitalizedLetterCharacterSet();
  // Never nullptr: a null answer leaves a wrapper of nil.
  static std::shared_ptr<NSMutableCharacterSet> ControlCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> DecimalDigitCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> DecomposableCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> IllegalCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> LetterCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> LowercaseLetterCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> NewlineCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> NonBaseCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> PunctuationCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> SymbolCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> UppercaseLetterCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> WhitespaceAndNewlineCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> WhitespaceCharacterSet();
  static std::shared_ptr<NSMutableCharacterSet> CharacterSetWithBitmapRepresentation(const std::shared_ptr<NSData>& bitmap);
  static std::shared_ptr<NSMutableCharacterSet> CharacterSetWithCharactersInString(const std::string& characters);
  // nullptr, nothing sent, for an empty path.
  static std::shared_ptr<NSMutableCharacterSet> CharacterSetWithContentsOfFile(const std::filesystem::path& file);
  static std::shared_ptr<NSMutableCharacterSet> CharacterSetWithRange(NSRange range);

  void AddCharacters(NSRange range);
  void AddCharacters(const std::string& characters);
  // The caller's native string, sent as it is.
  void AddCharactersInString(::id characters);
  // Absent sets raise NilObjectException, nothing sent.
  void FormIntersectionWithCharacterSet(const std::shared_ptr<NSCharacterSet>& other);
  void FormUnionWithCharacterSet(const std::shared_ptr<NSCharacterSet>& other);
  // Absent sets are sent as nil.
  void Intersect(const std::shared_ptr<NSCharacterSet>& other);
  void Union(const std::shared_ptr<NSCharacterSet>& other);
  void Invert();
  void RemoveCharacters(NSRange range);
  void RemoveCharacters(const std::string& characters);
  // Nothing is sent for an absent string.
  void RemoveCharactersInString(const std::shared_ptr<NSString>& characters);

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
