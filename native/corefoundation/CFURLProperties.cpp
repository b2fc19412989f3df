// The resource values of a URL's file and the URL's derived texts.
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/SymbolRegistry.h"

namespace CoreFoundation {

namespace {

// The one platform error code that ResourcePropertyForKey turns into null instead of an exception.
constexpr std::int64_t kNoSuchFile = 260;

using CopyResourceProperty = Boolean(CFURLRef, CFStringRef, void*, CFErrorRef*);

}  // namespace

// Works in two lookups by name: the key's string constant from the Carbon bundle, then the copy
// function from the symbol registry. The empty wrapper leaves before either, so it needs neither
// bundle nor function.
CFTypeRef CFURL::ResourcePropertyForKey(const std::string& key) const {
  if (url() == nullptr) return nullptr;
  auto carbon = CFBundle::NewCFBundleFromID("com.apple.Carbon");
  if (carbon == nullptr) throw NilObjectException("CFURL: the Carbon bundle is missing.");
  // Owning the retained constant here gives it back on each way out, the exceptions included.
  const CFString constant(carbon->StringPointerRetained(key), true);
  // The registry's pointer is cast to the alias declared above, so that signature must match the
  // platform function exactly; the compiler cannot check it.
  auto copy = reinterpret_cast<CopyResourceProperty*>(
      SymbolRegistry::Function("Carbon.framework", "CFURLCopyResourcePropertyForKey"));
  CFTypeRef value = nullptr;
  CFErrorRef error = nullptr;
  // Success can still leave the value null, which is how an attribute the item lacks is reported.
  if (copy(url(), static_cast<CFStringRef>(constant.Handle()), &value, &error) != 0) return value;
  if (error == nullptr) return nullptr;
  // Adopted before its code is read, so the error is released on both the quiet return and the
  // throw.
  const CFError failure(error, true);
  if (failure.Code() == kNoSuchFile) return nullptr;
  throw failure.Operator_Convert();
}

// Adopts the +1 value and turns null into Nil, so the getters below do not answer an empty
// wrapper. The template is defined in this source file, so getters that use it belong here too.
template <class Wrapper>
std::shared_ptr<Wrapper> CFURL::Resource(const std::string& key) const {
  CFTypeRef value = ResourcePropertyForKey(key);
  return value == nullptr ? nullptr : std::make_shared<Wrapper>(value, true);
}

// In this and the following getters the key is the exported symbol's exact name, looked up at run
// time: a misspelt one compiles and shows up only when called.
std::shared_ptr<CFDate> CFURL::AttributeModificationDate() const {
  return Resource<CFDate>("kCFURLAttributeModificationDateKey");
}
std::shared_ptr<CFDate> CFURL::ContentAccessDate() const { return Resource<CFDate>("kCFURLContentAccessDateKey"); }
std::shared_ptr<CFDate> CFURL::ContentModificationDate() const {
  return Resource<CFDate>("kCFURLContentModificationDateKey");
}
std::shared_ptr<CFDate> CFURL::CreationDate() const { return Resource<CFDate>("kCFURLCreationDateKey"); }
std::shared_ptr<CFNumber> CFURL::FileSize() const { return Resource<CFNumber>("kCFURLFileSizeKey"); }
// The key need not follow the method's name: here it lacks "Hard", and the one for IsAlias adds
// "File".
std::shared_ptr<CFNumber> CFURL::HardLinkCount() const { return Resource<CFNumber>("kCFURLLinkCountKey"); }
std::shared_ptr<CFBoolean> CFURL::HasHiddenExtension() const {
  return Resource<CFBoolean>("kCFURLHasHiddenExtensionKey");
}
std::shared_ptr<CFBoolean> CFURL::IsAlias() const { return Resource<CFBoolean>("kCFURLIsAliasFileKey"); }
std::shared_ptr<CFBoolean> CFURL::IsDirectory() const { return Resource<CFBoolean>("kCFURLIsDirectoryKey"); }
std::shared_ptr<CFBoolean> CFURL::IsExecutable() const { return Resource<CFBoolean>("kCFURLIsExecutableKey"); }
std::shared_ptr<CFBoolean> CFURL::IsHidden() const { return Resource<CFBoolean>("kCFURLIsHiddenKey"); }
std::shared_ptr<CFBoolean> CFURL::IsMountTrigger() const { return Resource<CFBoolean>("kCFURLIsMountTriggerKey"); }
std::shared_ptr<CFBoolean> CFURL::IsPackage() const { return Resource<CFBoolean>("kCFURLIsPackageKey"); }
std::shared_ptr<CFBoolean> CFURL::IsReadable() const { return Resource<CFBoolean>("kCFURLIsReadableKey"); }
std::shared_ptr<CFBoolean> CFURL::IsRegularFile() const { return Resource<CFBoolean>("kCFURLIsRegularFileKey"); }
std::shared_ptr<CFBoolean> CFURL::IsSymbolicLink() const { return Resource<CFBoolean>("kCFURLIsSymbolicLinkKey"); }
std::shared_ptr<CFBoolean> CFURL::IsSystemImmutable() const {
  return Resource<CFBoolean>("kCFURLIsSystemImmutableKey");
}
std::shared_ptr<CFBoolean> CFURL::IsUserImmutable() const { return Resource<CFBoolean>("kCFURLIsUserImmutableKey"); }
std::shared_ptr<CFBoolean> CFURL::IsVolume() const { return Resource<CFBoolean>("kCFURLIsVolumeKey"); }
std::shared_ptr<CFBoolean> CFURL::IsWritable() const { return Resource<CFBoolean>("kCFURLIsWritableKey"); }
std::shared_ptr<CFNumber> CFURL::LabelNumber() const { return Resource<CFNumber>("kCFURLLabelNumberKey"); }
std::shared_ptr<CFString> CFURL::LocalizedLabel() const { return Resource<CFString>("kCFURLLocalizedLabelKey"); }
std::shared_ptr<CFString> CFURL::LocalizedName() const { return Resource<CFString>("kCFURLLocalizedNameKey"); }
std::shared_ptr<CFString> CFURL::LocalizedTypeDescription() const {
  return Resource<CFString>("kCFURLLocalizedTypeDescriptionKey");
}
std::shared_ptr<CFString> CFURL::Name() const { return Resource<CFString>("kCFURLNameKey"); }
// The value goes through CFURL's checking constructor, so anything but a URL raises
// TypeMismatchException.
std::shared_ptr<CFURL> CFURL::ParentDirectoryURL() const { return Resource<CFURL>("kCFURLParentDirectoryURLKey"); }
std::shared_ptr<CFNumber> CFURL::TotalFileAllocatedSize() const {
  return Resource<CFNumber>("kCFURLTotalFileAllocatedSizeKey");
}
std::shared_ptr<CFString> CFURL::TypeIdentifier() const { return Resource<CFString>("kCFURLTypeIdentifierKey"); }
std::shared_ptr<CFURL> CFURL::VolumeURL() const { return Resource<CFURL>("kCFURLVolumeURLKey"); }

// Tests that an answer came, not what it says: a folder answers a false Boolean, which is still a
// wrapper, so it exists. A failure other than a missing file raises instead of answering False.
bool CFURL::Exists() const { return IsRegularFile() != nullptr; }

std::shared_ptr<CFURL> CFURL::BaseURL() const {
  if (url() == nullptr) return nullptr;
  CFURLRef base = CFURLGetBaseURL(url());
  // The platform only lends the base, so the wrapper must retain it; adopting it would release a
  // reference the URL still owns.
  return base == nullptr ? nullptr : std::make_shared<CFURL>(base, false);
}

std::string CFURL::RelativeURL() const {
  // This string is lent too, hence false.
  return url() == nullptr ? "" : CFString(CFURLGetString(url()), false).StringValue();
}

// For "img/x.png" with a base, RelativeURL gives just that text, while this gives it joined to the
// base. An empty wrapper passes through AbsoluteURL as an empty one and ends as "".
std::string CFURL::StringValue() const { return AbsoluteURL()->RelativeURL(); }

std::shared_ptr<FolderItem> CFURL::Item() const {
  bool isFile = false;
  // Resolving against the base gives a relative file URL its full path. The flag, not an empty
  // text, decides whether there is an item.
  const std::string path = Path(true, isFile);
  return isFile ? GetFolderItem(path) : nullptr;
}

}  // namespace CoreFoundation
