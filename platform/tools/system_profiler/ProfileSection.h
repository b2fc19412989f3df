// One data type of a profile: its items, each a list of facts under the keys the program reads.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct ProfileEntry {
  std::string key;
  // How the text report names the fact.
  std::string label;
  std::string value;
  // Written as a property-list integer instead of a string.
  bool integer = false;
};

struct ProfileItem {
  std::string name;
  std::string title;
  std::vector<ProfileEntry> entries;
};

struct ProfileSection {
  std::string dataType;
  std::string title;
  std::vector<ProfileItem> items;
};

}  // namespace tools
