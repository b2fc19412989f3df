#include "native/corefoundation/CFBundle.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFBundle.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

namespace CoreFoundation {

namespace {

CFStringRef text(const CFString& string) { return static_cast<CFStringRef>(string.Handle()); }

}  // namespace

CFBundle::CFBundle(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

void* CFBundle::DataPointerNotRetained(const std::string& name) const {
  if (bundle() == nullptr) return nullptr;
  return CFBundleGetDataPointerForName(bundle(), text(CFString(name)));
}

void* CFBundle::FunctionPointerNotRetained(const std::string& name) const {
  if (bundle() == nullptr) return nullptr;
  return CFBundleGetFunctionPointerForName(bundle(), text(CFString(name)));
}

std::string CFBundle::Identifier() const {
  if (bundle() == nullptr) return "";
  return CFString(CFBundleGetIdentifier(bundle()), false).StringValue();
}

std::shared_ptr<CFDictionary> CFBundle::InfoDictionary() const {
  if (bundle() == nullptr) return nullptr;
  return std::make_shared<CFDictionary>(CFBundleGetInfoDictionary(bundle()), false);
}

std::uint64_t CFBundle::ClassID() {
  static const std::uint64_t id = CFBundleGetTypeID();
  return id;
}

std::shared_ptr<CFBundle> CFBundle::WithIdentifier(const std::string& identifier) {
  return std::make_shared<CFBundle>(CFBundleGetBundleWithIdentifier(text(CFString(identifier))), false);
}

std::shared_ptr<CFBundle> CFBundle::MainBundle() { return std::make_shared<CFBundle>(CFBundleGetMainBundle(), false); }

std::shared_ptr<CFArray> CFBundle::NewCFBundlesFromFolder(const std::filesystem::path& folder) {
  id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string(folder.string()));
  return std::make_shared<CFArray>(
      CFBundleCreateBundlesFromDirectory(nullptr, reinterpret_cast<CFURLRef>(url), nullptr), true);
}

}  // namespace CoreFoundation
