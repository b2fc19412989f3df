// A framework dictionary whose text keys match only in their exact letter case. Each text key is
// held as the hexadecimal form of its UTF-8 bytes and listed as the text again.
#pragma once

#include "platform/framework/Dictionary.h"

namespace NativeSubclass {

class DictionaryCaseSensitive : public Dictionary {
 public:
  bool HasKey(const Variant& key) const override;
  Variant Value(const Variant& key) const override;
  void Value(const Variant& key, const Variant& value) override;
  Variant Lookup(const Variant& key, const Variant& defaultValue) const override;
  void Remove(const Variant& key) override;
  Variant Key(std::int64_t index) const override;
  std::vector<Variant> Keys() const override;
};

}  // namespace NativeSubclass
