// A browser of the local network's service discovery: searches for domains and for services of
// a type in a domain; what it finds arrives as events (for browsers made by Create).
#pragma once

#include "native/core/NSObject.h"
#include "native/services/RunLoopScheduling.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Dictionary;

namespace Cocoa {

class NSNetService;

class NSNetServiceBrowser : public NSObject {
 public:
  using NSObject::NSObject;

  // A new native browser with its delegate object installed. Raises durirezuException when the
  // delegate class cannot be made (the first time only).
  template <class Browser = NSNetServiceBrowser>
  static std::shared_ptr<Browser> Create() {
    auto made = std::make_shared<Browser>(newNative(), true);
    static_cast<NSNetServiceBrowser&>(*made).SetDelegate();
    return made;
  }
  // Takes its delegate object off the native browser.
  ~NSNetServiceBrowser() override;

  // Every service type announced in the domain ("_services._dns-sd._udp.").
  void SearchForAllServiceTypes(const std::string& domain);
  void SearchForBrowsableDomains();
  void SearchForServicesOfType(const std::string& type, const std::string& domain);
  void StopSearch();

  // Events, each with at most one handler.
  std::function<void(const std::string& domainName, bool moreComing)> DomainAdded;
  std::function<void(const std::string& domainName, bool moreComing)> DomainRemoved;
  std::function<void(std::int64_t errorCode, std::int64_t errorDomain)> SearchError;
  std::function<void()> SearchStopped;
  std::function<void(const std::string& serviceLabel, const std::shared_ptr<Dictionary>& txtRecord, bool moreComing,
                     const std::shared_ptr<NSNetService>& service)>
      ServiceAdded;
  std::function<void(const std::string& serviceName, bool moreComing, const std::shared_ptr<NSNetService>& service)>
      ServiceRemoved;

 protected:
  // In the main run loop's default mode; removal undoes exactly that scheduling.
  void ScheduleInRunLoop();
  void RemoveFromRunLoop();

 private:
  struct Delegate;  // the run-time delegate class and its callbacks

  static ::id newNative();
  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);
  void SetDelegate();

  void HandleDidFindDomain(const std::string& domainName, bool moreComing);
  void HandleDidRemoveDomain(const std::string& domainName, bool moreComing);
  void HandleDidFindService(const std::shared_ptr<NSNetService>& service, bool moreComing);
  void HandleDidRemoveService(const std::shared_ptr<NSNetService>& service, bool moreComing);
  void HandleDidNotSearch(const std::shared_ptr<Dictionary>& errorInfo);
  void HandleDidStop();

  ::id delegate_ = nullptr;
  RunLoopScheduling scheduling_;
};

}  // namespace Cocoa
