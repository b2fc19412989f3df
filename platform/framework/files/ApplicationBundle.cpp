/*
 * Finds the application's executable, bundle and resources. Every folder lookup goes through
 * BundleFolder and is worked out anew, so a call to SetBundleFolder takes effect on the next one,
 * BundleInfoText included.
 */
#include "platform/framework/files/ApplicationBundle.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"

namespace {

// A static inside a function is made on first use, so it is ready even for callers that run during
// static initialization.
std::filesystem::path& bundleOverride() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

namespace System {

std::filesystem::path ExecutableFile() {
  std::error_code error;
  // With the error code given, a failed read yields an empty path instead of an exception.
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path BundleFolder() {
  if (!bundleOverride().empty()) return bundleOverride();
  objc::AutoreleasePool pool;
  id bundle = objc::send<id, "mainBundle">(objc::cls<"NSBundle">());
  return objc::text(objc::send<id, "bundlePath">(bundle));
}

void SetBundleFolder(const std::filesystem::path& folder) { bundleOverride() = folder; }

std::filesystem::path ResourcesFolder() { return BundleFolder() / "Resources"; }

std::string BundleInfoText(const std::string& key) {
  objc::AutoreleasePool pool;
  id info = objc::send<id, "dictionaryWithContentsOfFile:">(
      objc::cls<"NSDictionary">(), objc::string((ResourcesFolder() / "Info-gnustep.plist").string()));
  id value = objc::send<id, "objectForKey:">(info, objc::string(key));
  if (!objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSString">())) return "";
  return objc::text(value);
}

}  // namespace System
