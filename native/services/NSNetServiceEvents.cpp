/*
 * Turns the native service's delegate messages into state changes and calls of the C++ event
 * handlers. Each static callback goes through Delegates::Raising or Delegates::Quiet, which
 * supplies the NSNetService, and ends in a Handle method. Those methods share mState: publishing
 * and resolving outcomes write it, and HandleDidStop reads it to decide which activity has
 * stopped.
 */
#include "native/core/MakeDelegateClass.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/DelegateObjects.h"
#include "native/services/NSNetService.h"
#include "platform/framework/runtime/Dictionary.h"

namespace Cocoa {

namespace {

using Delegates = DelegateObjects<NSNetService>;

// Gives both failure callbacks their error dictionary in framework form, from which the handlers'
// code and domain are read.
std::shared_ptr<Dictionary> errorInfoOf(::id dictionary) { return NSDictionary(dictionary, false).Operator_Convert(); }

}  // namespace

// Raising dispatch for the six outcomes, quiet for publishing success and TXT record updates.
struct NSNetService::Delegate {
  static void delegate_DidNotPublish(::id delegate, SEL, ::id, ::id errorDict) {
    // The conversion sits inside the lambda, so it runs within the dispatch and not before it.
    Delegates::Raising(delegate, [&](NSNetService& s) { s.HandleDidNotPublish(errorInfoOf(errorDict)); });
  }
  static void delegate_DidNotResolve(::id delegate, SEL, ::id, ::id errorDict) {
    Delegates::Raising(delegate, [&](NSNetService& s) { s.HandleDidNotResolve(errorInfoOf(errorDict)); });
  }
  static void delegate_DidUpdateTXTRecord(::id delegate, SEL, ::id, ::id data) {
    // The raw native data is passed on; HandleDidUpdateTXTRecord wraps it.
    Delegates::Quiet(delegate, [&](NSNetService& s) { s.HandleDidUpdateTXTRecord(data); });
  }
  static void delegate_DidPublish(::id delegate, SEL, ::id) {
    Delegates::Quiet(delegate, [](NSNetService& s) { s.HandleDidPublish(); });
  }
  static void delegate_DidResolve(::id delegate, SEL, ::id) {
    Delegates::Raising(delegate, [](NSNetService& s) { s.HandleDidResolve(); });
  }
  static void delegate_DidStop(::id delegate, SEL, ::id) {
    Delegates::Raising(delegate, [](NSNetService& s) { s.HandleDidStop(); });
  }
  static void delegate_WillPublish(::id delegate, SEL, ::id) {
    Delegates::Raising(delegate, [](NSNetService& s) { s.HandleWillPublish(); });
  }
  static void delegate_WillResolve(::id delegate, SEL, ::id) {
    Delegates::Raising(delegate, [](NSNetService& s) { s.HandleWillResolve(); });
  }
};

Class NSNetService::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  // The type strings describe the callbacks' arguments: "v@:@@" has the service and one more
  // object after self and selector, "v@:@" the service alone.
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"netService:didNotPublish:", objc::implementation(Delegate::delegate_DidNotPublish), "v@:@@"},
       {"netService:didNotResolve:", objc::implementation(Delegate::delegate_DidNotResolve), "v@:@@"},
       {"netService:didUpdateTXTRecordData:", objc::implementation(Delegate::delegate_DidUpdateTXTRecord), "v@:@@"},
       {"netServiceDidPublish:", objc::implementation(Delegate::delegate_DidPublish), "v@:@"},
       {"netServiceDidResolveAddress:", objc::implementation(Delegate::delegate_DidResolve), "v@:@"},
       {"netServiceDidStop:", objc::implementation(Delegate::delegate_DidStop), "v@:@"},
       {"netServiceWillPublish:", objc::implementation(Delegate::delegate_WillPublish), "v@:@"},
       {"netServiceWillResolve:", objc::implementation(Delegate::delegate_WillResolve), "v@:@"}});
}

Class NSNetService::DelegateClassID() {
  return Delegates::ClassID([] { return MakeDelegateClass("durirezuNSNetServiceDelegate", "NSObject"); });
}

void NSNetService::SetDelegate() {
  ::id previous = delegate_;
  // The new delegate object is installed before the former one is detached, and delegate_ already
  // names the new one by then. With no former object the detaching is skipped.
  delegate_ = Delegates::Install(std::static_pointer_cast<NSNetService>(shared_from_this()), DelegateClassID());
  if (previous != nullptr) Delegates::Detach(Id(), previous);
}

NSNetService::~NSNetService() { Delegates::Detach(Id(), delegate_); }

void NSNetService::HandleDidNotPublish(const std::shared_ptr<Dictionary>& errorInfo) {
  // The state changes before the handler runs, so the handler sees the failure. As 100 lies
  // outside 101 to 103, a stop message arriving in this state calls no handler.
  mState = 100;
  if (auto handler = DidNotPublish)
    handler(NetServicesErrorValue(errorInfo, "NSNetServicesErrorCode"), NetServicesErrorValue(errorInfo, "NSNetServicesErrorDomain"));
}

void NSNetService::HandleDidNotResolve(const std::shared_ptr<Dictionary>& errorInfo) {
  // mState is left as it was: if it is 1, a later stop message still reaches DidStopResolving.
  if (auto handler = DidNotResolve)
    handler(NetServicesErrorValue(errorInfo, "NSNetServicesErrorCode"), NetServicesErrorValue(errorInfo, "NSNetServicesErrorDomain"));
}

void NSNetService::HandleDidUpdateTXTRecord(::id data) {
  // The new record is handed to TXTData first, so it is in place when the handler is told of the
  // update.
  TXTData(std::make_shared<NSData>(data, false));
  if (auto handler = DidUpdateTXTRecord) handler();
}

void NSNetService::HandleDidPublish() {
  // With 102 set, a later stop message counts as the end of publishing.
  mState = 102;
  if (auto handler = DidPublish) handler();
}

void NSNetService::HandleDidResolve() {
  // With 2 set, a stop message that follows a successful resolve calls neither stop handler.
  mState = 2;
  if (auto handler = DidResolve) handler();
}

void NSNetService::HandleDidStop() {
  // The handler is picked from the state at the time of the message: 1 gives DidStopResolving, 101
  // to 103 give DidStopPublishing, and other values leave it empty. After HandleDidPublish, for
  // example, 102 selects DidStopPublishing.
  std::function<void()> handler;
  if (mState == 1) handler = DidStopResolving;
  else if (mState >= 101 && mState <= 103) handler = DidStopPublishing;
  if (handler) handler();
}

void NSNetService::HandleWillPublish() {
  if (auto handler = WillPublish) handler();
}

void NSNetService::HandleWillResolve() {
  if (auto handler = WillResolve) handler();
}

}  // namespace Cocoa
