// A framework dictionary whose text keys compare with letter case, as native dictionaries do.
#pragma once

#include "platform/framework/Dictionary.h"

namespace NativeSubclass {

class DictionaryCaseSensitive : public Dictionary {
 public:
  DictionaryCaseSensitive() : Dictionary(CaseSensitiveText{}) {}
};

}  // namespace NativeSubclass
