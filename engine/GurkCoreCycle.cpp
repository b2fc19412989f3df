// The check cycle: the check timer, the connection test, the queue of feed requests and the
// pending download timers.
#include "app/AppSettings.h"
#include "app/LocalizableText.h"
#include "app/QelSmartPreferences.h"
#include "common/Helpers.h"
#include "engine/DownloadTimer.h"
#include "engine/EngineApp.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCoreInternal.h"
#include "engine/GurkSocket.h"
#include "engine/GurkTimer.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/FreeMemory.h"
#include "platform/framework/net/HTTPSocket.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/TimeZoneHold.h"
#include "platform/framework/loop/Timer.h"
#include "platform/objc/CallbackGuard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr LocalizableText kConnectToInternet{"GurkCore.kConnectToInternet",
                                             "The Internet connection appears to be offline."};
constexpr double kDefaultMinutes = 30;
constexpr double kShortestMinutes = 5;
// The longest period a timer holds, in whole minutes.
constexpr double kLongestMinutes = std::numeric_limits<int>::max() / 60000;
constexpr int kConnectionTestSeconds = 30;

struct CycleState {
  std::shared_ptr<GurkTimer> timer;
  std::vector<std::shared_ptr<GurkSocket>> sockets;
  std::list<std::shared_ptr<DownloadTimer>> downloadTimers;
  std::map<std::string, std::shared_ptr<Dictionary>> histories;
  std::shared_ptr<Dictionary> feeds;
  std::optional<TimeZoneHold> zone;
  bool testing = false;
  // The checks that found the connection, counted.
  long checksBegun = 0;
  // StartTimer once the check under way has ended, from the event loop.
  bool restartAfterCheck = false;
  std::shared_ptr<Timer> restart;
  GurkCore::MessagePresenter presenter;
  // The messages to show later, by their keys, the first one up while `messageUp`; the timer shows
  // the first one on the next pass of the event loop.
  std::deque<std::pair<std::string, std::string>> laterMessages;
  bool messageUp = false;
  std::shared_ptr<Timer> messageTimer;
};

CycleState& state() {
  static CycleState cycle;
  return cycle;
}

// The body of the connection test page; "" when nothing came.
std::string connectionTest() {
  std::string page = AppSettings::InfoValue("ConnectivityTestURL");
  struct Waiting {
    Waiting() { state().testing = true; }
    ~Waiting() { state().testing = false; }
  } waiting;
  HTTPSocket socket;
  socket.Yield = true;
  return socket.Get(page, kConnectionTestSeconds);
}

// The check interval in milliseconds from the "CheckInterval" value: its leading number of
// minutes, 30 when it has none, kept between 5 minutes and what a timer holds.
int checkPeriod(const Variant& interval) {
  std::string text = Trim(interval.StringValue());
  char* end = nullptr;
  double minutes = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(minutes)) minutes = kDefaultMinutes;
  minutes = std::clamp(minutes, kShortestMinutes, kLongestMinutes);
  return static_cast<int>(minutes * 60 * 1000);
}

void showLaterMessage();

// The first message waiting is shown on the next pass of the event loop.
void armMessageTimer() {
  CycleState& cycle = state();
  if (cycle.messageUp || cycle.laterMessages.empty()) return;
  if (!cycle.messageTimer) {
    cycle.messageTimer = std::make_shared<Timer>();
    cycle.messageTimer->Period(0);
    cycle.messageTimer->Action = [] { objc::guard(showLaterMessage); };
  }
  cycle.messageTimer->Mode(Timer::Modes::Single);
}

void showLaterMessage() {
  CycleState& cycle = state();
  if (cycle.messageUp || cycle.laterMessages.empty()) return;
  cycle.messageUp = true;
  struct Closed {
    ~Closed() {
      CycleState& cycle = state();
      cycle.messageUp = false;
      if (!cycle.laterMessages.empty()) cycle.laterMessages.pop_front();
      armMessageTimer();
    }
  } closed;
  GurkCore::ShowMessage(cycle.laterMessages.front().second);
}

}  // namespace

namespace GurkCore {

void StartTimer() {
  auto timer = std::make_shared<GurkTimer>();
  state().timer = timer;
  timer->Period(checkPeriod(AppSettings::Prefs().Value("CheckInterval", 30)));
  timer->Mode(Timer::Modes::Multiple);
  CheckNow();
}

void StartTimerAfterCheck() {
  if (state().sockets.empty()) return StartTimer();
  state().restartAfterCheck = true;
}

void PauzeTimer() {
  if (state().timer) state().timer->Mode(Timer::Modes::Off);
}

void CheckNow() {
  if (state().testing) {
    Helpers::Log("GurkCore.CheckNow :: A connection test is under way; this check is skipped", Helpers::kDebug);
    return;
  }
  std::string page = connectionTest();
  // A quit during the test abandoned it: the program checks nothing more and tells nothing.
  if (const Application* quitting = Application::Current(); quitting && quitting->Quitting()) return;
  EngineApp& app = EngineApp::Current();
  app.UpdateStatusIcon(true);
  if (page.empty()) {
    Helpers::Log("GurkCore.CheckNow :: The connection test page did not answer", Helpers::kNotice);
    const long begun = state().checksBegun;
    ShowMessage(kConnectToInternet());
    // A check the timer ran under the message found the connection back: its picture and the
    // timer stay as they are.
    if (state().checksBegun != begun) return;
    app.UpdateStatusIcon(false);
    app.SetTimerStatus();
    return;
  }
  ++state().checksBegun;
  CheckBegins();
  state().feeds = RSSFeeds();
  if (auto feeds = state().feeds) {
    for (const auto& key : feeds->Keys()) {
      std::string address = key.StringValue();
      if (!SameText(Left(address, 4), "http")) continue;
      auto socket = std::make_shared<GurkSocket>();
      socket->Send("GET", address);
      state().sockets.push_back(socket);
    }
  }
  // Until the last request has ended, every date of the check reads the zone as it is now.
  if (!state().sockets.empty()) state().zone.emplace();
  CleanUnusedHistory();
}

void CleanUnusedHistory() { FeedHistory::CleanUnusedHistory(*HistoryFolder(), CheckFeeds()); }

std::map<std::string, std::shared_ptr<Dictionary>>& CheckedHistories() { return state().histories; }

void CheckEnded() {
  CycleState& cycle = state();
  cycle.histories.clear();
  cycle.zone.reset();
  ReleaseWhenIdle();
  if (!std::exchange(cycle.restartAfterCheck, false)) return;
  cycle.restart = std::make_shared<Timer>();  // out of the handler of the last request
  cycle.restart->Period(0);
  cycle.restart->Action = [] { StartTimer(); };
  cycle.restart->Mode(Timer::Modes::Single);
}

void ReleaseWhenIdle() {
  const CycleState& cycle = state();
  if (!cycle.sockets.empty() || !cycle.downloadTimers.empty() || PendingDownloads() > 0) return;
  FeedHistory::Release();
  ReturnFreeMemory();
}

std::shared_ptr<Dictionary> CheckFeeds() {
  CycleState& cycle = state();
  if (cycle.feeds && (!cycle.sockets.empty() || !cycle.downloadTimers.empty())) return cycle.feeds;
  cycle.feeds.reset();
  return RSSFeeds();
}

std::shared_ptr<GurkTimer> TheTimer() { return state().timer; }

std::vector<std::shared_ptr<GurkSocket>>& TheSockets() { return state().sockets; }

std::list<std::shared_ptr<DownloadTimer>>& DownloadTimers() { return state().downloadTimers; }

void Shutdown() {
  CycleState& cycle = state();
  if (cycle.timer) cycle.timer->Mode(Timer::Modes::Off);
  cycle.timer.reset();
  for (const auto& socket : cycle.sockets) socket->Disconnect();
  cycle.sockets.clear();
  // The items of the timers that did not fire leave their histories with those of the downloads,
  // in one write per feed.
  std::map<std::string, std::vector<FeedHistory::Ended>> unmade;
  for (const auto& timer : std::exchange(cycle.downloadTimers, {}))
    if (!timer->TheItemKey.IsNull()) unmade[timer->TheFeedURL].push_back({timer->TheItemKey, FeedHistory::Outcome::Forgotten});
  cycle.feeds.reset();
  cycle.restartAfterCheck = false;
  cycle.restart.reset();
  if (cycle.messageTimer) cycle.messageTimer->Mode(Timer::Modes::Off);
  // A message up stays until it is closed; none waiting is shown.
  cycle.laterMessages.erase(cycle.laterMessages.begin() + (cycle.messageUp ? 1 : 0), cycle.laterMessages.end());
  CheckEnded();
  EndDownloads(std::move(unmade));
}

void ShowMessage(const std::string& message) {
  if (state().presenter) state().presenter(message);
  else MsgBox(message);
}

void ShowMessageLater(const std::string& key, const std::string& message) {
  auto& waiting = state().laterMessages;
  if (std::ranges::any_of(waiting, [&](const auto& queued) { return queued.first == key; })) return;
  waiting.emplace_back(key, message);
  armMessageTimer();
}

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
  return std::exchange(state().presenter, std::move(presenter));
}

}  // namespace GurkCore
