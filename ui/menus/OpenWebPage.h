// Opens a web page of the program's settings with the system's handler: only "http://" and
// "https://" addresses (any letter case); anything else is logged and left alone.
#pragma once

#include <string>

// Whether the page was handed to the opener.
bool OpenWebPage(const std::string& url);
