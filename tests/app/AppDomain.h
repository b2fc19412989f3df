// Settings of the real program for the tests that start it: written into its preferences domain
// (the bundle identifier's) in this test's sandbox, where the started program reads them.
#pragma once

#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFString.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>

namespace app_testing {

inline void setAppPreference(const std::string& key, const Variant& value) {
  objc::AutoreleasePool pool;
  CFStringRef domain = CFStringCreateWithCString(nullptr, "com.kestly.gullrake", kCFStringEncodingUTF8);
  CFStringRef name = CFStringCreateWithCString(nullptr, key.c_str(), kCFStringEncodingUTF8);
  auto converted = CoreFoundation::CFTypeFromVariant(value);
  CFPreferencesSetAppValue(name, converted ? converted->Reference() : nullptr, domain);
  EXPECT_TRUE(CFPreferencesAppSynchronize(domain));
  CFRelease(name);
  CFRelease(domain);
}

// A run that tests its connection at `onlineURL` and opens neither a window nor an update check as
// it starts.
inline void setQuietStart(const std::string& onlineURL) {
  setAppPreference("ConnectivityTestURL", onlineURL);
  setAppPreference("FirstBoot", false);
  setAppPreference("TUCheckForUpdatesAtStartUp", false);
}

}  // namespace app_testing
