// The two forms of a profile: the property list that "-xml" asks for, and the text report.
#pragma once

#include "platform/tools/system_profiler/ProfileSection.h"

#include <string>
#include <vector>

namespace tools {

std::string PropertyListProfile(const std::vector<ProfileSection>& sections);
std::string TextProfile(const std::vector<ProfileSection>& sections);

}  // namespace tools
