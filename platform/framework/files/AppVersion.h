// The running application's version as the bundle's Info plist gives it.
// Stage codes: 0 development ("d"), 1 alpha ("a"), 2 beta ("b"), 3 final (no letter).
#pragma once

#include <filesystem>
#include <string>

struct AppVersion {
  static constexpr int kDevelopment = 0;
  static constexpr int kAlpha = 1;
  static constexpr int kBeta = 2;
  static constexpr int kFinal = 3;

  int MajorVersion = 0;
  int MinorVersion = 0;
  int BugVersion = 0;
  int StageCode = kFinal;
  int NonReleaseVersion = 0;
  // The version text as written, such as "1.2.3b4".
  std::string VersionString;

  // From a text of the form major[.minor[.bug]][d|a|b nonrelease]; fields that are missing or do
  // not read stay 0 (and the stage final).
  static AppVersion Parse(const std::string& text);
  // From CFBundleShortVersionString of the bundle's Resources/Info-gnustep.plist (or Info.plist),
  // else its CFBundleVersion; all zero when neither is there.
  static AppVersion FromBundle(const std::filesystem::path& bundle);
  // FromBundle(System::BundleFolder()).
  static AppVersion Current();
};
