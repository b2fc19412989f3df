// Login items: the applications the desktop starts when the user logs in, kept as XDG autostart
// entries ($XDG_CONFIG_HOME/autostart/<name>.desktop, else ~/.config/autostart).
#pragma once

#include <string>
#include <vector>

namespace Applescripts {

// Adds the entry `name` that starts the program at `path` (its real path is written), replacing
// entries of that name; false when it cannot be written.
bool CreateLogin(const std::string& name, const std::string& path);
// Deletes every entry whose name equals `name`, ignoring case; false when one remains.
bool RemoveLogin(const std::string& name);
// The names of the entries that are neither hidden nor switched off (X-GNOME-Autostart-enabled=false).
std::vector<std::string> LoginItems();

}  // namespace Applescripts
