/*
 * Manages the lifetime of one platform reference and builds the fitting wrapper for a reference of
 * any type. mRef and retains_ belong together: retains_ counts the references this wrapper must
 * give back, and the destructor releases that many. The checked constructors go through VerifyType
 * and then AdoptNoVerify, while NewObject picks a wrapper by type ID from a table. Property lists
 * are read from files or bytes and written through a write stream.
 */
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
#include "native/corefoundation/CFPropertyList.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "native/corefoundation/CFUUID.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/cf/CoreFoundation.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <fstream>
#include <iterator>

namespace CoreFoundation {

namespace {

// The text of a string the caller owns, which is released.
std::string ownedText(CFStringRef string) {
  return CFString(string, true).StringValue();
}

// The wrapper kinds by type id, in the order the factory tries them.
using Maker = std::shared_ptr<CFType> (*)(CFTypeRef reference, bool hasOwnership, int mutability);
// The ID is kept as a function, so building the table asks the platform for nothing; IDs are asked
// for during a lookup.
struct WrapperKind {
  std::uint64_t (*classId)();
  Maker make;
};

// The caller's number picks the wrapper; the object itself is not asked whether it is mutable.
// Arrays and dictionaries turn mutable from 1, data and strings from 2, so 1 gives a
// CFMutableArray but a plain CFString.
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
  // Get is not told of the ownership, so an owned reference is given back here.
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

// No real type has ID 0, so this accepts only null; NewObject wraps unlisted types through
// AdoptNoVerify instead.
CFType::CFType(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, 0) {}

CFType::CFType(CFTypeRef reference, bool hasOwnership, CFTypeID expected) {
  // A mismatch raises before anything is adopted, so an owned reference is then still the caller's
  // to release.
  AdoptNoVerify(VerifyType(reference, expected), hasOwnership);
}

CFTypeRef CFType::VerifyType(CFTypeRef reference, CFTypeID expected) {
  // Null passes for every expected type, which lets a typed wrapper be empty.
  if (reference != nullptr && CFGetTypeID(reference) != expected) {
    throw TypeMismatchException("CFTypeRef &h" + HexAddress(reference) + " has ID " + TypeDescription(CFGetTypeID(reference)) +
                                " but " + TypeDescription(expected) + " was expected.");
  }
  return reference;
}

CFType::~CFType() {
  for (; retains_ > 0; --retains_) CFRelease(mRef);
}

// Overwrites mRef without releasing what it held, so the wrapper must be empty. An owned reference
// counts as the one retain; otherwise the wrapper takes its own.
void CFType::AdoptNoVerify(CFTypeRef reference, bool hasOwnership) {
  mRef = reference;
  if (hasOwnership) retains_ = reference != nullptr ? 1 : 0;
  else Retain();
}

void CFType::Retain() {
  if (mRef == nullptr) return;
  CFRetain(mRef);
  ++retains_;
}

void CFType::Release() {
  if (retains_ == 0) return;
  CFRelease(mRef);
  // After its last release the wrapper turns empty instead of keeping a reference that may be
  // gone. Adopted as owned and retained once, the count is 2: the first Release leaves 1, the
  // second clears mRef.
  if (--retains_ == 0) mRef = nullptr;
}

bool CFType::Equals(const CFType* other) const {
  const bool otherEmpty = other == nullptr || other->mRef == nullptr;
  // Nil counts as empty, and two empty sides are equal. CFEqual is reached only with two
  // references, as it must not get null.
  if (mRef == nullptr || otherEmpty) return mRef == nullptr && otherEmpty;
  return CFEqual(mRef, other->mRef) != 0;
}

std::int64_t CFType::Operator_Compare(const CFType* other) const {
  if (other == nullptr) return mRef != nullptr ? 1 : 0;
  // Orders by address. The subtraction is unsigned so that it may wrap, where a signed one could
  // overflow: &h1000 against &h1010 gives -16.
  const auto self = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(mRef));
  return static_cast<std::int64_t>(self - static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(other->mRef)));
}

std::uint64_t CFType::Hash() const { return mRef == nullptr ? 0 : CFHash(mRef); }

std::int64_t CFType::RefCount() const { return mRef == nullptr ? 0 : CFGetRetainCount(mRef); }

std::uint64_t CFType::TypeID() const { return mRef == nullptr ? 0 : CFGetTypeID(mRef); }

std::string CFType::Description() const { return mRef == nullptr ? "" : ownedText(CFCopyDescription(mRef)); }

void CFType::Show() const {
  if (mRef != nullptr) CFShow(mRef);
}

std::string CFType::TypeDescription(std::uint64_t typeId) {
  if (typeId == 0) return "";
  return ownedText(CFCopyTypeIDDescription(typeId));
}

std::shared_ptr<CFType> CFType::NewObject(CFTypeRef reference, bool hasOwnership, int mutability) {
  // Null gives an empty wrapper, not Nil, and must be caught before CFGetTypeID.
  if (reference == nullptr) return std::shared_ptr<CFType>(new CFType());
  const CFTypeID typeId = CFGetTypeID(reference);
  for (const WrapperKind& kind : kinds) {
    if (kind.classId() == typeId) return kind.make(reference, hasOwnership, mutability);
  }
  std::shared_ptr<CFType> plain(new CFType());
  plain->AdoptNoVerify(reference, hasOwnership);
  return plain;
}

std::shared_ptr<CFType> CFType::FromHandle(CFTypeRef reference) { return NewObject(reference, false, 0); }

std::shared_ptr<CFPropertyList> CFType::CreateFromPListFile(const std::filesystem::path& file, int mutability) {
  const std::string unreadable = "The file " + file.string() + " cannot be read.";
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IOException(unreadable);
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure&) {  // a folder opens, then its reading fails
    throw IOException(unreadable);
  }
  return CreateFromPListString(bytes, mutability);
}

std::shared_ptr<CFPropertyList> CFType::CreateFromPListString(const std::string& bytes, int mutability) {
  std::string errorMessage;
  return NewCFPropertyList(bytes, mutability, errorMessage);
}

bool CFType::WriteToFile(const std::filesystem::path& file, bool asXML) const {
  const auto* list = dynamic_cast<const CFPropertyList*>(this);
  if (list == nullptr) throw IllegalCastException();
  if (file.empty()) return false;
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(file.string()));
  // The local wrapper owns the stream, so every return below releases it. A failed create gives
  // null, which the type check lets through and the next test catches.
  CFType stream(CFWriteStreamCreateWithFile(nullptr, reinterpret_cast<CFURLRef>(url)), true, CFWriteStreamGetTypeID());
  auto streamRef = static_cast<CFWriteStreamRef>(const_cast<void*>(stream.Handle()));
  if (streamRef == nullptr || !CFWriteStreamOpen(streamRef)) return false;
  std::string errorMessage;
  // A stream released without closing leaves the old file.
  if (!Write(*list, streamRef, asXML ? kCFPropertyListXMLFormat_v1_0 : kCFPropertyListBinaryFormat_v1_0,
             errorMessage)) {
    return false;
  }
  CFWriteStreamClose(streamRef);
  // CFWriteStreamClose returns nothing, so the status afterwards is what tells whether the file
  // was finished.
  return CFWriteStreamGetStatus(streamRef) == kCFStreamStatusClosed;
}

}  // namespace CoreFoundation
