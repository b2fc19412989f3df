// The address of a local (Unix-domain) socket as the system lays it out: a 2-byte family, the
// path's bytes and a zero.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace LocalSocketAddress {

// The room for a path in the address, its zero included: a path has fewer bytes.
std::size_t PathRoom();
// The address of `path`; none when the path does not fit.
std::optional<std::string> Of(const std::string& path);

}  // namespace LocalSocketAddress
