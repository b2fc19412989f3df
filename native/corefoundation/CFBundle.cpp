/*
 * Finds bundles and reads what they hold: identifiers, information dictionaries, folder URLs, code
 * and exported symbols. Ownership follows the platform's naming: results of Get calls are wrapped
 * with false, those of Create and Copy calls with true. NewCFBundle and MakeCFURL turn a null
 * reference into Nil, so callers test the pointer and not the handle. SystemSymbol builds on the
 * identifier lookup to fetch framework constants by name, and the boolean, date and dictionary
 * wrappers depend on it.
 */
#include "native/corefoundation/CFBundle.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "platform/cf/CFBundle.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

namespace CoreFoundation {

namespace {

// The result is borrowed from the CFString. Callers pass a temporary inside the platform call
// itself, which keeps it alive until that call returns; a result stored in a variable could
// outlive its string.
CFStringRef text(const CFString& string) { return static_cast<CFStringRef>(string.Handle()); }

CFStringRef emptyString() { return CFStringCreateWithCString(nullptr, "", kCFStringEncodingUTF8); }

}  // namespace

CFBundle::CFBundle(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CFBundle::CFBundle() : CFBundle(CFBundleGetMainBundle(), false) {}

void* CFBundle::DataPointerNotRetained(const std::string& name) const {
  if (bundle() == nullptr) return nullptr;
  return CFBundleGetDataPointerForName(bundle(), text(CFString(name)));
}

void* CFBundle::FunctionPointerForName(const std::string& name) const {
  if (bundle() == nullptr) return nullptr;
  return CFBundleGetFunctionPointerForName(bundle(), text(CFString(name)));
}

CFStringRef CFBundle::StringPointerRetained(const std::string& name) const {
  auto address = static_cast<const CFStringRef*>(DataPointerNotRetained(name));
  // Both ways out give the caller one reference to release: the fallback is newly created, the
  // constant gets its own retain. A symbol that exists but holds null counts as missing.
  if (address == nullptr || *address == nullptr) return emptyString();
  return static_cast<CFStringRef>(CFRetain(*address));
}

std::string CFBundle::Identifier() const {
  if (bundle() == nullptr) return "";
  return CFString(CFBundleGetIdentifier(bundle()), false).StringValue();
}

std::shared_ptr<CFDictionary> CFBundle::InfoDictionary() const {
  if (bundle() == nullptr) return nullptr;
  return std::make_shared<CFDictionary>(CFBundleGetInfoDictionary(bundle()), false);
}

std::shared_ptr<CFType> CFBundle::InfoDictionaryValue(const std::string& key) const {
  if (bundle() == nullptr) return nullptr;
  CFTypeRef value = CFBundleGetValueForInfoDictionaryKey(bundle(), text(CFString(key)));
  return value == nullptr ? nullptr : NewObject(value, false, 0);
}

bool CFBundle::Load() const {
  if (bundle() == nullptr) return false;
  CFErrorRef error = nullptr;
  const bool loaded = CFBundleLoadExecutableAndReturnError(bundle(), &error) != 0;
  // An error filled in by the platform belongs to this method; the raise takes it over and does
  // not return. A failure without an error object ends as false.
  if (error != nullptr) CFError::RaiseExceptionAndRelease(error);
  return loaded;
}

std::shared_ptr<CFURL> CFBundle::URL() const {
  return bundle() == nullptr ? nullptr : MakeCFURL(CFBundleCopyBundleURL(bundle()), true);
}

std::shared_ptr<CFURL> CFBundle::ExecutableFile() const {
  return bundle() == nullptr ? nullptr : MakeCFURL(CFBundleCopyExecutableURL(bundle()), true);
}

std::shared_ptr<CFURL> CFBundle::FrameworksDirectory() const {
  return bundle() == nullptr ? nullptr : MakeCFURL(CFBundleCopyPrivateFrameworksURL(bundle()), true);
}

std::shared_ptr<CFURL> CFBundle::ResourcesDirectory() const {
  return bundle() == nullptr ? nullptr : MakeCFURL(CFBundleCopyResourcesDirectoryURL(bundle()), true);
}

std::shared_ptr<CFURL> CFBundle::SupportFilesDirectory() const {
  return bundle() == nullptr ? nullptr : MakeCFURL(CFBundleCopySupportFilesDirectoryURL(bundle()), true);
}

std::filesystem::path CFBundle::FolderItemValue() const {
  auto url = URL();
  if (url == nullptr) throw NilObjectException("CFBundle.FolderItemValue: the bundle has no URL.");
  // CFURL and NSURL are toll-free bridged, so the handle can receive the path message directly.
  // The local url keeps the object alive meanwhile.
  id native = static_cast<id>(const_cast<void*>(url->Handle()));
  return objc::text(objc::send<id, "path">(native));
}

std::shared_ptr<CFURL> CFBundle::Resource(const std::string&, const std::string&, const std::string&) const {
  throw RuntimeException();
}

std::uint64_t CFBundle::ClassID() {
  static const std::uint64_t id = CFBundleGetTypeID();
  return id;
}

std::shared_ptr<CFBundle> CFBundle::Application() {
  static const auto application = std::make_shared<CFBundle>();
  return application;
}

std::shared_ptr<CFBundle> CFBundle::NewCFBundleFromID(const std::string& identifier) {
  return NewCFBundle(CFBundleGetBundleWithIdentifier(text(CFString(identifier))), false);
}

std::shared_ptr<CFBundle> CFBundle::NewCFBundleFromURL(const CFURL* url) {
  if (url == nullptr || url->Handle() == nullptr) return nullptr;
  return NewCFBundle(CFBundleCreate(nullptr, static_cast<CFURLRef>(url->Handle())), true);
}

std::shared_ptr<CFArray> CFBundle::NewCFBundlesFromFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_shared<CFArray>(nullptr, true);  // no folder, not the current one
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(folder.string()));
  // The cast relies on the same bridging in the other direction. The null type argument sets no
  // filter on the bundle type.
  return std::make_shared<CFArray>(
      CFBundleCreateBundlesFromDirectory(nullptr, reinterpret_cast<CFURLRef>(url), nullptr), true);
}

std::shared_ptr<CFBundle> CFBundle::NewCFBundle(CFTypeRef reference, bool hasOwnership) {
  return reference == nullptr ? nullptr : std::make_shared<CFBundle>(reference, hasOwnership);
}

std::shared_ptr<CFURL> CFBundle::MakeCFURL(CFTypeRef reference, bool hasOwnership) {
  return reference == nullptr ? nullptr : std::make_shared<CFURL>(reference, hasOwnership);
}

// Yields the address of the exported variable: a caller that wants a pointer constant or a number
// must read through it, while a struct of callbacks is used at that address. The bundle is looked
// up again on each call, so callers that need a value often keep it themselves, as CFBoolean's
// cache does.
const void* SystemSymbol(const std::string& bundleIdentifier, const std::string& name) {
  auto bundle = CFBundle::NewCFBundleFromID(bundleIdentifier);
  if (bundle == nullptr) throw NilObjectException("The bundle " + bundleIdentifier + " is not loaded.");
  return bundle->DataPointerNotRetained(name);
}

std::shared_ptr<CFBundle> Bundle() { return CFBundle::NewCFBundleFromID("com.apple.CoreFoundation"); }

CFStringRef CFConstant(const std::string& name) {
  auto bundle = Bundle();
  if (bundle == nullptr) throw NilObjectException("CFConstant: the CoreFoundation bundle is missing.");
  return bundle->StringPointerRetained(name);
}

const void* kCFAllocatorNull() {
  // The export is a variable holding the allocator pointer, hence the cast to a pointer to a
  // pointer. A missing export gives nullptr, but a missing bundle raises from SystemSymbol.
  auto address = static_cast<const void* const*>(SystemSymbol("com.apple.CoreFoundation", "kCFAllocatorNull"));
  return address == nullptr ? nullptr : *address;
}

}  // namespace CoreFoundation
