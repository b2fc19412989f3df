// Bundles: folders with an information dictionary, and the pseudo-bundles of the system frameworks
// whose symbols the stand-in answers.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFBundle.h"

#include <filesystem>

namespace CoreFoundation {

class CFArray;
class CFDictionary;

class CFBundle : public CFType {
 public:
  CFBundle(CFTypeRef reference, bool hasOwnership);

  // The address of the exported variable of that name (not its value); nullptr when there is none.
  void* DataPointerNotRetained(const std::string& name) const;
  void* FunctionPointerNotRetained(const std::string& name) const;
  std::string Identifier() const;
  // The information dictionary (retained); Nil for an empty wrapper.
  std::shared_ptr<CFDictionary> InfoDictionary() const;

  static std::uint64_t ClassID();
  // The bundle of that identifier; an empty wrapper when there is none.
  static std::shared_ptr<CFBundle> WithIdentifier(const std::string& identifier);
  static std::shared_ptr<CFBundle> MainBundle();
  // The bundles in a folder; never Nil (an empty array for a folder without any).
  static std::shared_ptr<CFArray> NewCFBundlesFromFolder(const std::filesystem::path& folder);

 private:
  CFBundleRef bundle() const { return static_cast<CFBundleRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreFoundation
