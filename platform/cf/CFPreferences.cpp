#include "platform/cf/CFPreferences.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/CFData.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/cf/PropertyListXML.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

extern "C" id GSDefaultsRootForUser(id userName);
extern "C" id NSUserName(void);

namespace {

id defaults() { return objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()); }

id currentApplication() {
  id identifier = objc::send<id, "bundleIdentifier">(objc::send<id, "mainBundle">(objc::cls<"NSBundle">()));
  if (objc::send<unsigned long, "length">(identifier) > 0) return identifier;
  return objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">()));
}

id domainName(CFStringRef applicationID) {
  if (applicationID == nullptr || CFEqual(applicationID, kCFPreferencesCurrentApplication)) return currentApplication();
  return cf::object(applicationID);
}

// Whether the domain's XML file can hold `value` so that it reads back as it was (GNUstep writes
// some texts in escapes that read back as other text, or that make the whole file unreadable).
bool writable(CFPropertyListRef value) {
  CFDataRef xml = CFPropertyListCreateData(nullptr, value, kCFPropertyListXMLFormat_v1_0, 0, nullptr);
  if (xml == nullptr) return false;
  CFRelease(xml);
  return true;
}

// A deep immutable copy, so that later changes to the caller's containers do not reach the
// preferences; nothing for a value that is no property list or that the domain's file cannot hold
// (then `unholdable`).
id storedCopy(CFPropertyListRef value, bool& unholdable) {
  CFDataRef bytes = CFPropertyListCreateData(nullptr, value, kCFPropertyListBinaryFormat_v1_0, 0, nullptr);
  if (bytes == nullptr) return nullptr;
  unholdable = !writable(value);
  CFPropertyListRef copy =
      unholdable ? nullptr : CFPropertyListCreateFromXMLData(nullptr, bytes, kCFPropertyListImmutable, nullptr);
  CFRelease(bytes);
  return copy == nullptr ? nullptr : objc::send<id, "autorelease">(cf::object(copy));
}

// The path of the domain's file.
id domainFile(CFStringRef applicationID) {
  id file = objc::send<id, "stringByAppendingPathComponent:">(GSDefaultsRootForUser(NSUserName()),
                                                              domainName(applicationID));
  return objc::send<id, "stringByAppendingPathExtension:">(file, objc::string("plist"));
}

// The dictionary the file holds, read with the checked reader; nil when it is missing or holds none.
id fileContents(id file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(objc::text(file), error)) return nullptr;
  std::ifstream in(objc::text(file), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) return nullptr;
  CFDataRef data = CFDataCreate(nullptr, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<CFIndex>(bytes.size()));
  CFPropertyListRef list = CFPropertyListCreateFromXMLData(nullptr, data, kCFPropertyListImmutable, nullptr);
  CFRelease(data);
  if (list == nullptr) return nullptr;
  id tree = objc::send<id, "autorelease">(cf::object(list));
  return cf::isKind(tree, objc::cls<"NSDictionary">()) ? tree : nullptr;
}

// Why the domain's file cannot be opened for reading (a folder on its way that may not be searched,
// a file that may not be read); "" when it opens, is missing or is no file (the write then fails).
std::string unreachable(id file) {
  const std::string path = objc::text(file);
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? "" : std::strerror(errno);
  if (!S_ISREG(status.st_mode)) return "";
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return std::strerror(errno);
  close(descriptor);
  return "";
}

// Whether the domain's file is missing, is no file (the write then fails), or reads as a dictionary.
bool readable(id file) {
  std::error_code error;
  if (!unreachable(file).empty()) return false;
  return !std::filesystem::is_regular_file(std::filesystem::symlink_status(objc::text(file), error)) ||
         fileContents(file) != nullptr;
}

// The size of the domain's values as GNUstep writes them; 0 for none.
std::size_t writtenSize(id values) {
  if (values == nullptr) return 0;
  CFDataRef xml = CFPropertyListCreateData(nullptr, cf::reference<CFPropertyListRef>(values),
                                           kCFPropertyListXMLFormat_v1_0, 0, nullptr);
  if (xml == nullptr) return 0;
  const auto size = static_cast<std::size_t>(CFDataGetLength(xml));
  CFRelease(xml);
  return size;
}

// Why a file of `bytes` bytes cannot be made in the defaults folder (made when missing); "" when one
// can. GNUstep's own write into a folder that takes no file waits for its lock for about a minute
// before it gives up; on a full disk it fails with no cause but in its log.
std::string unwritable(std::size_t bytes) {
  const std::string folder = objc::text(GSDefaultsRootForUser(NSUserName()));
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  std::string probe = folder + "/.probe-XXXXXX";
  const int descriptor = mkostemp(probe.data(), O_CLOEXEC);
  if (descriptor < 0) return std::strerror(errno);
  const std::string block(std::min<std::size_t>(bytes, 64 * 1024), '\n');
  int failure = 0;
  for (std::size_t left = bytes; left > 0 && failure == 0;) {
    const ssize_t written = write(descriptor, block.data(), std::min(left, block.size()));
    if (written > 0)
      left -= static_cast<std::size_t>(written);
    else if (written == 0 || errno != EINTR)
      failure = written == 0 ? ENOSPC : errno;
  }
  if (failure == 0 && bytes > 0 && fsync(descriptor) != 0) failure = errno;
  close(descriptor);
  unlink(probe.c_str());
  return failure == 0 ? "" : std::strerror(failure);
}

// GNUstep reads a domain's file the first time the domain is asked for, with a parser that aborts
// on some truncated files: it is asked only once the file has read safely here (or is missing).
id domain(CFStringRef applicationID) {
  // Never destroyed: settings stores flush from their destructors at exit.
  static auto& checked = *new std::set<std::string>();
  static const bool searchedChecked = (cf::setAsideUnreadableSearchedDomains(), true);
  (void)searchedChecked;
  const std::string name = objc::text(domainName(applicationID));
  if (!checked.contains(name)) {
    // A file that cannot be opened cannot be misread: the domain then starts empty, in memory.
    if (unreachable(domainFile(applicationID)).empty() && !readable(domainFile(applicationID))) return nullptr;
    checked.insert(name);
    // GNUstep reads nothing from a folder where it cannot take its lock (a read-only one): it is
    // given what was read here.
    id read = fileContents(domainFile(applicationID));
    id known = objc::send<id, "persistentDomainForName:">(defaults(), domainName(applicationID));
    if (read != nullptr && objc::send<unsigned long, "count">(read) > 0 &&
        (known == nullptr || objc::send<unsigned long, "count">(known) == 0))
      objc::send<void, "setPersistentDomain:forName:">(defaults(), read, domainName(applicationID));
  }
  return objc::send<id, "persistentDomainForName:">(defaults(), domainName(applicationID));
}

// Whether the domain's file holds the domain as it stands: GNUstep's synchronize can answer YES
// after it failed to write the database.
bool fileHolds(CFStringRef applicationID) {
  id written = fileContents(domainFile(applicationID));
  id values = domain(applicationID);
  if (values == nullptr || objc::send<unsigned long, "count">(values) == 0) {
    return written == nullptr || objc::send<unsigned long, "count">(written) == 0;
  }
  return objc::send<BOOL, "isEqual:">(values, written) != 0;
}

// The keys of each domain whose last value the domain's file could not hold: until each is written
// again, the domain cannot be saved as its caller has it.
std::set<std::pair<std::string, std::string>>& refusedKeys() {
  // Never destroyed: settings stores flush from their destructors at exit.
  static auto& keys = *new std::set<std::pair<std::string, std::string>>();
  return keys;
}

bool anyRefused(CFStringRef applicationID) {
  const std::string name = objc::text(domainName(applicationID));
  const auto& keys = refusedKeys();
  const auto first = keys.lower_bound({name, ""});
  return first != keys.end() && first->first == name;
}

}  // namespace

extern "C" {

CFPropertyListRef CFPreferencesCopyAppValue(CFStringRef key, CFStringRef applicationID) {
  if (key == nullptr) return nullptr;
  id stored = objc::send<id, "objectForKey:">(domain(applicationID), cf::object(key));
  return stored == nullptr ? nullptr : cf::retained(stored);
}

void CFPreferencesSetAppValue(CFStringRef key, CFPropertyListRef value, CFStringRef applicationID) {
  if (key == nullptr) return;
  bool unholdable = false;
  id stored = value == nullptr ? nullptr : storedCopy(value, unholdable);
  const std::pair<std::string, std::string> entry{objc::text(domainName(applicationID)), objc::text(cf::object(key))};
  if (value != nullptr && stored == nullptr) {
    std::fprintf(stderr, "preferences: the value for \"%s\" cannot be stored as it is and was not stored\n",
                 entry.second.c_str());
    if (unholdable) refusedKeys().insert(entry);
    return;
  }
  refusedKeys().erase(entry);
  cf::attempt([&] {
    id values = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
    if (id before = domain(applicationID)) objc::send<void, "addEntriesFromDictionary:">(values, before);
    if (stored == nullptr)
      objc::send<void, "removeObjectForKey:">(values, cf::object(key));
    else
      objc::send<void, "setObject:forKey:">(values, stored, cf::object(key));
    objc::send<void, "setPersistentDomain:forName:">(defaults(), values, domainName(applicationID));
  });
}

Boolean CFPreferencesAppSynchronize(CFStringRef applicationID) {
  // The defaults' file is XML: characters beyond the Basic Multilingual Plane go in as themselves.
  cf::installPropertyListWriter();
  return cf::attempt(false, [&] {
    // A value the file could not hold was not stored: the domain is not saved as the caller has it.
    if (anyRefused(applicationID)) return false;
    // A file that could not be read is never written over.
    if (!readable(domainFile(applicationID)) && cf::setAsideUnreadableDomain(applicationID).empty()) return false;
    // GNUstep writes only domains it knows to be changed: one a failed write left behind is set again.
    id values = domain(applicationID);
    if (!unwritable(writtenSize(values)).empty()) return false;
    cf::setAsideUnreadableSearchedDomains();
    // Nothing is written unless all of it reads back as it is.
    if (values != nullptr && !writable(cf::reference<CFPropertyListRef>(values))) return false;
    if (values != nullptr && !fileHolds(applicationID)) {
      objc::send<void, "setPersistentDomain:forName:">(defaults(), values, domainName(applicationID));
    }
    return objc::send<BOOL, "synchronize">(defaults()) != 0 && fileHolds(applicationID);
  });
}

}  // extern "C"

namespace cf {

std::string setAsideUnreadableDomain(CFStringRef applicationID) {
  return attempt(std::string(), [&] {
    id file = domainFile(applicationID);
    // A file that cannot be opened is no broken one: it stays where it is.
    if (readable(file) || !unreachable(file).empty()) return std::string();
    const std::filesystem::path path = objc::text(file);
    for (int number = 1; number < 100; ++number) {
      std::filesystem::path aside = path.string() + (number == 1 ? ".bad" : ".bad-" + std::to_string(number));
      std::error_code error;
      if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
      std::filesystem::rename(path, aside, error);
      return error ? std::string() : aside.string();
    }
    return std::string();
  });
}

// GNUstep reads these files when the defaults are made and again at each synchronize once a file
// changed, with the parser that aborts on some truncated files.
void setAsideUnreadableSearchedDomains() {
  id processName = objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">()));
  for (id name : {objc::string("NSGlobalDomain"), processName}) {
    const std::string aside = setAsideUnreadableDomain(reference<CFStringRef>(name));
    if (!aside.empty())
      std::fprintf(stderr, "preferences: the defaults file of \"%s\" could not be read; it is kept as %s\n",
                   objc::text(name).c_str(), aside.c_str());
  }
}

std::string domainTrouble(CFStringRef applicationID) {
  return attempt(std::string(), [&] {
    id file = domainFile(applicationID);
    if (const std::string cause = unreachable(file); !cause.empty())
      return "The settings file " + objc::text(file) + " cannot be read: " + cause + ".";
    if (const std::string cause = unwritable(writtenSize(domain(applicationID))); !cause.empty())
      return "The settings folder " + objc::text(GSDefaultsRootForUser(NSUserName())) + " cannot be written: " + cause + ".";
    return std::string();
  });
}

}  // namespace cf
