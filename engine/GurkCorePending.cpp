// The pending downloads: what was chosen for new items, what became of them, the record of those
// unfinished.
#include "common/Helpers.h"
#include "engine/ChosenRecord.h"
#include "engine/FeedHistory.h"
#include "engine/GurkCoreDetail.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/loop/Timer.h"
#include "platform/framework/runtime/Utf8.h"
#include "platform/objc/CallbackGuard.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace GurkCore {

using namespace detail;

namespace {

std::pair<std::string, std::string> itemIdentity(const std::string& feedURL, const Variant& itemKey) {
  return {feedURL, utf8::FoldedText(itemKey.StringValue())};
}

// The download leaves the bookkeeping; answers whether it was its feed's last one pending.
bool leavePending(const std::filesystem::path& target, PendingDownload& download) {
  if (!download.started) markStarted(target, download);
  auto count = pending().perFeed.find(download.feedURL);
  if (count == pending().perFeed.end() || --count->second > 0) return false;
  pending().perFeed.erase(count);
  return true;
}

constexpr const char* kNotRecorded = "GurkCore :: Could not record the downloads chosen";

// Empties the record once no chosen download is pending; `closing` at the shutdown.
void clearUnfinished(bool closing = false) {
  try {
    ChosenRecord::Clear(closing);
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore :: Could not clear the record of the downloads chosen", error, Helpers::kError);
  }
}

// Writes the outcomes to the feed's history in one write; the items forgotten also leave the
// running check's copy of it.
void recordOutcomes(const std::string& feedURL, const std::vector<FeedHistory::Ended>& ended) {
  try {
    auto folder = GurkCore::HistoryFolder();
    const bool forgetting = std::ranges::any_of(ended, [](const auto& e) { return e.outcome == FeedHistory::Outcome::Forgotten; });
    if (FeedHistory::Record(*folder, feedURL, ended) > 0 && forgetting)
      Helpers::Log("GurkCore.ForgetItem :: Items of " + feedURL + " did not arrive; the next check fetches them",
                   Helpers::kDebug);
    auto checked = GurkCore::CheckedHistories().find(FeedHistory::HistoryFile(*folder, feedURL)->Name());
    if (!forgetting || checked == GurkCore::CheckedHistories().end() || !checked->second) return;
    // The check's copy may be the history Stored holds: it is replaced, not changed.
    Dictionary forgotten;
    for (const auto& [key, outcome] : ended)
      if (outcome == FeedHistory::Outcome::Forgotten && checked->second->HasKey(key)) forgotten.Value(key, true);
    if (forgotten.Count() == 0) return;
    auto left = std::make_shared<Dictionary>();
    const Dictionary& history = *checked->second;
    for (std::int64_t index = 0; index < history.Count(); ++index)
      if (!forgotten.HasKey(history.Key(index))) left->Value(history.Key(index), history.Value(history.Key(index)));
    checked->second = left;
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore.ForgetItem :: The history of " + feedURL + " does not tell how its downloads ended", error,
                 Helpers::kError);
  }
}

// Writes what became of the feed's ended downloads to its history.
void recordEnded(const std::string& feedURL) {
  auto found = pending().ended.find(feedURL);
  if (found == pending().ended.end()) return;
  const std::vector<FeedHistory::Ended> ended = std::move(found->second);
  pending().ended.erase(found);
  recordOutcomes(feedURL, ended);
}

// The next waiting downloads start on a later pass of the event loop, out of the handler of the
// one that ended.
void nextTurns() {
  Pending& state = pending();
  if (state.waiting.empty() || state.transfers >= kMostTransfers) return;
  if (!state.turns) {
    state.turns = std::make_shared<Timer>();
    state.turns->Period(0);
    state.turns->Action = [] { objc::guard(startWaiting); };
  }
  state.turns->Mode(Timer::Modes::Single);
}

std::optional<PendingDownload> takePending(const std::filesystem::path& target) {
  auto found = pendingTargets().find(target);
  if (found == pendingTargets().end()) return std::nullopt;
  PendingDownload taken = std::move(found->second);
  pendingTargets().erase(found);
  if (taken.transferring) {
    --pending().transfers;
    nextTurns();
  }
  if (leavePending(target, taken)) recordEnded(taken.feedURL);
  if (pendingTargets().empty()) clearUnfinished();
  return taken;
}

}  // namespace

namespace detail {

Pending& pending() {
  static Pending state;
  return state;
}

Targets& pendingTargets() { return pending().targets; }

void addPending(const std::filesystem::path& target, PendingDownload download) {
  Pending& state = pending();
  if (!download.itemKey.IsNull()) state.unstarted.insert_or_assign(itemIdentity(download.feedURL, download.itemKey), target);
  ++state.perFeed[download.feedURL];
  state.targets.emplace(target, std::move(download));
}

void markStarted(const std::filesystem::path& target, PendingDownload& download) {
  download.started = true;
  if (download.itemKey.IsNull()) return;
  auto found = pending().unstarted.find(itemIdentity(download.feedURL, download.itemKey));
  if (found != pending().unstarted.end() && found->second == target) pending().unstarted.erase(found);
}

void recordUnfinished(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& renamed,
                      bool later) {
  std::vector<ChosenRecord::Entry> entries;
  for (const auto& target : targets) {
    const PendingDownload& download = pendingTargets().at(target);
    if (!download.itemKey.IsNull()) entries.push_back({renamed.empty() ? target : renamed, download.feedURL, download.itemKey});
  }
  try {
    if (!ChosenRecord::Append(entries, later)) Helpers::Log(kNotRecorded, Helpers::kError);
  } catch (const RuntimeException& error) {
    Helpers::Log(kNotRecorded, error, Helpers::kError);
  }
}

std::optional<std::filesystem::path> chosenTarget(const std::string& feedURL, const Variant& itemKey) {
  if (itemKey.IsNull()) return std::nullopt;
  auto found = pending().unstarted.find(itemIdentity(feedURL, itemKey));
  if (found == pending().unstarted.end()) return std::nullopt;
  return found->second;
}

}  // namespace detail

void SyncChosenDownloads() {
  if (!ChosenRecord::Sync()) Helpers::Log(kNotRecorded, Helpers::kError);
}

void DropChosenDownloads(const std::string& feedURL) {
  for (auto chosen = pendingTargets().begin(); chosen != pendingTargets().end();) {
    if (chosen->second.started || chosen->second.feedURL != feedURL) {
      ++chosen;
      continue;
    }
    leavePending(chosen->first, chosen->second);
    chosen = pendingTargets().erase(chosen);
  }
  if (pendingTargets().empty()) clearUnfinished();
}

std::size_t PendingDownloads() { return pendingTargets().size(); }

void DownloadEnded(const std::filesystem::path& target, bool completed, bool causeHere) {
  auto found = pendingTargets().find(target);
  if (found == pendingTargets().end()) return;
  const PendingDownload& ended = found->second;
  if (!ended.itemKey.IsNull() && (!completed || ended.retry)) {
    using FeedHistory::Outcome;
    const Outcome outcome = completed ? Outcome::Fetched : causeHere ? Outcome::Postponed : Outcome::Failed;
    pending().ended[ended.feedURL].push_back({ended.itemKey, outcome});
    if (outcome == Outcome::Failed)
      Helpers::Log("GurkCore.DownloadEnded :: An item of " + ended.feedURL + " did not arrive; a later check tries again",
                   Helpers::kDebug);
  }
  takePending(target);
  ReleaseWhenIdle();
}

void EndDownloads(std::map<std::string, std::vector<FeedHistory::Ended>> unmade) {
  // What became of the ended downloads, then the items of those that did not end.
  auto outcomes = std::exchange(pending().ended, {});
  for (auto& [feedURL, ended] : unmade) std::ranges::move(ended, std::back_inserter(outcomes[feedURL]));
  for (auto& [target, download] : std::exchange(pendingTargets(), {})) {
    if (auto live = download.socket.lock()) live->Disconnect();
    if (!download.itemKey.IsNull())
      outcomes[download.feedURL].push_back({download.itemKey, FeedHistory::Outcome::Forgotten});
  }
  pending().unstarted.clear();
  pending().perFeed.clear();
  pending().waiting.clear();
  pending().transfers = 0;
  if (pending().turns) pending().turns->Mode(Timer::Modes::Off);
  for (const auto& [feedURL, ended] : outcomes) recordOutcomes(feedURL, ended);
  clearUnfinished(true);
}

void ForgetUnfinishedDownloads() {
  try {
    // An item is recorded under each name its file had (a download renamed to the type of what
    // arrived): it arrived when any of them is in place. Its outcome by feed, and its place there.
    std::map<std::string, std::vector<FeedHistory::Ended>> outcomes;
    std::map<std::pair<std::string, std::string>, std::size_t> places;
    for (const auto& [target, feedURL, key] : ChosenRecord::Read()) {
      std::error_code error;
      const bool arrived = std::filesystem::exists(std::filesystem::symlink_status(target, error));
      using FeedHistory::Outcome;
      auto& ended = outcomes[feedURL];
      auto [place, added] = places.try_emplace(itemIdentity(feedURL, key), ended.size());
      if (added) ended.push_back({key, arrived ? Outcome::Fetched : Outcome::Forgotten});
      else if (arrived) ended[place->second].outcome = Outcome::Fetched;
    }
    for (const auto& [feedURL, ended] : outcomes) {
      // The record stays for the next start, which does again what is left.
      if (const Application* app = Application::Current(); app && app->Quitting()) return;
      recordOutcomes(feedURL, ended);
    }
    clearUnfinished();
  } catch (const RuntimeException& error) {
    Helpers::Log("GurkCore.ForgetUnfinishedDownloads :: The items an earlier run did not finish stay in their histories",
                 error, Helpers::kError);
  }
}

void ForgetItem(const std::string& feedURL, const Variant& itemKey) {
  if (!itemKey.IsNull()) recordOutcomes(feedURL, {{itemKey, FeedHistory::Outcome::Forgotten}});
}

}  // namespace GurkCore
