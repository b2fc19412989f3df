// Where the running application lies: its executable and its bundle folder.
#pragma once

#include <filesystem>
#include <string>

namespace System {

// The running executable (from /proc/self/exe).
std::filesystem::path ExecutableFile();
// The application bundle: the main bundle's folder, or the folder set with SetBundleFolder.
std::filesystem::path BundleFolder();
// Points BundleFolder elsewhere (tests use a fixture bundle); an empty path restores the default.
void SetBundleFolder(const std::filesystem::path& folder);
// BundleFolder() / "Resources".
std::filesystem::path ResourcesFolder();
// The text of `key` in the bundle's Info plist (Resources/Info-gnustep.plist); "" when the plist or
// the key is missing or the value is no text.
std::string BundleInfoText(const std::string& key);

}  // namespace System
