/*
 * Turns files under the root into optional strings. Read fetches the bytes, Value trims them, and
 * the named facts are built on those two with fallbacks from one source to the next. Nothing is
 * cached, so each call opens its file again.
 */
#include "platform/tools/facts/FactSource.h"

#include "platform/tools/facts/TextFields.h"

#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>

namespace tools {

namespace {

constexpr std::size_t kMaximumFileSize = 1 << 20;

}  // namespace

FactSource::FactSource(std::filesystem::path root) : root_(std::move(root)) {}

FactSource FactSource::FromEnvironment() {
  const char* root = std::getenv("GULLRAKE_FACTS_ROOT");
  return FactSource(root != nullptr && *root != '\0' ? std::filesystem::path(root) : std::filesystem::path("/"));
}

std::optional<std::string> FactSource::Read(const std::string& path) const {
  // relative_path drops the leading slash; joining root_ with an absolute path would throw the
  // root away and read the real machine's file.
  std::ifstream in(root_ / std::filesystem::path(path).relative_path(), std::ios::binary);
  if (!in) return std::nullopt;
  // Files in /proc report a size of 0, so the text is read into a full-size buffer and cut to the
  // count received. A short read sets only the end and fail bits, hence the test of bad() alone.
  std::string text(kMaximumFileSize, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::optional<std::string> FactSource::Value(const std::string& path) const {
  auto text = Read(path);
  if (!text) return std::nullopt;
  std::string value = Trimmed(*text);
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<std::string> FactSource::KernelRelease() const {
  if (auto release = Value("/proc/sys/kernel/osrelease")) return release;
  utsname names{};
  // uname describes the running kernel, so it may not fill a gap in a fake tree.
  if (IsMachine() && uname(&names) == 0) return std::string(names.release);
  return std::nullopt;
}

std::optional<std::string> FactSource::Architecture() const {
  if (auto architecture = Value("/proc/sys/kernel/arch")) return architecture;
  utsname names{};
  if (IsMachine() && uname(&names) == 0) return std::string(names.machine);
  return std::nullopt;
}

std::optional<std::string> FactSource::HostName() const { return Value("/proc/sys/kernel/hostname"); }

std::optional<std::string> FactSource::OSReleaseField(const std::string& key) const {
  auto text = Read("/etc/os-release");
  // The second file is tried only when the first cannot be read, not when it merely lacks the key.
  if (!text) text = Read("/usr/lib/os-release");
  if (!text) return std::nullopt;
  auto value = AssignmentValue(*text, key);
  if (!value || value->empty()) return std::nullopt;
  return value;
}

}  // namespace tools
