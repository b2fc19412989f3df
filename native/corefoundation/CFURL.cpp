/*
 * Builds URL wrappers from text, paths and items, and reads their parts. Each constructor here
 * ends in the first one, which checks the type id, so a creation call that answers null gives an
 * empty wrapper instead of raising. The text parts share one path: a public getter hands a static
 * copier to the private StringValue, which screens out the empty wrapper, calls the copier and
 * adopts the string it returns. The copiers themselves do not test for an empty wrapper, so they
 * must be reached through StringValue.
 */
#include "native/corefoundation/CFURL.h"

#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CoreFoundation.h"
#include "platform/cf/CFURL.h"
#include "platform/framework/runtime/Exceptions.h"

#include <vector>

namespace CoreFoundation {

namespace {

constexpr std::size_t kFirstPathBuffer = 1024;
constexpr std::size_t kLastPathBuffer = 65536;

// The reference is borrowed from the wrapper. A temporary CFString lives to the end of the full
// expression, so the platform call must stand in that same expression.
CFStringRef text(const CFString& string) { return static_cast<CFStringRef>(string.Handle()); }

}  // namespace

CFURL::CFURL(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

// The parameter hides the helper of the same name, hence the qualified call.
CFURL::CFURL(const CFURL* base, const std::string& text)
    : CFURL(CFURLCreateWithString(nullptr, CoreFoundation::text(CFString(text)), base == nullptr ? nullptr : base->url()),
            true) {}

CFURL::CFURL(const std::string& text) : CFURL(nullptr, text) {}

CFURL::CFURL(const std::shared_ptr<FolderItem>& item, bool resolve) : CFURL(ItemReference(item, resolve), true) {}

// The id is asked for once and kept, since every construction needs it.
std::uint64_t CFURL::ClassID() {
  static const std::uint64_t id = CFURLGetTypeID();
  return id;
}

// An empty wrapper gives another empty wrapper here, not Nil; StringValue() dereferences the
// result without a test and relies on this.
std::shared_ptr<CFURL> CFURL::AbsoluteURL() const {
  return std::make_shared<CFURL>(url() == nullptr ? nullptr : CFURLCopyAbsoluteURL(url()), true);
}

std::shared_ptr<CFURL> CFURL::AppendComponent(const std::string& name, bool isDirectory) const {
  if (url() == nullptr) return std::make_shared<CFURL>(nullptr, true);
  return std::make_shared<CFURL>(
      CFURLCreateCopyAppendingPathComponent(nullptr, url(), text(CFString(name)), isDirectory), true);
}

bool CFURL::IsDecomposable() const { return url() != nullptr && CFURLCanBeDecomposed(url()) != 0; }

std::string CFURL::Path(bool resolveAgainstBase) const {
  bool succeeded = false;
  return Path(resolveAgainstBase, succeeded);
}

std::string CFURL::Path(bool resolveAgainstBase, bool& succeeded) const {
  succeeded = false;
  if (url() == nullptr) return "";
  std::vector<std::uint8_t> buffer(kFirstPathBuffer, 0);
  // A failed call does not tell a short buffer from a URL without a path, so both retry with
  // double the size: 1024, 2048 and so on to 65536, seven tries, after which the next size,
  // 131072, ends the loop.
  for (; buffer.size() <= kLastPathBuffer; buffer.resize(buffer.size() * 2, 0)) {
    if (CFURLGetFileSystemRepresentation(url(), resolveAgainstBase, buffer.data(),
                                         static_cast<CFIndex>(buffer.size())) != 0) {
      succeeded = true;
      // The string ends at the terminating zero the platform wrote, not at the buffer's size.
      return reinterpret_cast<const char*>(buffer.data());
    }
  }
  return "";
}

std::int64_t CFURL::Port() const { return url() == nullptr ? -1 : static_cast<std::int64_t>(CFURLGetPortNumber(url())); }

std::string CFURL::HostName() const { return StringValue(CopyHostName); }

std::string CFURL::NetLocation() const { return StringValue(CopyNetLocation); }

std::string CFURL::Password() const { return StringValue(CopyPassword); }

std::string CFURL::QueryString(const std::string& leaveEscaped) const {
  // The delegate takes only the URL, so the lambda carries the extra argument. Capturing by
  // reference works because the copier runs before this call returns.
  return StringValue([&](const CFURL& url) { return CopyQueryString(url, leaveEscaped); });
}

std::string CFURL::Scheme() const { return StringValue(CopyScheme); }

std::string CFURL::UserName() const { return StringValue(CopyUserName); }

std::string CFURL::StringValue(const CopyStringValueDelegate& copier) const {
  if (url() == nullptr) return "";
  // A part the URL lacks comes back as null, which makes an empty CFString whose value is "".
  // Otherwise the temporary gives the copier's string back after its text is taken.
  return CFString(copier(*this), true).StringValue();
}

CFStringRef CFURL::CopyHostName(const CFURL& url) { return CFURLCopyHostName(url.url()); }

CFStringRef CFURL::CopyNetLocation(const CFURL& url) {
  return CarbonFunction<CFStringRef(CFURLRef)>("CFURLCopyNetLocation")(url.url());
}

CFStringRef CFURL::CopyPassword(const CFURL& url) {
  return CarbonFunction<CFStringRef(CFURLRef)>("CFURLCopyPassword")(url.url());
}

CFStringRef CFURL::CopyQueryString(const CFURL& url, const std::string& leaveEscaped) {
  return CFURLCopyQueryString(url.url(), text(CFString(leaveEscaped)));
}

CFStringRef CFURL::CopyScheme(const CFURL& url) { return CFURLCopyScheme(url.url()); }

CFStringRef CFURL::CopyUserName(const CFURL& url) { return CFURLCopyUserName(url.url()); }

std::shared_ptr<CFURL> CFURL::CreateFromFilesystemPath(const std::string& path, int pathStyle, bool isDirectory) {
  return std::make_shared<CFURL>(
      CFURLCreateWithFileSystemPath(nullptr, text(CFString(path)), pathStyle, isDirectory), true);
}

std::shared_ptr<CFURL> CFURL::CreateFromPOSIXPath(const std::string& path, bool isDirectory) {
  return CreateFromFilesystemPath(path, kCFURLPOSIXPathStyle, isDirectory);
}

std::shared_ptr<CFURL> CFURL::CreateFromHFSPath(const std::string& path, bool isDirectory) {
  return CreateFromFilesystemPath(path, kCFURLHFSPathStyle, isDirectory);
}

std::shared_ptr<CFURL> CFURL::CreateFromFSRef(const std::shared_ptr<MemoryBlock>& record) {
  // Tested first because the next statement dereferences the record.
  if (record == nullptr) throw NilObjectException("CFURL.CreateFromFSRef: the record is Nil.");
  return std::make_shared<CFURL>(
      CFURLCreateFromFSRef(nullptr, reinterpret_cast<const struct FSRef*>(record->Data())), true);
}

}  // namespace CoreFoundation
