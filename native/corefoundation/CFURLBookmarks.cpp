// Bookmarks of file URLs and the resolution of alias files.
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/carbon/AliasRecord.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/SymbolRegistry.h"

#include <fstream>
#include <iterator>

namespace CoreFoundation {

namespace {

// Alias records are small; a bigger file is no alias.
constexpr std::streamoff kLargestAlias = 64 * 1024;

using CreateBookmarkDataFunction = CFDataRef(CFAllocatorRef, CFURLRef, CFURLBookmarkCreationOptions, CFArrayRef,
                                             CFURLRef, CFErrorRef*);
using CreateBookmarkDataFromFileFunction = CFDataRef(CFAllocatorRef, CFURLRef, CFErrorRef*);
using CreateByResolvingBookmarkDataFunction = CFURLRef(CFAllocatorRef, CFDataRef, CFURLBookmarkResolutionOptions,
                                                       CFURLRef, CFArrayRef, Boolean*, CFErrorRef*);

// The keys as the platform's array; null for none.
std::shared_ptr<CFArray> keyArray(const std::vector<std::string>& keys) {
  // No keys travel as null, not as an empty array; handle() passes that null on to the platform.
  return keys.empty() ? nullptr : std::make_shared<CFArray>(keys);
}

// The reference is borrowed, so callers keep the array in a local variable until the platform call
// has returned.
CFArrayRef handle(const std::shared_ptr<CFArray>& array) {
  return array == nullptr ? nullptr : static_cast<CFArrayRef>(array->Handle());
}

// The result, adopted; a platform error raises it.
template <class Wrapper>
std::shared_ptr<Wrapper> adopted(CFTypeRef result, CFErrorRef error) {
  // An error outweighs a result. The result is released first because raising leaves this function
  // before any wrapper could adopt it.
  if (error != nullptr) {
    if (result != nullptr) CFRelease(result);
    CFError::RaiseExceptionAndRelease(error);
  }
  // Null without an error is no failure and becomes Nil.
  return result == nullptr ? nullptr : std::make_shared<Wrapper>(result, true);
}

}  // namespace

// Decides by the file's content, not by the platform's resource value: the bytes must decode as an
// alias record. A file that cannot be opened counts as no alias.
bool CFURL::IsAliasFile(const FolderItem& item) {
  // Opening at the end makes tellg the file's size, so a big file is refused before any of it is
  // read: 65536 bytes still pass, 65537 do not.
  std::ifstream in(item.Path(), std::ios::binary | std::ios::ate);
  if (!in || in.tellg() > kLargestAlias) return false;
  // Back to the start, or the read below would find nothing.
  in.seekg(0);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  return Carbon::AliasRecord::Decode(bytes).has_value();
}

std::shared_ptr<CFData> CFURL::CreateBookmarkData(const std::shared_ptr<FolderItem>& item, std::uint32_t options,
                                                  const std::vector<std::string>& propertyKeys,
                                                  const std::shared_ptr<FolderItem>& relativeTo) {
  if (item == nullptr) return nullptr;
  // Without resolving, an alias file is bookmarked as itself, not as its original; the same holds
  // for the relative item below.
  const CFURL target(item, false);
  const auto keys = keyArray(propertyKeys);
  const auto relative = relativeTo == nullptr ? nullptr : std::make_shared<CFURL>(relativeTo, false);
  auto create = CarbonFunction<CreateBookmarkDataFunction>("CFURLCreateBookmarkData");
  CFErrorRef error = nullptr;
  CFDataRef data = create(nullptr, target.url(), options, handle(keys), relative ? relative->url() : nullptr, &error);
  return adopted<CFData>(data, error);
}

std::shared_ptr<CFData> CFURL::CreateBookmarkDataFromFile(const std::shared_ptr<FolderItem>& item) {
  if (item == nullptr) return nullptr;
  // This must not resolve: with true the constructor would go through ItemReference and
  // ResolvedAliasReference back into this method for the same alias, without end.
  const CFURL alias(item, false);
  auto create = CarbonFunction<CreateBookmarkDataFromFileFunction>("CFURLCreateBookmarkDataFromFile");
  CFErrorRef error = nullptr;
  CFDataRef data = create(nullptr, alias.url(), &error);
  return adopted<CFData>(data, error);
}

std::shared_ptr<CFURL> CFURL::CreateByResolvingBookmarkData(const std::shared_ptr<CFData>& bookmark, bool& isStale,
                                                            std::uint32_t options,
                                                            const std::vector<std::string>& propertyKeys,
                                                            const std::shared_ptr<FolderItem>& relativeTo) {
  const auto keys = keyArray(propertyKeys);
  const auto relative = relativeTo == nullptr ? nullptr : std::make_shared<CFURL>(relativeTo, false);
  // The lookup comes before the Nil test, so when both the function and the bookmark are lacking,
  // FunctionNotFoundException is the one raised.
  auto resolve = CarbonFunction<CreateByResolvingBookmarkDataFunction>("CFURLCreateByResolvingBookmarkData");
  if (bookmark == nullptr) throw NilObjectException("CFURL.CreateByResolvingBookmarkData: the bookmark is Nil.");
  // The platform writes its own Boolean type, so a local takes the answer and is converted
  // afterwards.
  Boolean stale = false;
  CFErrorRef error = nullptr;
  CFURLRef url = resolve(nullptr, static_cast<CFDataRef>(bookmark->Reference()), options,
                         relative ? relative->url() : nullptr, handle(keys), &stale, &error);
  // Set before the result is adopted, so the caller's flag is written even when the platform's
  // error is then raised.
  isStale = stale != 0;
  return adopted<CFURL>(url, error);
}

std::shared_ptr<CFURL> CFURL::CreateByResolvingBookmarkData(const std::shared_ptr<CFData>& bookmark,
                                                            std::uint32_t options,
                                                            const std::vector<std::string>& propertyKeys,
                                                            const std::shared_ptr<FolderItem>& relativeTo) {
  bool isStale = false;
  return CreateByResolvingBookmarkData(bookmark, isStale, options, propertyKeys, relativeTo);
}

std::shared_ptr<CFURL> CFURL::ResolveAlias(std::uint32_t options) {
  // Only the presence of the value matters here, not whether it is true: Nil means an empty
  // wrapper, a missing file or a value the item lacks. Whether the file is an alias is settled by
  // IsAliasFile below.
  if (IsAlias() == nullptr) throw NilObjectException("CFURL.ResolveAlias: the item cannot be read.");
  auto item = Item();
  // Handing out this same wrapper requires that a shared_ptr already owns it; one built on the
  // stack would raise std::bad_weak_ptr.
  if (item == nullptr || !IsAliasFile(*item)) return std::static_pointer_cast<CFURL>(shared_from_this());
  auto create = CarbonFunction<CreateBookmarkDataFromFileFunction>("CFURLCreateBookmarkDataFromFile");
  CFErrorRef error = nullptr;
  CFDataRef data = create(nullptr, url(), &error);
  auto bookmark = adopted<CFData>(data, error);
  if (bookmark == nullptr) return nullptr;
  return CreateByResolvingBookmarkData(bookmark, options, {}, nullptr);
}

// Follows the alias by making a bookmark from its file and resolving that. Null tells
// ItemReference to fall back on the alias itself.
CFTypeRef CFURL::ResolvedAliasReference(const std::shared_ptr<FolderItem>& item) {
  // Looked up once per process; the first answer holds for all later calls.
  static const bool available = SymbolRegistry::Find("Carbon.framework", "CFURLCreateBookmarkDataFromFile") != nullptr;
  if (!available) return nullptr;
  // These three exceptions only mean that the alias cannot be followed, so they end in null. Any
  // other exception passes on to the caller.
  try {
    auto bookmark = CreateBookmarkDataFromFile(item);
    if (bookmark == nullptr) return nullptr;
    auto resolved = CreateByResolvingBookmarkData(bookmark, 0, {}, nullptr);
    // The local wrapper gives its own retain back on return, so the caller needs one more to
    // receive a live reference.
    return resolved == nullptr ? nullptr : CFRetain(resolved->Handle());
  } catch (const MacOSError&) {
  } catch (const NilObjectException&) {
  } catch (const FunctionNotFoundException&) {
  }
  return nullptr;
}

CFTypeRef CFURL::ItemReference(const std::shared_ptr<FolderItem>& item, bool resolve) {
  if (item == nullptr) return nullptr;
  std::shared_ptr<FolderItem> named = item;
  // The flag is tested first, so the file is not opened unless resolving was asked for.
  if (resolve && IsAliasFile(*item)) {
    if (CFTypeRef original = ResolvedAliasReference(item)) return original;
    // The original was not found, so the URL will name the alias: the item is looked up again by
    // its name in its parent folder. An alias "Docs" whose target is gone thus gives the URL of
    // "Docs".
    auto parent = item->Parent();
    if (parent == nullptr) throw NilObjectException("CFURL: the alias has no parent folder.");
    named = parent->Child(item->Name());
    if (named == nullptr) throw NilObjectException("CFURL: the alias cannot be found in its folder.");
  }
  return CFURLCreateWithString(nullptr, static_cast<CFStringRef>(CFString(named->URLPath()).Handle()), nullptr);
}

}  // namespace CoreFoundation
