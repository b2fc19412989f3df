// Mutable dictionaries of Core Foundation objects: keys and values are retained when stored and
// compared by the platform's equality.
#pragma once

#include "native/corefoundation/CFDictionary.h"

namespace CoreFoundation {

class CFMutableDictionary : public CFDictionary {
 public:
  using CFDictionary::CFDictionary;
  // A new empty dictionary.
  CFMutableDictionary();
  // A mutable copy of the source's entries; an empty wrapper for Nil or an empty source.
  explicit CFMutableDictionary(const CFDictionary* source);
  // The source's converted keys and values in its order (CFTypeFromVariant); empty for Nil.
  explicit CFMutableDictionary(const std::shared_ptr<Dictionary>& source);

  using CFDictionary::Value;
  // Stores the pair; an empty dictionary, or a key or value that is Nil or holds no reference (a
  // CFNull made from Nil), changes nothing, so Nil entries of a converted dictionary are left out.
  void Value(const CFType* key, const CFType* value);
  void Remove(const CFType* key);
  void Clear();

  static std::shared_ptr<CFMutableDictionary> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFMutableDictionary> CreateFromPListString(const std::string& bytes);

 private:
  CFMutableDictionaryRef mutableDictionary() const {
    return static_cast<CFMutableDictionaryRef>(const_cast<void*>(Handle()));
  }
};

}  // namespace CoreFoundation
