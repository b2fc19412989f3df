// The About window's credits: the RTF source of Credits.rtf in the bundle's Resources folder, read
// on the first call only (a file missing then gives the empty text for the rest of the process).
#pragma once

#include <string>

std::string Credits();
