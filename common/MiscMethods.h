// The host of a URL.
#pragma once

#include <string>

namespace MiscMethods {

// The URL's host (with its port, when one is given) without user-info and without a leading
// "www."; with keepScheme the scheme, "://" and a leading "www." stay in front of it.
std::string URLHost(const std::string& url, bool keepScheme);

}  // namespace MiscMethods
