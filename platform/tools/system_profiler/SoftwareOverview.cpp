/*
 * Gathers facts about the running system into a section with a single item, and supplies a
 * wireless section that has no items. Each helper reads its own source through FactSource, apart
 * from the user's name, which on the real machine comes from the user database. Facts that come
 * back as nullopt are dropped by add, so the item holds only what is known.
 */
#include "platform/tools/system_profiler/SoftwareOverview.h"

#include "platform/tools/facts/TextFields.h"

#include <cstdio>
#include <pwd.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tools {

namespace {

void add(ProfileItem& item, const std::string& key, const std::string& label, const std::optional<std::string>& value) {
  if (value && !value->empty()) item.entries.push_back({key, label, *value, false});
}

std::optional<std::string> systemVersion(const FactSource& facts) {
  if (auto pretty = facts.OSReleaseField("PRETTY_NAME")) return pretty;
  auto name = facts.OSReleaseField("NAME");
  auto version = facts.OSReleaseField("VERSION");
  // Both parts are needed for the joined form. With a name alone that name is returned, and a
  // version without a name gives nothing.
  if (name && version) return *name + " " + *version;
  return name;
}

// The source of the file system mounted on "/" (the last mount there wins).
std::optional<std::string> bootVolume(const FactSource& facts) {
  auto mounts = facts.Read("/proc/self/mounts");
  if (!mounts) return std::nullopt;
  std::optional<std::string> source;
  std::istringstream lines(*mounts);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mountPoint;
    // A later mount on "/" covers an earlier one, so the loop overwrites `source` and reads on to
    // the end. A line with fewer than two fields is ignored.
    if (fields >> device >> mountPoint && mountPoint == "/") source = device;
  }
  return source;
}

// "up D:HH:MM:SS" from the first number of /proc/uptime.
std::optional<std::string> uptime(const FactSource& facts) {
  auto text = facts.Read("/proc/uptime");
  auto seconds = text ? LeadingNumber(*text) : std::nullopt;
  if (!seconds) return std::nullopt;
  // Fractions of a second are cut off. For 93784.56 the total is 93784: 1 day, 26 % 24 = 2 hours,
  // 1563 % 60 = 3 minutes and 4 seconds, so "up 1:02:03:04".
  const auto total = static_cast<long long>(*seconds);
  char out[64];
  std::snprintf(out, sizeof out, "up %lld:%02lld:%02lld:%02lld", total / 86400, total / 3600 % 24, total / 60 % 60,
                total % 60);
  return std::string(out);
}

// "Full Name (login)": the first field of the comment of the user's entry, or the login name alone.
std::string userNameText(const std::string& login, const std::string& comment) {
  // Without a comma find gives npos and substr takes the whole comment.
  const std::string fullName = Trimmed(comment.substr(0, comment.find(',')));
  return (fullName.empty() ? login : fullName) + " (" + login + ")";
}

// The running user's entry: from the fake tree's /etc/passwd, or the machine's user database.
std::optional<std::string> userName(const FactSource& facts) {
  const auto uid = getuid();
  if (facts.IsMachine()) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error to getpwuid_r: it returns 0 and leaves `found` null,
    // so both are tested.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
    // The entry's strings lie in `buffer`, so the text must be built before that goes out of
    // scope.
    return userNameText(entry.pw_name, entry.pw_gecos != nullptr ? entry.pw_gecos : "");
  }
  auto file = facts.Read("/etc/passwd");
  if (!file) return std::nullopt;
  std::istringstream lines(*file);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    // Empty fields between colons are kept as empty strings, so the positions hold: 0 is the
    // login, 2 the user id and 4 the comment. Lines with fewer than five fields are passed over.
    for (std::string field; std::getline(parts, field, ':');) fields.push_back(field);
    if (fields.size() >= 5 && fields[2] == std::to_string(uid)) return userNameText(fields[0], fields[4]);
  }
  return std::nullopt;
}

}  // namespace

ProfileSection SoftwareOverview(const FactSource& facts) {
  ProfileItem item{"os_overview", "System Software Overview", {}};
  add(item, "os_version", "System Version", systemVersion(facts));
  auto kernel = facts.KernelRelease();
  add(item, "kernel_version", "Kernel Version", kernel ? std::optional<std::string>("Linux " + *kernel) : std::nullopt);
  add(item, "boot_volume", "Boot Volume", bootVolume(facts));
  // A fixed text, as is secure_vm below; neither is read from the machine, so both appear in every
  // report.
  add(item, "boot_mode", "Boot Mode", std::string("normal"));
  add(item, "local_host_name", "Computer Name", facts.HostName());
  add(item, "user_name", "User Name", userName(facts));
  add(item, "secure_vm", "Secure Virtual Memory", std::string("secure_vm_disabled"));
  add(item, "uptime", "Time since boot", uptime(facts));
  return {"SPSoftwareDataType", "Software", {item}};
}

// With no items the property list still carries the data type with an empty _items array, and the
// text report shows just the title.
ProfileSection WirelessOverview() { return {"SPAirPortDataType", "Wi-Fi", {}}; }

}  // namespace tools
