// NSNetService and NSNetServiceBrowser over the Avahi daemon's D-Bus interface in place of
// GNUstep's, which abort the process when no daemon runs. Publishing is an entry group,
// resolving a service resolver (its addresses as socket addresses in the host's layout),
// browsing a service, service-type or domain browser; the delegate hears of each outcome on the
// main thread. Without a daemon every publish, resolve and search fails at once, through the
// delegate on the next run-loop pass, with NSNetServicesUnknownError (-72000) in domain 10.
// Types and domains are given and reported with their final "." ("_http._tcp.", "local.").
#pragma once

#include <string>
#include <vector>

namespace services {

// Puts the classes in place of GNUstep's; later calls do nothing.
void installNetServices();

// TXT record data (length-prefixed entries) and the "key=value" entries it holds; false for
// data that is no TXT record.
bool TXTEntries(const std::string& data, std::vector<std::string>& entries);
std::string TXTData(const std::vector<std::string>& entries);

}  // namespace services
