/*
 * Forwards searches and run-loop scheduling to the native browser; nothing found is returned here,
 * it arrives later through the delegate callbacks.
 */
#include "native/services/NSNetServiceBrowser.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/services/ServiceWrappers.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

::id NSNetServiceBrowser::newNative() {
  // Registration comes first, before the native class is looked up by name and an instance is
  // allocated.
  RegisterServiceWrappers();
  return Initialize(Allocate("NSNetServiceBrowser"));
}

void NSNetServiceBrowser::SearchForAllServiceTypes(const std::string& domain) {
  // This meta-query is an ordinary service search, so each service type found is reported through
  // ServiceAdded.
  SearchForServicesOfType("_services._dns-sd._udp.", domain);
}

void NSNetServiceBrowser::SearchForBrowsableDomains() { objc::send<void, "searchForBrowsableDomains">(Id()); }

void NSNetServiceBrowser::SearchForServicesOfType(const std::string& type, const std::string& domain) {
  objc::send<void, "searchForServicesOfType:inDomain:">(Id(), objc::string(type), objc::string(domain));
}

void NSNetServiceBrowser::StopSearch() { objc::send<void, "stop">(Id()); }

void NSNetServiceBrowser::ScheduleInRunLoop() { scheduling_.Schedule(Id()); }

void NSNetServiceBrowser::RemoveFromRunLoop() { scheduling_.Remove(Id()); }

}  // namespace Cocoa
