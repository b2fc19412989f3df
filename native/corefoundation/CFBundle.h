// Bundles: folders with an information dictionary, and the pseudo-bundles of the system frameworks
// whose symbols the stand-in answers.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFBundle.h"
#include "platform/cf/CFString.h"

#include <filesystem>

namespace CoreFoundation {

class CFArray;
class CFDictionary;
class CFURL;

class CFBundle : public CFType {
 public:
  CFBundle(CFTypeRef reference, bool hasOwnership);
  // The main bundle, retained.
  CFBundle();

  // The address of the exported variable of that name (not its value); nullptr when there is none.
  void* DataPointerNotRetained(const std::string& name) const;
  void* FunctionPointerForName(const std::string& name) const;
  // The exported string constant of that name with one retain for the caller; a new empty string
  // when there is none.
  CFStringRef StringPointerRetained(const std::string& name) const;
  std::string Identifier() const;
  // The information dictionary (retained); Nil for an empty wrapper.
  std::shared_ptr<CFDictionary> InfoDictionary() const;
  // The value of the information dictionary's key in its immutable wrapper; Nil when absent.
  std::shared_ptr<CFType> InfoDictionaryValue(const std::string& key) const;
  // Loads the bundle's code; a load error raises MacOSError. False for an empty wrapper.
  bool Load() const;

  // The bundle's folder and its parts; Nil for an empty wrapper or a part the bundle lacks.
  std::shared_ptr<CFURL> URL() const;
  std::shared_ptr<CFURL> ExecutableFile() const;
  std::shared_ptr<CFURL> FrameworksDirectory() const;
  std::shared_ptr<CFURL> ResourcesDirectory() const;
  std::shared_ptr<CFURL> SupportFilesDirectory() const;
  // The path of URL; NilObjectException when the bundle has none.
  std::filesystem::path FolderItemValue() const;
  // Not provided: always RuntimeException.
  [[noreturn]] std::shared_ptr<CFURL> Resource(const std::string& name, const std::string& type,
                                               const std::string& subfolder) const;

  static std::uint64_t ClassID();
  // The main bundle's wrapper, made once.
  static std::shared_ptr<CFBundle> Application();
  // The bundle of that identifier; Nil when the process knows none.
  static std::shared_ptr<CFBundle> NewCFBundleFromID(const std::string& identifier);
  // The bundle at the URL (owned); Nil for Nil, an empty URL or a folder that is no bundle.
  static std::shared_ptr<CFBundle> NewCFBundleFromURL(const CFURL* url);
  // The bundles in a folder (an empty array for a folder without any); for an empty name, never
  // the current folder, an array wrapper holding no reference.
  static std::shared_ptr<CFArray> NewCFBundlesFromFolder(const std::filesystem::path& folder);

 private:
  CFBundleRef bundle() const { return static_cast<CFBundleRef>(const_cast<void*>(Handle())); }
  static std::shared_ptr<CFBundle> NewCFBundle(CFTypeRef reference, bool hasOwnership);
  static std::shared_ptr<CFURL> MakeCFURL(CFTypeRef reference, bool hasOwnership);
};

// The address of the data symbol that the system bundle of the identifier exports under the name;
// nullptr when it exports none, NilObjectException when there is no such bundle.
const void* SystemSymbol(const std::string& bundleIdentifier, const std::string& name);
// The system's Core Foundation bundle; Nil when it is not loaded.
std::shared_ptr<CFBundle> Bundle();
// The string constant Core Foundation exports under the name, with one retain for the caller (an
// empty string when there is none); NilObjectException without the bundle.
CFStringRef CFConstant(const std::string& name);
// The allocator that frees nothing; nullptr when it is not exported.
const void* kCFAllocatorNull();

}  // namespace CoreFoundation
