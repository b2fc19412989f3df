/*
 * Gives C++ code the two shared Core Foundation booleans, with reading, ordering and property-list
 * loading. Requests by value go through Get to a two-slot cache, which MakeCache fills on first
 * use from constants that the CoreFoundation bundle exports. The slot order, false then true, is
 * relied on by both Get and MakeCache and must stay the same in both.
 */
#include "native/corefoundation/CFBoolean.h"

#include "native/corefoundation/CFBundle.h"
#include "platform/cf/CFBoolean.h"

namespace CoreFoundation {

CFBoolean::CFBoolean(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFBoolean::CFBoolean(bool value) : CFBoolean(Get(value)->Handle(), false) {}

bool CFBoolean::BooleanValue() const {
  return Handle() != nullptr && CFBooleanGetValue(static_cast<CFBooleanRef>(Handle())) != 0;
}

std::int64_t CFBoolean::Operator_Compare(bool other) const {
  if (BooleanValue() == other) return 0;
  // The values differ here: true against false gives 1, false against true gives -1.
  return other ? -1 : 1;
}

std::int64_t CFBoolean::Operator_Compare(const CFBoolean* other) const {
  return other == nullptr ? 1 : Operator_Compare(other->BooleanValue());
}

std::uint64_t CFBoolean::ClassID() {
  static const std::uint64_t id = CFBooleanGetTypeID();
  return id;
}

std::shared_ptr<CFBoolean> CFBoolean::Get(CFTypeRef reference) {
  return Get(CFBooleanGetValue(static_cast<CFBooleanRef>(reference)) != 0);
}

std::shared_ptr<CFBoolean> CFBoolean::Get(bool value) { return ObjectCache()[value ? 1 : 0]; }

std::shared_ptr<CFBoolean> CFBoolean::GetTrue() { return Get(true); }

std::shared_ptr<CFBoolean> CFBoolean::GetFalse() { return Get(false); }

std::shared_ptr<CFBoolean> CFBoolean::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFBoolean>(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFBoolean> CFBoolean::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFBoolean>(CFType::CreateFromPListString(bytes, 0));
}

const CFBoolean::Cache& CFBoolean::ObjectCache() {
  // If MakeCache throws because the bundle is not loaded, the static stays unset and the next call
  // tries again.
  static const Cache cache = MakeCache();
  return cache;
}

CFBoolean::Cache CFBoolean::MakeCache() {
  Cache cache;
  const char* names[] = {"kCFBooleanFalse", "kCFBooleanTrue"};
  for (std::size_t i = 0; i < cache.size(); ++i) {
    // The symbol is the address of a variable holding the constant, so it is dereferenced once to
    // reach the boolean itself.
    auto address = static_cast<const CFBooleanRef*>(SystemSymbol("com.apple.CoreFoundation", names[i]));
    cache[i] = std::make_shared<CFBoolean>(address == nullptr ? nullptr : *address, false);
  }
  return cache;
}

}  // namespace CoreFoundation
