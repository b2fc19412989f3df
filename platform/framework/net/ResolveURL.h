// Web addresses resolved as RFC 3986 reads a reference against a base.
#pragma once

#include <string>

// The absolute address that `reference` (absolute, or relative such as "/x" or "../y") names when
// read against the absolute address `base`; "" when either cannot be read.
std::string ResolveURL(const std::string& base, const std::string& reference);
// The scheme of an absolute address in lower case ("https"); "" when it has none.
std::string URLScheme(const std::string& url);
