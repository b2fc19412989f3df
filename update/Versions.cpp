/*
 * Turns version texts into numbers that can be compared, and version parts back into text.
 * VersionToDouble matches the text against one shared pattern, weighs three numeric fields by
 * thousands and adds fractions for the stage and the non-release number. AppVersionString feeds
 * the running application's parts to VersionStringFor.
 */
#include "update/Versions.h"

#include "platform/framework/files/AppVersion.h"
#include "update/CompiledPattern.h"
#include "update/TideException.h"

#include <cstdlib>
#include <strings.h>
#include <vector>

namespace Tide {

namespace {

RegEx& versionPattern() {
  // The (?| group restarts numbering in each alternative, so group 2 holds the letter or the space
  // and group 3 the digits in both "1.2b4" and "1.2 (45)".
  static CompiledPattern pattern(R"((?mi-Us)^([\d.]+)(?|([dab])(\d+)|( )\((\d+)\))?$)");
  return pattern.regex;
}

double number(const std::string& digits) { return digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr); }

std::vector<std::string> threeFields(const std::string& main) {
  std::vector<std::string> fields(1);
  for (char c : main) {
    if (c == '.') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  // Pads "1.2" with an empty field, which counts as 0, and drops fields after the third.
  fields.resize(3);
  return fields;
}

double stageOffset(const std::string& letter) {
  if (strcasecmp(letter.c_str(), "d") == 0) return 0;
  if (strcasecmp(letter.c_str(), "a") == 0) return 0.1;
  if (strcasecmp(letter.c_str(), "b") == 0) return 0.2;
  // Final releases land here, with an empty letter or the space before "(45)".
  return 0.4;
}

}  // namespace

double VersionToDouble(const std::string& version) {
  if (version.empty()) return 0;
  const auto match = versionPattern().Search(version);
  if (!match) throw TideException("Version is not properly formatted: " + version, "Tide.VersionToDouble");
  double value = 0;
  for (const auto& field : threeFields(match->SubExpressionString(1))) value = value * 1000 + number(field);
  const bool staged = match->SubExpressionCount() > 3 && match->SubExpressionStartB(2) >= 0;
  const std::string letter = staged ? match->SubExpressionString(2) : "";
  const std::string nonRelease = staged ? match->SubExpressionString(3) : "";
  // "1.2b4" gives 1002000 + 0.2 + 0.0004 = 1002000.2004, below the final "1.2" at 1002000.4.
  return (value + stageOffset(letter)) + number(nonRelease) / 10000;
}

std::string VersionStringFor(int major, int minor, int bug, int stage, int nonRelease) {
  std::string text = std::to_string(major) + "." + std::to_string(minor);
  if (bug > 0) text += "." + std::to_string(bug);
  if (stage == 3) {
    if (nonRelease > 0) text += " (" + std::to_string(nonRelease) + ")";
    return text;
  }
  static const char* const letters[] = {"d", "a", "b"};
  if (stage >= 0 && stage < 3) text += letters[stage];
  return text + std::to_string(nonRelease);
}

std::string AppVersionString() {
  const AppVersion running = AppVersion::Current();
  return VersionStringFor(running.MajorVersion, running.MinorVersion, running.BugVersion, running.StageCode,
                          running.NonReleaseVersion);
}

}  // namespace Tide
