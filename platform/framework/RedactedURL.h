// A URL as it may be logged or shown: without credentials, query and fragment.
#pragma once

#include <string>

namespace Net {

std::string RedactedURL(const std::string& url);

}  // namespace Net
