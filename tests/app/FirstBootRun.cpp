/*
 * Runs the program as a child process and checks it by the lines it prints, its exit status and
 * the settings it leaves. The start writes the preferences first and launches second, so the new
 * process finds them in place. The later checks read from the child that the start keeps in
 * program_, so they need a start before them.
 */
#include "tests/app/FirstBootRun.h"

#include "platform/cf/CFDictionary.h"
#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFString.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/app/AppDomain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace app_testing {

std::vector<std::string> storedFeeds() {
  objc::AutoreleasePool pool;
  CFStringRef domain = CFStringCreateWithCString(nullptr, "com.kestly.gullrake", kCFStringEncodingUTF8);
  CFStringRef key = CFStringCreateWithCString(nullptr, "RSSFeeds", kCFStringEncodingUTF8);
  // The list is written by another process, so a value cached in this one could be stale without
  // this.
  CFPreferencesAppSynchronize(domain);
  CFPropertyListRef feeds = CFPreferencesCopyAppValue(key, domain);
  std::vector<std::string> addresses;
  if (feeds != nullptr && CFGetTypeID(feeds) == CFDictionaryGetTypeID()) {
    const auto list = static_cast<CFDictionaryRef>(feeds);
    // The addresses are the dictionary's keys. They are borrowed from feeds, which must stay
    // unreleased until their text is copied.
    std::vector<const void*> keys(static_cast<std::size_t>(CFDictionaryGetCount(list)));
    CFDictionaryGetKeysAndValues(list, keys.data(), nullptr);
    for (const void* address : keys) {
      char text[4096] = {};
      // The buffer counts the terminator: 4095 bytes of UTF-8 fit, and a longer address gives the
      // placeholder.
      const bool readable = CFGetTypeID(address) == CFStringGetTypeID() &&
                            CFStringGetCString(static_cast<CFStringRef>(address), text, sizeof text, kCFStringEncodingUTF8);
      addresses.emplace_back(readable ? text : "<not a string>");
    }
  } else {
    addresses.emplace_back(feeds == nullptr ? "<no list>" : "<not a dictionary>");
  }
  if (feeds != nullptr) CFRelease(feeds);
  for (CFStringRef text : {key, domain}) CFRelease(text);
  // A dictionary promises no key order, so sorting makes the result comparable.
  std::sort(addresses.begin(), addresses.end());
  return addresses;
}

bool FirstBootRun::start() {
  setAppPreference("ConnectivityTestURL", server_.url("/online"));
  setAppPreference("FirstBoot", true);
  setAppPreference("TUCheckForUpdatesAtStartUp", false);
  setAppPreference("RSSFeeds", Variant(std::make_shared<Dictionary>()));
  program_ = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{GULLRAKE_BUNDLE_DIR "/Gullrake"});
  return program_->readLine(60) == "Gullrake started";
}

void FirstBootRun::startAgain() {
  testing_support::ChildProcess again({GULLRAKE_BUNDLE_DIR "/Gullrake"});
  EXPECT_EQ(again.readLine(60), "Gullrake is running already: it brings its preferences window forward");
  EXPECT_EQ(again.waitForExit(30), std::optional<int>(0));
}

void FirstBootRun::expectQuitStoring(const std::string& how, const std::string& stored) {
  EXPECT_EQ(program_->readLine(30), "Gullrake quit") << how << " did not quit the program";
  EXPECT_EQ(program_->waitForExit(20), std::optional<int>(0));
  // Read only after the exit, and compared whole: an empty list gives no entries and fails, as
  // does a second address.
  EXPECT_EQ(storedFeeds(), std::vector<std::string>{stored}) << "the address was not stored as typed";
}

}  // namespace app_testing
