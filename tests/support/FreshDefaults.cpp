/*
 * Records the persistent domains, the argument domain and the file names in the sandbox's defaults
 * folder, then restores them in an order that matters. The folder is made usable first, the
 * domains are put back in memory, synchronize writes them out, and only then are leftover files
 * deleted.
 */
#include "tests/support/FreshDefaults.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"

#include <system_error>

namespace testing_support {

namespace {

id defaults() { return objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()); }
id argumentDomain() { return objc::string("NSArgumentDomain"); }

// The error code makes a folder that cannot be opened give an empty set instead of an exception.
std::set<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) found.insert(entry.path());
  return found;
}

}  // namespace

FreshDefaults::FreshDefaults() {
  objc::AutoreleasePool pool;
  id all = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  id names = objc::send<id, "persistentDomainNames">(defaults());
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(names); i < n; ++i) {
    id name = objc::send<id, "objectAtIndex:">(names, i);
    if (id domain = objc::send<id, "persistentDomainForName:">(defaults(), name))
      objc::send<void, "setObject:forKey:">(all, domain, name);
  }
  persistent_ = objc::send<id, "retain">(all);
  arguments_ = objc::send<id, "retain">(objc::send<id, "volatileDomainForName:">(defaults(), argumentDomain()));
  files_ = filesIn(Sandbox::current().defaults());
}

FreshDefaults::~FreshDefaults() {
  objc::AutoreleasePool pool;
  // A test may have put a file where the folder was.
  const auto folder = Sandbox::current().defaults();
  std::error_code error;
  // Has to come before synchronize, which needs a folder to write into.
  if (!std::filesystem::is_directory(folder, error)) {
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
  }
  id names = objc::send<id, "persistentDomainNames">(defaults());
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(names); i < n; ++i) {
    id name = objc::send<id, "objectAtIndex:">(names, i);
    if (objc::send<id, "objectForKey:">(persistent_, name) == nullptr)
      objc::send<void, "removePersistentDomainForName:">(defaults(), name);
  }
  id before = objc::send<id, "allKeys">(persistent_);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(before); i < n; ++i) {
    id name = objc::send<id, "objectAtIndex:">(before, i);
    objc::send<void, "setPersistentDomain:forName:">(defaults(), objc::send<id, "objectForKey:">(persistent_, name), name);
  }
  // Removed first because setting a volatile domain that already exists raises; with none saved,
  // it stays removed.
  objc::send<void, "removeVolatileDomainForName:">(defaults(), argumentDomain());
  if (arguments_ != nullptr) objc::send<void, "setVolatileDomain:forName:">(defaults(), arguments_, argumentDomain());
  objc::send<BOOL, "synchronize">(defaults());
  // Compares names only: with a saved and a, b present now, b goes and a stays, whatever it
  // contains. remove_all also takes a folder with its contents.
  for (const auto& file : filesIn(folder))
    if (!files_.contains(file)) std::filesystem::remove_all(file, error);
  objc::send<void, "release">(arguments_);
  objc::send<void, "release">(persistent_);
}

}  // namespace testing_support
