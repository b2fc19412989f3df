// What the engine's tests share: an application object that records what the engine asks of it,
// settings written through the store, waiting on the event loop, and item keys as digests.
#pragma once

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "common/NotificationCenter.h"
#include "engine/EngineApp.h"
#include "engine/FeedPage.h"
#include "engine/GurkCore.h"
#include "engine/GurkTimer.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/gui/EventLoop.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine_testing {

// Toggles the check timer as the application does.
class FakeApp : public EngineApp {
 public:
  // The notification centre, as start-up makes it.
  FakeApp() { NotificationCenter::Register(); }
  void UpdateLastChecked() override { ++lastChecked; }
  void UpdateStatusIcon(bool newItems) override { icons.push_back(newItems); }
  void SetTimerStatus() override {
    ++timerToggles;
    auto timer = GurkCore::TheTimer();
    if (timer && timer->Mode() != Timer::Modes::Off) GurkCore::PauzeTimer();
    else GurkCore::StartTimer();
  }
  void UpdateRecentMenu() override { ++checksEnded; }
  void ShowTrouble(const std::string& text) override { troubles.push_back(text); }

  int lastChecked = 0;
  int timerToggles = 0;
  // UpdateRecentMenu runs once at the end of every check.
  int checksEnded = 0;
  std::vector<bool> icons;
  // Every line the status menu was to show, "" for its removal.
  std::vector<std::string> troubles;
};

inline void setPref(const std::string& key, const Variant& value) { AppSettings::Prefs().Value(key) = value; }

// Runs the event loop until `done` answers true or `seconds` have passed; answers `done()`.
inline bool runUntil(const std::function<bool()>& done, double seconds = 15) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    DoEvents(20);
  }
  return true;
}

// Runs the event loop for `seconds`.
inline void runFor(double seconds) {
  runUntil([] { return false; }, seconds);
}

// The keys of an item set as the digests their hexadecimal digits spell.
inline std::vector<FeedPage::KeyDigest> keyDigests(const Dictionary& items) {
  std::vector<FeedPage::KeyDigest> keys;
  for (const auto& key : items.Keys()) {
    const std::string digest = DecodeHex(key.StringValue());
    keys.emplace_back();
    std::copy_n(digest.begin(), std::min(digest.size(), keys.back().size()), keys.back().begin());
  }
  return keys;
}

}  // namespace engine_testing
