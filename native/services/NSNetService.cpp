/*
 * Publishes or resolves a network service through the native object, and converts its addresses
 * and TXT records to plain values. Both factories end in made, which sets the starting state and
 * the delegate before a caller can publish or resolve. Publish, Resolve and Stop move mState
 * themselves, while outcomes arrive through the delegate. TXT records travel from Dictionary
 * through NSDictionary to NSData and back, and updatedData stands in for the native record after a
 * refusal.
 */
#include "native/services/NSNetService.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/ServiceWrappers.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cstdio>

namespace Cocoa {

namespace {

Class serviceClass() {
  // A lookup by name finds only classes already loaded, so registration comes first.
  RegisterServiceWrappers();
  return NSClassFromString("NSNetService");
}

// Network order puts the high byte first: 0x1F, 0x90 gives 0x1F90, port 8080.
std::uint16_t bigEndian16(const MemoryBlock& block, std::size_t offset) {
  return static_cast<std::uint16_t>(block.Byte(offset) << 8 | block.Byte(offset + 1));
}

// The address takes bytes 4 to 7, after family and port: C0 A8 01 14 reads as 192.168.1.20.
std::string ipv4(const MemoryBlock& a, std::uint16_t port) {
  return std::to_string(a.Byte(4)) + "." + std::to_string(a.Byte(5)) + "." + std::to_string(a.Byte(6)) + "." +
         std::to_string(a.Byte(7)) + ":" + std::to_string(port);
}

// RFC 4291 text: lower-case groups without leading zeros, the first longest run of two or more
// zero groups as "::".
std::string ipv6(const MemoryBlock& a, std::uint16_t port) {
  std::uint16_t groups[8];
  // Bytes 4 to 7 hold the flow information, so the groups start at byte 8 and end at byte 23.
  for (int i = 0; i < 8; ++i) groups[i] = bigEndian16(a, 8 + 2 * i);
  int runStart = -1, runLength = 0;
  for (int i = 0; i < 8;) {
    int j = i;
    while (j < 8 && groups[j] == 0) ++j;
    // The strict comparison keeps the first of equally long runs: 2001:db8:0:0:1:0:0:1 becomes
    // 2001:db8::1:0:0:1.
    if (j - i > runLength && j - i >= 2) runStart = i, runLength = j - i;
    // A nonzero group has j equal to i and moves on by one; a zero run is skipped whole.
    i = j == i ? i + 1 : j;
  }
  std::string text;
  for (int i = 0; i < 8; ++i) {
    if (i == runStart) {
      text += "::";
      // The loop's own increment adds the last step: a run at 2 of length 2 sets i to 3, and the
      // next group is 4.
      i += runLength - 1;
      continue;
    }
    // No separator follows "::", which already ends in a colon; so ::1 gets its last group
    // appended directly.
    if (!text.empty() && text.back() != ':') text += ':';
    char group[8];
    std::snprintf(group, sizeof group, "%x", groups[i]);
    text += group;
  }
  // The brackets keep the port's colon apart from those of the address.
  return "[" + text + "]:" + std::to_string(port);
}

}  // namespace

std::int64_t NetServicesErrorValue(const std::shared_ptr<Dictionary>& errorInfo, const std::string& constant) {
  // A missing dictionary or key gives 0, and so does a value that is not numeric.
  const Variant value = errorInfo == nullptr ? Variant(0) : errorInfo->Lookup(StringConstant(constant), 0);
  return value.IsNumeric() ? value.Int64Value() : 0;
}

std::shared_ptr<NSNetService> NSNetService::made(::id native, std::int64_t state) {
  if (native == nullptr) return nullptr;
  // The wrapper must be owned by a shared_ptr before the delegate is installed, since the delegate
  // map holds only a weak reference to it.
  auto service = std::make_shared<NSNetService>(native, true);
  service->mState = state;
  service->SetDelegate();
  return service;
}

std::shared_ptr<NSNetService> NSNetService::InitForPublishing(const std::string& name, const std::string& domain,
                                                              const std::string& type, std::int64_t port) {
  ::id native = objc::send<::id, "initWithDomain:type:name:port:">(Allocate(serviceClass()), objc::string(domain),
                                                                    objc::string(type), objc::string(name),
                                                                    static_cast<int>(port));
  // The native initializer takes domain and type before the name, unlike this method's parameters.
  return made(native, 100);
}

std::shared_ptr<NSNetService> NSNetService::InitForResolving(const std::string& name, const std::string& domain,
                                                             const std::string& type) {
  ::id native = objc::send<::id, "initWithDomain:type:name:">(Allocate(serviceClass()), objc::string(domain),
                                                               objc::string(type), objc::string(name));
  return made(native, 0);
}

namespace {

// Whether a TXT record can hold the dictionary's entries as they are: keys of printable ASCII
// without "=", each entry ("key=value") within the 255 bytes of its length byte. GNUstep cuts a
// longer entry and takes any key.
bool fitsTXTRecord(::id dictionary) {
  ::id keys = objc::send<::id, "allKeys">(dictionary);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(keys); ++i) {
    ::id key = objc::send<::id, "objectAtIndex:">(keys, i);
    if (objc::send<BOOL, "isKindOfClass:">(key, objc::cls<"NSString">()) == 0) return false;
    const std::string name = objc::text(key);
    // Bytes above 0x7E fail whether char is signed or not: as negative values they fall below
    // 0x20.
    if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) { return c < 0x20 || c > 0x7E || c == '='; }))
      return false;
    ::id value = objc::send<::id, "objectForKey:">(dictionary, key);
    std::size_t length = 0;
    if (objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSData">()) != 0)
      length = objc::send<unsigned long, "length">(value);
    else if (objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSString">()) != 0)
      length = objc::text(value).size();
    // The 1 counts the "=": a key of 3 bytes leaves room for a value of 251, as 3 + 1 + 251 is
    // 255.
    if (name.size() + 1 + length > 255) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<NSData> NSNetService::DataFromTXTRecordDictionary(const std::shared_ptr<NSDictionary>& dictionary) {
  // One entry that does not fit refuses the whole dictionary, so no record is made with an entry
  // cut short.
  if (idOf(dictionary) == nullptr || !fitsTXTRecord(dictionary->Id())) return nullptr;
  ::id data = objc::send<::id, "dataFromTXTRecordDictionary:">(serviceClass(), dictionary->Id());
  return wrapOrNil<NSData>(data);
}

std::shared_ptr<NSDictionary> NSNetService::DictionaryFromTXTRecordData(const std::shared_ptr<NSData>& data) {
  if (idOf(data) == nullptr) return nullptr;
  ::id dictionary = objc::send<::id, "dictionaryFromTXTRecordData:">(serviceClass(), data->Id());
  return wrapOrNil<NSDictionary>(dictionary);
}

std::string NSNetService::sockaddrToString(const MemoryBlock& address) {
  if (address.Size() < 2) return {};
  // BSD puts a length byte first; Linux a 16-bit family in the host's order (little-endian here).
  const bool linuxLayout = address.Byte(1) == 0;
  // An IPv4 record starts 02 00 on Linux and 10 02 on BSD, in hexadecimal; both give family 2.
  const int family = linuxLayout ? address.UInt16Value(0) : address.Byte(1);
  const bool v4 = family == 2;
  const bool v6 = linuxLayout ? family == 10 : family == 30;
  // 16 and 28 bytes are the full sizes of the IPv4 and IPv6 structures, so the reads stay inside
  // the block.
  if (v4 && address.Size() >= 16) return ipv4(address, bigEndian16(address, 2));
  if (v6 && address.Size() >= 28) return ipv6(address, bigEndian16(address, 2));
  return {};
}

std::string NSNetService::Name() const { return objc::text(objc::send<::id, "name">(Id())); }

std::string NSNetService::Type() const { return objc::text(objc::send<::id, "type">(Id())); }

std::string NSNetService::Domain() const { return objc::text(objc::send<::id, "domain">(Id())); }

std::string NSNetService::HostName() const { return objc::text(objc::send<::id, "hostName">(Id())); }

std::int64_t NSNetService::Port() const { return objc::send<long, "port">(Id()); }

std::vector<std::string> NSNetService::Addresses() const {
  std::vector<std::string> texts;
  const NSArray addresses(objc::send<::id, "addresses">(Id()), false);
  const auto count = static_cast<std::int64_t>(addresses.Count());
  // An address that cannot be shown still adds "", so positions match the native array.
  for (std::int64_t i = 0; i < count; ++i) texts.push_back(sockaddrToString(*NSData(addresses.Value(i), false).Data()));
  return texts;
}

::id NSNetService::GetDelegate() const { return objc::send<::id, "delegate">(Id()); }

void NSNetService::Publish(bool allowRenaming) {
  objc::send<void, "publishWithOptions:">(Id(), static_cast<unsigned long>(allowRenaming ? 0 : 1));
  mState = 101;
}

void NSNetService::Resolve(double timeout) {
  // Set before the send, so an outcome delivered during the call is not overwritten.
  mState = 1;
  objc::send<void, "resolveWithTimeout:">(Id(), timeout);
}

void NSNetService::Stop() {
  // Codes from 100 up belong to publishing: 102 becomes 103, while 2 becomes 1.
  mState = mState >= 100 ? 103 : 1;
  objc::send<void, "stop">(Id());
}

void NSNetService::StartMonitoring() {
  // In other states the call is ignored and the caller is not told.
  if (mState == 2) objc::send<void, "startMonitoring">(Id());
}

void NSNetService::StopMonitoring() {
  if (mState == 2) objc::send<void, "stopMonitoring">(Id());
}

void NSNetService::ScheduleInRunLoop() { scheduling_.Schedule(Id()); }

void NSNetService::RemoveFromRunLoop() { scheduling_.Remove(Id()); }

std::shared_ptr<NSData> NSNetService::TXTData() const {
  if (idOf(updatedData) != nullptr) return updatedData;
  ::id data = objc::send<::id, "TXTRecordData">(Id());
  return wrapOrNil<NSData>(data);
}

// Data the native service takes replaces any copy kept from an earlier refusal.
void NSNetService::TXTData(const std::shared_ptr<NSData>& data) {
  const bool taken = objc::send<unsigned char, "setTXTRecordData:">(Id(), idOf(data)) != 0;
  // A refused nullptr leaves nothing kept, so reads go back to the native record.
  updatedData = taken ? nullptr : data;
}

std::shared_ptr<Dictionary> NSNetService::ServiceTXTDictionary() const {
  // This reads kept data too, so a record the native service refused is still the one shown.
  auto decoded = DictionaryFromTXTRecordData(TXTData());
  if (idOf(decoded) == nullptr) return std::make_shared<Dictionary>();
  return decoded->Operator_Convert();
}

void NSNetService::ServiceTXTDictionary(const std::shared_ptr<Dictionary>& record) {
  // A record that does not fit arrives as nullptr, so nil is sent in place of a shortened record.
  TXTData(DataFromTXTRecordDictionary(NSDictionary::CreateFromDictionary(record)));
}

}  // namespace Cocoa
