// A native bundle: a folder of known structure through which the platform finds code,
// information and resources. Path, URL and folder-item forms of every location and lookup; a
// bundle that cannot be made leaves a wrapper of nil, whose members answer "", nullptr, false or
// empty arrays.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;

namespace CoreFoundation {
class CFError;
}

namespace Cocoa {

class NSAttributedString;
class NSDictionary;
class NSNumber;
class NSURL;

class NSBundle : public NSObject {
 public:
  using NSObject::NSObject;

  // The platform's executable-architecture codes.
  enum class NSBundleExecutableArchitecture : std::int64_t {
    I386 = 0x00000007,
    PPC = 0x00000012,
    X86_64 = 0x01000007,
    PPC64 = 0x01000012,
  };

  // A nullptr item raises NilObjectException "NSBundle.Constructor: Folderitem is Nil".
  explicit NSBundle(const std::shared_ptr<FolderItem>& item);
  // A nullptr URL passes nil.
  explicit NSBundle(const std::shared_ptr<NSURL>& url);
  explicit NSBundle(const std::string& path);

  static std::shared_ptr<NSBundle> MainBundle();
  static std::vector<std::shared_ptr<NSBundle>> AllBundles();
  static std::vector<std::shared_ptr<NSBundle>> AllFrameworks();
  static std::shared_ptr<NSBundle> LoadFromClass(const std::string& className);
  static std::shared_ptr<NSBundle> LoadFromFile(const std::shared_ptr<FolderItem>& item);
  static std::shared_ptr<NSBundle> LoadFromIdentifier(const std::string& identifier);
  static std::shared_ptr<NSBundle> LoadFromPath(const std::string& path);
  static std::shared_ptr<NSBundle> LoadFromURL(const std::shared_ptr<NSURL>& url);

  // Wherever the bundle lies, its code is the platform's to load.
  bool Load();
  bool Unload();
  bool IsLoaded() const;
  // `error` changes only when the platform reports one.
  bool LoadAndReturnError(std::shared_ptr<CoreFoundation::CFError>& error);
  bool PreflightAndReturnError(std::shared_ptr<CoreFoundation::CFError>& error);
  Class LoadClass(const std::string& className) const;
  Class PrincipalClass() const;
  std::string NSLoadedClasses() const;
  std::string BundleIdentifier() const;

  std::shared_ptr<NSDictionary> InfoDictionary() const;
  std::shared_ptr<NSDictionary> LocalizedInfoDictionary() const;
  // A new wrapper of the entry (retaining it) in its most specific class; nullptr without one.
  std::shared_ptr<NSObject> ObjectForInfoDictionaryKey(const std::string& key) const;
  std::string DevelopmentLocalization() const;
  std::vector<std::string> Localizations() const;
  std::vector<std::string> PreferredLocalizations() const;
  // An empty list passes nil.
  static std::vector<std::string> PreferredLocalizations(const std::vector<std::string>& localizations);
  static std::vector<std::string> PreferredLocalizations(const std::vector<std::string>& localizations,
                                                         const std::vector<std::string>& preferences);
  // An empty value or table passes nil; the key is always passed.
  std::string LocalizedString(const std::string& key, const std::string& value, const std::string& table) const;
  std::shared_ptr<NSAttributedString> ContextHelp(const std::string& key) const;
  std::vector<std::shared_ptr<NSNumber>> ExecutableArchitectures() const;

  std::string BundlePath() const;
  std::string ExecutablePath() const;
  std::string ResourcePath() const;
  std::string BuiltInPlugInsPath() const;
  std::string PrivateFrameworksPath() const;
  std::string SharedFrameworksPath() const;
  std::string SharedSupportPath() const;
  std::shared_ptr<NSURL> BundleURL() const;
  std::shared_ptr<NSURL> ExecutableURL() const;
  std::shared_ptr<NSURL> ResourceURL() const;
  std::shared_ptr<NSURL> BuiltInPlugInsURL() const;
  std::shared_ptr<NSURL> PrivateFrameworksURL() const;
  std::shared_ptr<NSURL> SharedFrameworksURL() const;
  std::shared_ptr<NSURL> SharedSupportURL() const;
  std::shared_ptr<NSURL> AppStoreReceiptURL() const;
  std::shared_ptr<FolderItem> BundleDirectory() const;
  std::shared_ptr<FolderItem> ExecutableFile() const;
  std::shared_ptr<FolderItem> ResourcesDirectory() const;
  std::shared_ptr<FolderItem> BuiltInPlugInsDirectory() const;
  std::shared_ptr<FolderItem> PrivateFrameworksDirectory() const;
  std::shared_ptr<FolderItem> SharedFrameworksDirectory() const;
  std::shared_ptr<FolderItem> SharedSupportDirectory() const;
  std::shared_ptr<FolderItem> AppStoreReceiptDirectory() const;

  std::string PathForAuxiliaryExecutable(const std::string& name) const;
  std::string PathForImageResource(const std::string& name) const;
  std::string PathForSoundResource(const std::string& name) const;
  std::string PathForResource(const std::string& name, const std::string& type) const;
  std::string PathForResource(const std::string& name, const std::string& type, const std::string& subdirectory) const;
  std::string PathForResource(const std::string& name, const std::string& type, const std::string& subdirectory,
                              const std::string& localization) const;
  static std::string PathForResourceInBundle(const std::string& name, const std::string& type, const std::string& bundlePath);
  std::vector<std::string> PathsForResources(const std::string& type, const std::string& subdirectory) const;
  std::vector<std::string> PathsForResources(const std::string& type, const std::string& subdirectory,
                                             const std::string& localization) const;
  static std::vector<std::string> PathsForResourcesInBundle(const std::string& type, const std::string& bundlePath);
  std::shared_ptr<NSURL> URLForAuxiliaryExecutable(const std::string& name) const;
  std::shared_ptr<NSURL> URLForImageResource(const std::string& name) const;
  std::shared_ptr<NSURL> URLForResource(const std::string& name, const std::string& extension) const;
  std::shared_ptr<NSURL> URLForResource(const std::string& name, const std::string& extension,
                                        const std::string& subdirectory) const;
  // A nullptr bundle URL passes nil.
  static std::shared_ptr<NSURL> URLForResource(const std::string& name, const std::string& extension,
                                               const std::string& subdirectory, const std::shared_ptr<NSURL>& bundleURL);
  std::vector<std::shared_ptr<NSURL>> URLsForResources(const std::string& extension, const std::string& subdirectory) const;
  std::vector<std::shared_ptr<NSURL>> URLsForResources(const std::string& extension, const std::string& subdirectory,
                                                       const std::string& localization) const;
  static std::vector<std::shared_ptr<NSURL>> URLsForResources(const std::string& extension, const std::string& subdirectory,
                                                              const std::shared_ptr<NSURL>& bundleURL);
  std::shared_ptr<FolderItem> FileForAuxiliaryExecutable(const std::string& name) const;
  std::shared_ptr<FolderItem> FileForImageResource(const std::string& name) const;
  std::shared_ptr<FolderItem> FileForResource(const std::string& name, const std::string& type) const;
  std::shared_ptr<FolderItem> FileForResource(const std::string& name, const std::string& type,
                                              const std::string& subdirectory) const;
  std::vector<std::shared_ptr<FolderItem>> FilesForResources(const std::string& type, const std::string& subdirectory) const;
  std::vector<std::shared_ptr<FolderItem>> FilesForResources(const std::string& type, const std::string& subdirectory,
                                                             const std::string& localization) const;

 private:
  static Class ClassRef();
  // The item a URL names; nullptr for a URL of nil.
  static std::shared_ptr<FolderItem> getDirectory(const std::shared_ptr<NSURL>& url);
  // The item a native URL names; nullptr for nil and for a text no item can be made of.
  static std::shared_ptr<FolderItem> bundleDirectory(::id url);
  std::shared_ptr<FolderItem> _BundleDirectory() const;
  std::shared_ptr<FolderItem> _ResourcesDirectory() const;
  static std::vector<std::shared_ptr<NSURL>> urlsOf(::id answer);
  static std::vector<std::shared_ptr<FolderItem>> filesOf(const std::vector<std::shared_ptr<NSURL>>& urls);
};

}  // namespace Cocoa
