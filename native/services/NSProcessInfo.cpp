/*
 * Reads facts about the process and its machine from the platform's process-information object and
 * passes a few settings back to it. ProcessInfo supplies the shared wrapper, and the methods send
 * one message each, converting the answer to a fixed-width number, a string or a wrapper. Messages
 * that some systems lack are tested with RespondsToSelector first, because sending an unknown
 * selector raises an exception.
 */
#include "native/services/NSProcessInfo.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cstring>

namespace Cocoa {

namespace {

// Keeps the low 32 bits of a native count; 8 stays 8, while 0x100000001 would become 1.
std::uint32_t low32(unsigned long value) { return static_cast<std::uint32_t>(value); }

// Works on the object's own bytes, so a second call restores the value: 1 becomes
// 0x0100000000000000 and then 1 again.
void reverseBytes(std::int64_t& field) {
  auto* bytes = reinterpret_cast<unsigned char*>(&field);
  std::reverse(bytes, bytes + sizeof field);
}

}  // namespace

void NSProcessInfo::OSVersion::EndianSwap() {
  reverseBytes(MajorVersion);
  reverseBytes(MinorVersion);
  reverseBytes(PatchVersion);
}

std::string NSProcessInfo::OSVersion::StringValue(bool littleEndian) const {
  // The swap is made on a copy, since this method is const. Fields are taken to be little-endian
  // in memory, so only the big-endian form needs it. A MajorVersion of 14 starts with byte 0E and
  // seven zeros when little-endian, and with seven zeros and then 0E when big-endian.
  OSVersion copy = *this;
  if (!littleEndian) copy.EndianSwap();
  std::string bytes(sizeof copy, '\0');
  std::memcpy(bytes.data(), &copy, sizeof copy);
  return bytes;
}

Class NSProcessInfo::ClassRef() { return objc::cls<"NSProcessInfo">(); }

std::shared_ptr<NSProcessInfo> NSProcessInfo::ProcessInfo() {
  // A static initialiser runs once, even when several threads arrive together, and runs again at
  // the next call if it throws.
  static const std::shared_ptr<NSProcessInfo> shared =
      std::make_shared<NSProcessInfo>(objc::send<::id, "processInfo">(ClassRef()), false);
  return shared;
}

// Automatic termination is a newer system's: where it is not answered there is nothing to change.
void NSProcessInfo::DisableAutomaticTermination(const std::string& reason) {
  if (RespondsToSelector("disableAutomaticTermination:"))
    objc::send<void, "disableAutomaticTermination:">(Id(), objc::string(reason));
}

void NSProcessInfo::EnableAutomaticTermination(const std::string& reason) {
  if (RespondsToSelector("enableAutomaticTermination:"))
    objc::send<void, "enableAutomaticTermination:">(Id(), objc::string(reason));
}

void NSProcessInfo::DisableSuddenTermination() { objc::send<void, "disableSuddenTermination">(Id()); }
void NSProcessInfo::EnableSuddenTermination() { objc::send<void, "enableSuddenTermination">(Id()); }

std::uint32_t NSProcessInfo::ActiveProcessorCount() const {
  return low32(objc::send<unsigned long, "activeProcessorCount">(Id()));
}

std::shared_ptr<NSArray> NSProcessInfo::Arguments() const {
  return wrapOrNil<NSArray>(objc::send<::id, "arguments">(Id()));
}

bool NSProcessInfo::AutomaticTerminationSupportEnabled() const {
  // False thus means either that support is off or that the system does not know the setting.
  if (!RespondsToSelector("automaticTerminationSupportEnabled")) return false;
  return objc::send<BOOL, "automaticTerminationSupportEnabled">(Id());
}

void NSProcessInfo::AutomaticTerminationSupportEnabled(bool value) {
  // On a system without the setting the value is dropped, and the getter goes on answering false.
  if (RespondsToSelector("setAutomaticTerminationSupportEnabled:"))
    objc::send<void, "setAutomaticTerminationSupportEnabled:">(Id(), static_cast<BOOL>(value));
}

std::shared_ptr<NSDictionary> NSProcessInfo::Environment() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "environment">(Id()));
}

std::string NSProcessInfo::GloballyUniqueString() const {
  return objc::text(objc::send<::id, "globallyUniqueString">(Id()));
}

std::string NSProcessInfo::HostName() const { return objc::text(objc::send<::id, "hostName">(Id())); }

std::uint32_t NSProcessInfo::OperatingSystem() const {
  return low32(objc::send<unsigned long, "operatingSystem">(Id()));
}

std::string NSProcessInfo::OperatingSystemName() const {
  return objc::text(objc::send<::id, "operatingSystemName">(Id()));
}

NSProcessInfo::OSVersion NSProcessInfo::OperatingSystemVersion() const {
  if (!RespondsToSelector("operatingSystemVersion")) return {};
  // The native structure is received directly as an OSVersion, so the fields' number, order and
  // width must stay as they are.
  return objc::send<OSVersion, "operatingSystemVersion">(Id());
}

std::string NSProcessInfo::OperatingSystemVersionString() const {
  return objc::text(objc::send<::id, "operatingSystemVersionString">(Id()));
}

std::uint64_t NSProcessInfo::PhysicalMemory() const {
  return objc::send<unsigned long long, "physicalMemory">(Id());
}

// The native identifier is an int and is widened without loss.
std::int64_t NSProcessInfo::ProcessIdentifier() const { return objc::send<int, "processIdentifier">(Id()); }

std::string NSProcessInfo::ProcessName() const { return objc::text(objc::send<::id, "processName">(Id())); }

void NSProcessInfo::ProcessName(const std::string& value) {
  objc::send<void, "setProcessName:">(Id(), objc::string(value));
}

std::uint32_t NSProcessInfo::ProcessorCount() const {
  return low32(objc::send<unsigned long, "processorCount">(Id()));
}

// GNUstep declares the uptime as whole seconds in an unsigned integer, other systems as a double.
double NSProcessInfo::SystemUptime() const {
  // The declared result type decides how the message is sent: integer and floating results come
  // back in different registers, so asking for the wrong kind would yield a meaningless number. A
  // whole-second answer of 3600 becomes 3600.0.
  if (objc::declaredResult(Id(), objc::sel<"systemUptime">()).kind == objc::TypeKind::Floating)
    return objc::send<double, "systemUptime">(Id());
  return static_cast<double>(objc::send<unsigned long, "systemUptime">(Id()));
}

}  // namespace Cocoa
