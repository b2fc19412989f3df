/*
 * Runs the check without blocking: ExecuteAsync starts a request, and the socket's events carry on
 * when a page or an error arrives. While a request is under way, a static list of shared pointers
 * keeps the checker alive, even if its owner lets go. Each event takes the checker off the list,
 * then either fetches again, which puts it back, or raises ExecuteAsyncComplete.
 */
#include "update/HTTPSocketAsync.h"
#include "update/TideException.h"
#include "update/UpdateChecker.h"

#include <algorithm>

namespace Tide {

std::vector<std::shared_ptr<UpdateChecker>>& UpdateChecker::AsyncCheckers() {
  static std::vector<std::shared_ptr<UpdateChecker>> checkers;
  return checkers;
}

void UpdateChecker::ExecuteAsync() {
  if (Precheck()) FetchAsync();
}

// Needs the checker to be owned by a shared_ptr, as shared_from_this fails otherwise. A checker
// already listed is not added twice.
void UpdateChecker::FetchAsync() {
  if (!AllowRedirection)
    throw TideException("AllowRedirection must be set to True when using asynchrous operations",
                        "Tide.UpdateChecker.FetchAsync");
  GetAsyncHTTPSocket()->Get(UpdateURL);
  mResult = CheckRunning;
  auto& checkers = AsyncCheckers();
  if (std::find(checkers.begin(), checkers.end(), shared_from_this()) == checkers.end())
    checkers.push_back(shared_from_this());
}

std::shared_ptr<HTTPSocketAsync> UpdateChecker::GetAsyncHTTPSocket() {
  // One socket serves every retry, so the handlers are attached just once.
  if (AsyncHTTP) return AsyncHTTP;
  AsyncHTTP = std::make_shared<HTTPSocketAsync>();
  AsyncHTTP->Events.PageReceived = [this](HTTPSocketAsync& sender, const std::string& url, int status,
                                          const std::string& content, bool) {
    AsyncHTTP_PageReceived(sender, url, status, content);
  };
  AsyncHTTP->On.Error = [this](Net::HTTPSocket& sender, const RuntimeException& error) {
    AsyncHTTP_Error(static_cast<HTTPSocketAsync&>(sender), error);
  };
  return AsyncHTTP;
}

void UpdateChecker::LeaveAsyncCheckers() {
  auto& checkers = AsyncCheckers();
  checkers.erase(std::remove(checkers.begin(), checkers.end(), shared_from_this()), checkers.end());
}

void UpdateChecker::AsyncHTTP_PageReceived(HTTPSocketAsync&, const std::string&, int httpStatus,
                                           const std::string& content) {
  const auto keep = shared_from_this();  // the list may have held the last reference
  LeaveAsyncCheckers();
  if (httpStatus == 404) {
    mResult = FeedNotFound;
  } else if (ProcessRaw(content)) {
    FetchAsync();
    return;
  }
  RaiseExecuteAsyncComplete();
}

void UpdateChecker::AsyncHTTP_Error(HTTPSocketAsync&, const RuntimeException& error) {
  // Leaving the list may drop the last other reference, so this one keeps the object alive until
  // the method ends.
  const auto keep = shared_from_this();
  LeaveAsyncCheckers();
  const std::string message = error.Message();
  LastError = error.Clone();
  if (message.empty()) LastError->Message("An exception of type " + error.TypeName() + " has occurred");
  if (HandleError(message)) {
    FetchAsync();
    return;
  }
  RaiseExecuteAsyncComplete();
}

void UpdateChecker::RaiseExecuteAsyncComplete() {
  if (ExecuteAsyncComplete) ExecuteAsyncComplete(*this);
}

}  // namespace Tide
