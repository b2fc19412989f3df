// Opening URLs and files with the user's default application. The opener program (xdg-open, or the
// program named by the environment variable GULLRAKE_OPENER) is started detached with the URL or
// path as its one argument and is not waited for.
#pragma once

#include <string>

// False when the text is not a URL (it must start with a scheme and a colon) or the opener could not be started.
bool ShowURL(const std::string& url);
// For links that come from feeds: only http, https and magnet URLs are opened; false for any other.
bool ShowFeedURL(const std::string& url);
// False when the path is not absolute or the opener could not be started.
bool LaunchWithDefaultApplication(const std::string& nativePath);
