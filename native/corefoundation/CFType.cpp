#include "native/corefoundation/CFType.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFMutableData.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/Exceptions.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace CoreFoundation {

namespace {

// The text of a string the caller owns, which is released.
std::string ownedText(CFStringRef string) {
  return CFString(string, true).StringValue();
}

std::string hex(const void* address) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lX", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(address)));
  return digits;
}

// The wrapper kinds by type id, in the order the factory tries them.
using Maker = std::shared_ptr<CFType> (*)(CFTypeRef reference, bool hasOwnership, int mutability);
struct WrapperKind {
  std::uint64_t (*classId)();
  Maker make;
};

template <class Immutable, class Mutable, int leastMutability>
std::shared_ptr<CFType> makeKind(CFTypeRef reference, bool hasOwnership, int mutability) {
  if (mutability >= leastMutability) return std::make_shared<Mutable>(reference, hasOwnership);
  return std::make_shared<Immutable>(reference, hasOwnership);
}

template <class Wrapper>
std::shared_ptr<CFType> make(CFTypeRef reference, bool hasOwnership, int) {
  return std::make_shared<Wrapper>(reference, hasOwnership);
}

std::shared_ptr<CFType> makeBoolean(CFTypeRef reference, bool hasOwnership, int) {
  auto shared = CFBoolean::Get(reference);
  if (hasOwnership) CFRelease(reference);  // the platform's booleans live for the whole process
  return shared;
}

const WrapperKind kinds[] = {
    {CFArray::ClassID, makeKind<CFArray, CFMutableArray, 1>},
    {CFBoolean::ClassID, makeBoolean},
    {CFBundle::ClassID, make<CFBundle>},
    {CFData::ClassID, makeKind<CFData, CFMutableData, 2>},
    {CFDate::ClassID, make<CFDate>},
    {CFDictionary::ClassID, makeKind<CFDictionary, CFMutableDictionary, 1>},
    {CFNumber::ClassID, make<CFNumber>},
    {CFString::ClassID, makeKind<CFString, CFMutableString, 2>},
    {CFURL::ClassID, make<CFURL>},
    {CFNull::ClassID, make<CFNull>},
    {CFUUID::ClassID, make<CFUUID>},
};

}  // namespace

CFType::CFType(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, 0) {}

CFType::CFType(CFTypeRef reference, bool hasOwnership, CFTypeID expected) {
  if (reference != nullptr && CFGetTypeID(reference) != expected) {
    throw TypeMismatchException("CFTypeRef &h" + hex(reference) + " has ID " + TypeDescription(CFGetTypeID(reference)) +
                                " but " + TypeDescription(expected) + " was expected.");
  }
  adopt(reference, hasOwnership);
}

CFType::~CFType() {
  for (; retains_ > 0; --retains_) CFRelease(ref_);
}

void CFType::adopt(CFTypeRef reference, bool hasOwnership) {
  ref_ = reference;
  if (hasOwnership) retains_ = reference != nullptr ? 1 : 0;
  else Retain();
}

void CFType::Retain() {
  if (ref_ == nullptr) return;
  CFRetain(ref_);
  ++retains_;
}

void CFType::Release() {
  if (retains_ == 0) return;
  CFRelease(ref_);
  if (--retains_ == 0) ref_ = nullptr;
}

bool CFType::Equals(const CFType* other) const {
  const bool otherEmpty = other == nullptr || other->ref_ == nullptr;
  if (ref_ == nullptr || otherEmpty) return ref_ == nullptr && otherEmpty;
  return CFEqual(ref_, other->ref_) != 0;
}

std::int64_t CFType::Operator_Compare(const CFType* other) const {
  if (other == nullptr) return ref_ != nullptr ? 1 : 0;
  const auto self = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(ref_));
  return static_cast<std::int64_t>(self - static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(other->ref_)));
}

std::uint64_t CFType::Hash() const { return ref_ == nullptr ? 0 : CFHash(ref_); }

std::int64_t CFType::RefCount() const { return ref_ == nullptr ? 0 : CFGetRetainCount(ref_); }

std::uint64_t CFType::TypeID() const { return ref_ == nullptr ? 0 : CFGetTypeID(ref_); }

std::string CFType::Description() const { return ref_ == nullptr ? "" : ownedText(CFCopyDescription(ref_)); }

void CFType::Show() const {
  if (ref_ != nullptr) CFShow(ref_);
}

std::string CFType::TypeDescription(std::uint64_t typeId) {
  if (typeId == 0) return "";
  return ownedText(CFCopyTypeIDDescription(typeId));
}

std::shared_ptr<CFType> CFType::NewObject(CFTypeRef reference, bool hasOwnership, int mutability) {
  if (reference == nullptr) return std::shared_ptr<CFType>(new CFType());
  const CFTypeID typeId = CFGetTypeID(reference);
  for (const WrapperKind& kind : kinds) {
    if (kind.classId() == typeId) return kind.make(reference, hasOwnership, mutability);
  }
  std::shared_ptr<CFType> plain(new CFType());
  plain->adopt(reference, hasOwnership);
  return plain;
}

std::shared_ptr<CFType> CFType::FromHandle(CFTypeRef reference) { return NewObject(reference, false, 0); }

std::shared_ptr<CFPropertyList> CFType::CreateFromPListFile(const std::filesystem::path& file, int mutability) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IOException("The file " + file.string() + " cannot be read.");
  return CreateFromPListString(std::string(std::istreambuf_iterator<char>(in), {}), mutability);
}

std::shared_ptr<CFPropertyList> CFType::CreateFromPListString(const std::string& bytes, int mutability) {
  CFData data{MemoryBlock(bytes)};
  CFPropertyListRef tree = CFPropertyListCreateFromXMLData(
      nullptr, static_cast<CFDataRef>(data.Handle()), static_cast<CFOptionFlags>(mutability), nullptr);
  return std::dynamic_pointer_cast<CFPropertyList>(NewObject(tree, true, mutability));
}

bool CFType::WriteToFile(const std::filesystem::path& file, bool asXML) const {
  if (dynamic_cast<const CFPropertyList*>(this) == nullptr) throw IllegalCastException();
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string()));
  CFType stream(CFWriteStreamCreateWithFile(nullptr, reinterpret_cast<CFURLRef>(url)), true, CFWriteStreamGetTypeID());
  auto streamRef = static_cast<CFWriteStreamRef>(const_cast<void*>(stream.Handle()));
  if (streamRef == nullptr || !CFWriteStreamOpen(streamRef)) return false;
  CFErrorRef error = nullptr;
  const CFIndex written = CFPropertyListWrite(
      ref_, streamRef, asXML ? kCFPropertyListXMLFormat_v1_0 : kCFPropertyListBinaryFormat_v1_0, 0, &error);
  if (error != nullptr) CFRelease(error);
  // A stream released without closing leaves the old file.
  if (error != nullptr || written <= 0) return false;
  CFWriteStreamClose(streamRef);
  return true;
}

}  // namespace CoreFoundation
