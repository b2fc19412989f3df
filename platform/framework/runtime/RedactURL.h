// A URL fit for logs and messages: user name, password, query and fragment removed
// ("https://u:p@host/a?token=1" gives "https://host/a").
#pragma once

#include <string>

std::string RedactURL(const std::string& url);
