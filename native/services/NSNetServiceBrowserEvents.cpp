/*
 * Turns the native browser's delegate messages into calls of the C++ event handlers. Create
 * installs an object of a run-time Objective-C class through SetDelegate; each message then enters
 * a static callback, passes through Delegates::Quiet, which supplies the browser, and reaches a
 * Handle method that calls the public handler if one is set. The delegate object is kept in
 * delegate_ from installation until the destructor detaches it.
 */
#include "native/core/MakeDelegateClass.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/DelegateObjects.h"
#include "native/services/NSNetService.h"
#include "native/services/NSNetServiceBrowser.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

using Delegates = DelegateObjects<NSNetServiceBrowser>;

}  // namespace

// Quiet dispatch throughout; each callback's native argument is wrapped before its handler runs.
struct NSNetServiceBrowser::Delegate {
  // The unnamed parameters are the selector and the native browser that sent the message; the
  // browser wrapper is found from the delegate object instead. The flag arrives as an unsigned
  // char, hence the comparison with zero.
  static void delegate_DidFindDomain(::id delegate, SEL, ::id, ::id domain, unsigned char moreComing) {
    Delegates::Quiet(delegate, [&](NSNetServiceBrowser& b) { b.HandleDidFindDomain(objc::text(domain), moreComing != 0); });
  }
  static void delegate_DidRemoveDomain(::id delegate, SEL, ::id, ::id domain, unsigned char moreComing) {
    Delegates::Quiet(delegate, [&](NSNetServiceBrowser& b) { b.HandleDidRemoveDomain(objc::text(domain), moreComing != 0); });
  }
  static void delegate_DidFindService(::id delegate, SEL, ::id, ::id service, unsigned char moreComing) {
    Delegates::Quiet(delegate, [&](NSNetServiceBrowser& b) {
      // The wrapper is built with false, where Create passes true for a browser it has just
      // allocated.
      b.HandleDidFindService(std::make_shared<NSNetService>(service, false), moreComing != 0);
    });
  }
  static void delegate_DidRemoveService(::id delegate, SEL, ::id, ::id service, unsigned char moreComing) {
    Delegates::Quiet(delegate, [&](NSNetServiceBrowser& b) {
      b.HandleDidRemoveService(std::make_shared<NSNetService>(service, false), moreComing != 0);
    });
  }
  static void delegate_DidNotSearch(::id delegate, SEL, ::id, ::id errorDict) {
    Delegates::Quiet(delegate, [&](NSNetServiceBrowser& b) {
      b.HandleDidNotSearch(NSDictionary(errorDict, false).Operator_Convert());
    });
  }
  static void delegate_DidStopSearch(::id delegate, SEL, ::id) {
    Delegates::Quiet(delegate, [](NSNetServiceBrowser& b) { b.HandleDidStop(); });
  }
};

Class NSNetServiceBrowser::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  // Each type string must agree with its callback's signature: "v@:@@C" is a void result, then
  // self, selector, browser, one object and an unsigned char flag.
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"netServiceBrowser:didFindDomain:moreComing:", objc::implementation(Delegate::delegate_DidFindDomain), "v@:@@C"},
       {"netServiceBrowser:didRemoveDomain:moreComing:", objc::implementation(Delegate::delegate_DidRemoveDomain),
        "v@:@@C"},
       {"netServiceBrowser:didFindService:moreComing:", objc::implementation(Delegate::delegate_DidFindService),
        "v@:@@C"},
       {"netServiceBrowser:didRemoveService:moreComing:", objc::implementation(Delegate::delegate_DidRemoveService),
        "v@:@@C"},
       {"netServiceBrowser:didNotSearch:", objc::implementation(Delegate::delegate_DidNotSearch), "v@:@@"},
       {"netServiceBrowserDidStopSearch:", objc::implementation(Delegate::delegate_DidStopSearch), "v@:@"}});
}

Class NSNetServiceBrowser::DelegateClassID() {
  return Delegates::ClassID([] { return MakeDelegateClass("durirezuNSNetServiceBrowserDelegate", "NSObject"); });
}

void NSNetServiceBrowser::SetDelegate() {
  // shared_from_this needs a shared_ptr that already owns the browser, so this cannot run in the
  // constructor; Create calls it after make_shared.
  delegate_ = Delegates::Install(std::static_pointer_cast<NSNetServiceBrowser>(shared_from_this()), DelegateClassID());
}

// For a browser constructed without Create, delegate_ is still nullptr here.
NSNetServiceBrowser::~NSNetServiceBrowser() { Delegates::Detach(Id(), delegate_); }

void NSNetServiceBrowser::HandleDidFindDomain(const std::string& domainName, bool moreComing) {
  if (auto handler = DomainAdded) handler(domainName, moreComing);
}

void NSNetServiceBrowser::HandleDidRemoveDomain(const std::string& domainName, bool moreComing) {
  if (auto handler = DomainRemoved) handler(domainName, moreComing);
}

void NSNetServiceBrowser::HandleDidFindService(const std::shared_ptr<NSNetService>& service, bool moreComing) {
  // Without a handler the method returns before asking the service for its name, host or TXT
  // record.
  auto handler = ServiceAdded;
  if (!handler) return;
  const std::string name = service->Name();
  // A service "Printer" on host "office.local." is labelled "Printer @ office.local."; the
  // separator is added even when the host name is empty.
  const std::string label = name + " @ " + service->HostName();
  handler(label, service->ServiceTXTDictionary(), moreComing, service);
}

void NSNetServiceBrowser::HandleDidRemoveService(const std::shared_ptr<NSNetService>& service, bool moreComing) {
  // The bare name is passed here, not the label given to ServiceAdded, so the two strings cannot
  // be compared directly.
  if (auto handler = ServiceRemoved) handler(service->Name(), moreComing, service);
}

void NSNetServiceBrowser::HandleDidNotSearch(const std::shared_ptr<Dictionary>& errorInfo) {
  if (auto handler = SearchError)
    handler(NetServicesErrorValue(errorInfo, "NSNetServicesErrorCode"), NetServicesErrorValue(errorInfo, "NSNetServicesErrorDomain"));
}

void NSNetServiceBrowser::HandleDidStop() {
  if (auto handler = SearchStopped) handler();
}

}  // namespace Cocoa
