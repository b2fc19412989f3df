// The platform's process-information object: the program's arguments, environment, names and
// identifier, the machine's processors, memory and uptime, the system's name and version, and the
// sudden and automatic termination switches.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSArray;
class NSDictionary;

class NSProcessInfo : public NSObject {
 public:
  // The layout of the platform's answer to "operatingSystemVersion".
  struct OSVersion {
    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;
    std::int64_t PatchVersion = 0;

    // Reverses the bytes of each field in place.
    void EndianSwap();
    // The structure's 24 bytes, each field little-endian (true) or big-endian (false).
    std::string StringValue(bool littleEndian) const;
  };

  using NSObject::NSObject;

  // The running process's object; the same wrapper on every call.
  static std::shared_ptr<NSProcessInfo> ProcessInfo();

  void DisableAutomaticTermination(const std::string& reason);
  void EnableAutomaticTermination(const std::string& reason);
  void DisableSuddenTermination();
  void EnableSuddenTermination();

  std::uint32_t ActiveProcessorCount() const;
  std::shared_ptr<NSArray> Arguments() const;
  bool AutomaticTerminationSupportEnabled() const;
  void AutomaticTerminationSupportEnabled(bool value);
  std::shared_ptr<NSDictionary> Environment() const;
  std::string GloballyUniqueString() const;
  std::string HostName() const;
  std::uint32_t OperatingSystem() const;
  std::string OperatingSystemName() const;
  // (0, 0, 0) when the object does not answer "operatingSystemVersion".
  OSVersion OperatingSystemVersion() const;
  std::string OperatingSystemVersionString() const;
  std::uint64_t PhysicalMemory() const;
  std::int64_t ProcessIdentifier() const;
  std::string ProcessName() const;
  void ProcessName(const std::string& value);
  std::uint32_t ProcessorCount() const;
  double SystemUptime() const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
