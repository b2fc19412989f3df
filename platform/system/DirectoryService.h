// Directory-service node names over the system's user and group database (NSS): the local node,
// the search node, the contacts node, and one node per source that /etc/nsswitch.conf names for
// users and groups ("/NSS/files", "/NSS/systemd", ...).
#pragma once

#include <string>
#include <vector>

namespace systemshims {

// The sources of the "passwd" and "group" lines of an nsswitch.conf text, in order, each once.
std::vector<std::string> NameServiceSources(const std::string& nsswitch);
// Every node name, for the sources of the file at `nsswitchPath`.
std::vector<std::string> DirectoryNodeNames(const std::string& nsswitchPath);
// The node names below a node: the local and source nodes below "/Search", none below the others.
std::vector<std::string> DirectorySubnodeNames(const std::string& node, const std::string& nsswitchPath);

}  // namespace systemshims
