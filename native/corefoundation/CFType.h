// The root of every Core Foundation wrapper. A wrapper holds one reference and owns the retains it
// took (one, normally): it adopts a reference its creator owned (hasOwnership true) or retains it,
// and gives every retain it still owns back when it goes, so Retain and Release never release twice.
// Members on an empty wrapper (no reference) answer 0, "" or Nil without calling the platform.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Variant.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace CoreFoundation {

class CFPropertyList;

class CFType : public Object {
 public:
  // Only an empty wrapper can be built this way around a reference: the root accepts no type.
  CFType(CFTypeRef reference, bool hasOwnership);
  ~CFType() override;

  // The reference, not retained.
  CFTypeRef Handle() const { return mRef; }
  CFTypeRef Operator_Convert() const { return mRef; }
  // The reference handed to collections; the null wrapper answers the platform's null object.
  virtual CFTypeRef Reference() const { return mRef; }
  bool IsNULL() const { return mRef == nullptr; }

  // Value equality ("CFEqual"); two empty wrappers are equal, an empty one equals only Nil.
  bool Equals(const CFType* other) const;
  // This reference minus the other's; against Nil 1 for a wrapper holding a reference, else 0.
  std::int64_t Operator_Compare(const CFType* other) const;
  std::uint64_t Hash() const;
  std::int64_t RefCount() const;
  std::int64_t debugRefCount() const { return RefCount(); }
  std::uint64_t TypeID() const;
  std::string Description() const;
  void Show() const;

  // Takes one more retain, owned by this wrapper until Release gives it back.
  void Retain();
  // Gives back one retain the wrapper owns; one that has given back its last forgets its reference.
  void Release();

  // The value in the framework's terms, as the class's handler gives it; Nil for kinds without one.
  Variant VariantValue() const { return Event_VariantValue(); }
  virtual Variant Event_VariantValue() const { return {}; }
  // The platform type id the class accepts (the one its constructors check); 0 for kinds without one.
  virtual std::uint64_t Event_ClassID() const { return 0; }

  // Writes this property list (XML or binary) to a temporary sibling renamed over the file, so a
  // failed write leaves the old file. False unless the file now holds the list (a folder or "" as
  // the file, a value that is no property list); IllegalCastException for a wrapper that is none.
  bool WriteToFile(const std::filesystem::path& file, bool asXML) const;

  // The most specific wrapper for the reference's type id; an empty plain wrapper for null.
  static std::shared_ptr<CFType> NewObject(CFTypeRef reference, bool hasOwnership, int mutability = 0);
  // A wrapper that retains the reference.
  static std::shared_ptr<CFType> FromHandle(CFTypeRef reference);
  // The platform's name of a type id ("CFString", ...); "" for 0.
  static std::string TypeDescription(std::uint64_t typeId);

  // The property list in a file's or a text's bytes (XML or binary), wrapped as NewObject does with
  // the same mutability; Nil when the bytes are no property list. A file that cannot be read raises
  // IOException.
  static std::shared_ptr<CFPropertyList> CreateFromPListFile(const std::filesystem::path& file, int mutability);
  static std::shared_ptr<CFPropertyList> CreateFromPListString(const std::string& bytes, int mutability);

 protected:
  CFType() = default;
  // Refuses a non-null reference whose type id is not `expected` with TypeMismatchException.
  CFType(CFTypeRef reference, bool hasOwnership, CFTypeID expected);

 private:
  // The reference when it is null or of the expected type; TypeMismatchException otherwise.
  static CFTypeRef VerifyType(CFTypeRef reference, CFTypeID expected);
  void AdoptNoVerify(CFTypeRef reference, bool hasOwnership);

  CFTypeRef mRef = nullptr;
  int retains_ = 0;
};

}  // namespace CoreFoundation
