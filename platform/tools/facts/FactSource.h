// Reads the machine's facts from files under a root folder: "/" for the machine itself, or the
// folder named by the environment variable GULLRAKE_FACTS_ROOT, which only tests set to a fake
// tree of /proc, /sys and /etc files. Nothing here needs privileges; a file that is missing or
// unreadable is simply no fact.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tools {

class FactSource {
 public:
  explicit FactSource(std::filesystem::path root);
  static FactSource FromEnvironment();

  // Whether the facts are the running machine's own.
  bool IsMachine() const { return root_ == "/"; }
  // The file at the absolute path (taken under the root), at most 1 MiB of it.
  std::optional<std::string> Read(const std::string& path) const;
  // The file's text with white space and NUL bytes trimmed at both ends; nothing when that is empty.
  std::optional<std::string> Value(const std::string& path) const;
  // The kernel's release and machine architecture, and the host name.
  std::optional<std::string> KernelRelease() const;
  std::optional<std::string> Architecture() const;
  std::optional<std::string> HostName() const;
  // The os-release file's field (quotes and escapes removed).
  std::optional<std::string> OSReleaseField(const std::string& key) const;

 private:
  std::filesystem::path root_;
};

}  // namespace tools
