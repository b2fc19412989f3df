// A native editable string. Edits change the native object, so every wrapper of it sees them.
#pragma once

#include "native/foundation/NSString.h"

namespace Cocoa {

class NSMutableString : public NSString {
 public:
  // Only the root's adoption is inherited: the parent's other constructors make immutable objects.
  NSMutableString(::id reference, bool hasOwnership) : NSString(reference, hasOwnership) {}
  // An empty string ("init").
  NSMutableString();
  // "initWithString:"; an absent argument is sent as nil.
  explicit NSMutableString(const std::shared_ptr<NSString>& other);
  // "initWithCharacters:length:" with the text's UTF-16 units, all of them.
  explicit NSMutableString(const std::string& text);
  // The text's bytes as they are, read in `encoding`; a wrapper of nil when they do not read.
  NSMutableString(const std::string& bytes, NSStringEncoding encoding);
  // "initWithCapacity:".
  explicit NSMutableString(std::uint32_t capacity);

  static std::shared_ptr<NSMutableString> Create();
  static std::shared_ptr<NSMutableString> CreateWithCapacity(std::uint32_t capacity);
  // An absent argument is sent as nil.
  static std::shared_ptr<NSMutableString> CreateWithString(const std::shared_ptr<NSString>& other);
  // "stringWithCharacters:length:" with the text's UTF-16 units.
  static std::shared_ptr<NSMutableString> CreateWithString(const std::string& text);

  // Nothing is sent for an absent string.
  void Append(const std::shared_ptr<NSString>& other);
  void Append(const std::string& text);
  void Insert(const std::string& text, std::uint32_t index);
  void Delete(NSRange range);
  void Replace(NSRange range, const std::string& text);
  // Appends to this string and answers this very wrapper.
  std::shared_ptr<NSMutableString> Operator_Add(const std::shared_ptr<NSString>& right);

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
