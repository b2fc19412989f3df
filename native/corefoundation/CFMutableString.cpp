#include "native/corefoundation/CFMutableString.h"

namespace CoreFoundation {

std::shared_ptr<CFMutableString> CFMutableString::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFMutableString>(CFType::CreateFromPListFile(file, 2));
}

std::shared_ptr<CFMutableString> CFMutableString::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFMutableString>(CFType::CreateFromPListString(bytes, 2));
}

}  // namespace CoreFoundation
