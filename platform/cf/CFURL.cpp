/*
 * Answers the C URL calls through GNUstep's NSURL, and works on the URL's text itself where
 * NSURL's own answer would not do, as for ports, dot segments and zero bytes in paths. Input that
 * does not suit is mostly turned away before a message is sent. Results of the Create and Copy
 * functions pass through small helpers that retain them for the caller and let null through, while
 * the Get functions hand out references without a retain. A URL may be relative to a base, so
 * several functions resolve it before they look at its parts.
 */
#include "platform/cf/CFURL.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

id object(CFURLRef url) { return cf::object(url); }

// NSURL's methods return objects the caller does not own; the retain turns them into the owned
// reference that Create and Copy functions promise.
CFURLRef made(id url) { return url == nullptr ? nullptr : cf::reference<CFURLRef>(cf::retained(url)); }

CFStringRef copied(id text) { return text == nullptr ? nullptr : cf::reference<CFStringRef>(cf::retained(text)); }

// Keeps an appended name to exactly one level: "a/b" would add two, ".." would go up, and a NUL
// would end the path early. A name such as "..a" is accepted.
bool isOneComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The text after "scheme:" of the resolved URL.
std::string specifier(CFURLRef url) {
  return objc::text(objc::send<id, "resourceSpecifier">(objc::send<id, "absoluteURL">(object(url))));
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes "%XY" escapes except those of characters in `keep`.
std::string unescaped(const std::string& text, const std::string& keep) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so a "%" at the end, as in "100%", is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
      const char decoded = static_cast<char>(high * 16 + low);
      // The decoded value counts only if both digits are valid. With "&" in `keep`, "a%20b%26c"
      // becomes "a b%26c".
      if (high >= 0 && low >= 0 && keep.find(decoded) == std::string::npos) {
        out += decoded;
        // The digits are skipped and the decoded character is not looked at again, so "%2541"
        // becomes "%41" and not "A".
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Whether the URL's path holds a NUL (%00), which no file system path can: GNUstep's path ends there.
bool holdsNul(id url) {
  std::string text = objc::text(objc::send<id, "absoluteString">(url));
  // Only the part before the query and fragment counts. The min is needed because erase throws for
  // npos, which find_first_of gives when neither sign occurs.
  text.erase(std::min(text.find_first_of("?#"), text.size()));
  return text.find("%00") != std::string::npos;
}

// The path with its "." and ".." segments taken out by text, as a reference is resolved against its
// base: nothing is asked of the file system, so the folders need not exist. ".." above the root stays
// at the root.
std::string withoutDotSegments(const std::string& path) {
  std::vector<std::string> kept;
  // The leading slash is skipped, as it would otherwise yield an empty first segment; it is put
  // back when the parts are joined.
  std::size_t start = path.starts_with("/") ? 1 : 0;
  bool endsInFolder = false;
  // With "<=", a path that ends in a slash yields one last empty segment, and joining that
  // restores the slash: "/a/" stays "/a/".
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    endsInFolder = segment == "." || segment == "..";
    if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (segment != ".") {
      kept.push_back(segment);
    }
    start = end + 1;
  }
  std::string joined = path.starts_with("/") ? "/" : "";
  for (std::size_t i = 0; i < kept.size(); ++i) joined += (i == 0 ? "" : "/") + kept[i];
  // A final dot segment names a folder, so "/a/b/.." becomes "/a/". When nothing is left, as with
  // "/a/..", the result is already "/" and gets no second slash.
  if (endsInFolder && !kept.empty()) joined += "/";
  return joined;
}

}  // namespace

extern "C" {

CFTypeID CFURLGetTypeID(void) { return cf::kURLTypeId; }

CFURLRef CFURLCreateWithString(CFAllocatorRef, CFStringRef text, CFURLRef base) {
  if (text == nullptr) return nullptr;
  return cf::attempt<CFURLRef>(nullptr, [&] {
    // The new URL keeps its base and is not resolved here; CFURLCopyAbsoluteURL does that.
    return made(objc::send<id, "URLWithString:relativeToURL:">(objc::cls<"NSURL">(), cf::object(text), object(base)));
  });
}

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle style, Boolean isDirectory) {
  if (path == nullptr || style != kCFURLPOSIXPathStyle || objc::text(cf::object(path)).empty()) return nullptr;
  return cf::attempt<CFURLRef>(nullptr, [&] {
    return made(objc::send<id, "fileURLWithPath:isDirectory:">(objc::cls<"NSURL">(), cf::object(path),
                                                               static_cast<BOOL>(isDirectory != 0)));
  });
}

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef, const struct FSRef*) { return nullptr; }

CFURLRef CFURLCopyAbsoluteURL(CFURLRef url) {
  if (url == nullptr) return nullptr;
  if (objc::send<id, "baseURL">(object(url)) == nullptr) return made(object(url));
  return cf::attempt<CFURLRef>(nullptr, [&] {
    return made(objc::send<id, "standardizedURL">(objc::send<id, "absoluteURL">(object(url))));
  });
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url, CFStringRef component,
                                               Boolean isDirectory) {
  if (url == nullptr || component == nullptr || !isOneComponent(objc::text(cf::object(component)))) return nullptr;
  return cf::attempt<CFURLRef>(nullptr, [&] {
    return made(objc::send<id, "URLByAppendingPathComponent:isDirectory:">(object(url), cf::object(component),
                                                                          static_cast<BOOL>(isDirectory != 0)));
  });
}

Boolean CFURLCanBeDecomposed(CFURLRef url) {
  if (url == nullptr) return false;
  if (objc::send<BOOL, "isFileURL">(object(url)) != 0) return true;
  return specifier(url).starts_with("/");
}

Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, uint8_t* buffer,
                                         CFIndex maxBufLen) {
  if (url == nullptr || buffer == nullptr || objc::send<BOOL, "isFileURL">(object(url)) == 0) return false;
  // Without resolving, a relative URL gives just its own part of the path, and the base is left
  // out.
  id native = resolveAgainstBase ? objc::send<id, "path">(objc::send<id, "absoluteURL">(object(url)))
                                 : objc::send<id, "relativePath">(object(url));
  // GNUstep keeps the dot segments of a reference resolved against a base folder that is missing.
  const bool resolved = resolveAgainstBase && objc::send<id, "baseURL">(object(url)) != nullptr;
  const std::string path = resolved ? withoutDotSegments(objc::text(native)) : objc::text(native);
  // NULs are looked for in the URL's text, since the path has already been cut there: "/a%00b"
  // would otherwise pass as "/a". The size test leaves room for the zero, so "/tmp" needs a
  // maxBufLen of 5.
  if (path.empty() || holdsNul(object(url)) || static_cast<CFIndex>(path.size()) >= maxBufLen) return false;
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return true;
}

// The port as the URL's text gives it: GNUstep keeps it in 16 bits (99999 came back as 34463). A
// port beyond 65535 is no port.
SInt32 CFURLGetPortNumber(CFURLRef url) {
  if (objc::send<id, "port">(object(url)) == nullptr) return -1;
  const std::string text = objc::text(objc::send<id, "absoluteString">(object(url)));
  const std::size_t start = text.find("//");
  if (start == std::string::npos) return -1;
  std::string authority = text.substr(start + 2, text.find_first_of("/?#", start + 2) - start - 2);
  // User and password go first, since a colon in them could be taken for the one before the port.
  // Without an "@", npos + 1 is 0 and nothing is erased.
  authority.erase(0, authority.rfind('@') + 1);
  const std::size_t colon = authority.rfind(':');
  // A "]" behind the last colon means the colon belongs to an IPv6 address, as in "[::1]", and no
  // port follows.
  if (colon == std::string::npos || authority.find(']', colon) != std::string::npos) return -1;
  std::string digits = authority.substr(colon + 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  // At least one digit is kept, so "000" becomes "0" and gives port 0.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));  // leading zeros
  // Five digits at most reach stol, which therefore cannot overflow; 99999 gets that far and is
  // refused by the range test.
  if (digits.size() > 5) return -1;
  const long port = std::stol(digits);
  return port > 65535 ? -1 : static_cast<SInt32>(port);
}

CFStringRef CFURLCopyScheme(CFURLRef url) { return copied(objc::send<id, "scheme">(object(url))); }

CFStringRef CFURLCopyHostName(CFURLRef url) { return copied(objc::send<id, "host">(object(url))); }

CFStringRef CFURLCopyUserName(CFURLRef url) { return copied(objc::send<id, "user">(object(url))); }

CFStringRef CFURLCopyPassword(CFURLRef url) { return copied(objc::send<id, "password">(object(url))); }

CFStringRef CFURLCopyNetLocation(CFURLRef url) {
  if (url == nullptr) return nullptr;
  const std::string rest = specifier(url);
  if (!rest.starts_with("//")) return nullptr;
  // Without a path, query or fragment, the search gives npos and substr takes all the rest.
  // "//u:p@h:80/x" gives "u:p@h:80".
  return copied(objc::string(rest.substr(2, rest.find_first_of("/?#", 2) - 2)));
}

CFStringRef CFURLCopyQueryString(CFURLRef url, CFStringRef charactersToLeaveEscaped) {
  id query = objc::send<id, "query">(object(url));
  if (query == nullptr || charactersToLeaveEscaped == nullptr) return copied(query);
  const std::string decoded = unescaped(objc::text(query), objc::text(cf::object(charactersToLeaveEscaped)));
  id text = objc::string(decoded);
  // Decoded bytes that form no valid text show up as an empty string although there were bytes.
  // The whole query is then returned as written, with its other escapes undecoded too.
  return copied(objc::send<unsigned long, "length">(text) == 0 && !decoded.empty() ? query : text);
}

CFURLRef CFURLGetBaseURL(CFURLRef url) { return cf::reference<CFURLRef>(objc::send<id, "baseURL">(object(url))); }

CFStringRef CFURLGetString(CFURLRef url) {
  return cf::reference<CFStringRef>(objc::send<id, "relativeString">(object(url)));
}

}  // extern "C"
