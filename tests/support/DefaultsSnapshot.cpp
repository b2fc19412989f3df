/*
 * Saves the persistent domains in a dictionary keyed by name and, on destruction, makes the
 * defaults match it again. Domains missing from the dictionary are removed first, then saved ones
 * that differ are written back, and one synchronize at the end covers both steps.
 */
#include "tests/support/DefaultsSnapshot.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"

namespace testing_support {

namespace {

id defaults() { return objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()); }

}  // namespace

DefaultsSnapshot::DefaultsSnapshot() {
  objc::AutoreleasePool pool;
  // Owned through new, so it outlives the pool here; the destructor releases it.
  domains_ = objc::send<id, "new">(objc::cls<"NSMutableDictionary">());
  id names = objc::send<id, "persistentDomainNames">(defaults());
  for (unsigned long index = 0, count = objc::send<unsigned long, "count">(names); index < count; ++index) {
    id name = objc::send<id, "objectAtIndex:">(names, index);
    // A name without values is not saved, so the destructor removes it if it is still listed.
    if (id values = objc::send<id, "persistentDomainForName:">(defaults(), name))
      objc::send<void, "setObject:forKey:">(domains_, values, name);
  }
}

DefaultsSnapshot::~DefaultsSnapshot() {
  objc::AutoreleasePool pool;
  id names = objc::send<id, "persistentDomainNames">(defaults());
  for (unsigned long index = 0, count = objc::send<unsigned long, "count">(names); index < count; ++index) {
    id name = objc::send<id, "objectAtIndex:">(names, index);
    if (objc::send<id, "objectForKey:">(domains_, name) == nullptr)
      objc::send<void, "removePersistentDomainForName:">(defaults(), name);
  }
  id kept = objc::send<id, "allKeys">(domains_);
  for (unsigned long index = 0, count = objc::send<unsigned long, "count">(kept); index < count; ++index) {
    id name = objc::send<id, "objectAtIndex:">(kept, index);
    id values = objc::send<id, "objectForKey:">(domains_, name);
    // A saved domain that the test deleted comes back as nil, which equals no dictionary, so it is
    // set again.
    if (objc::send<BOOL, "isEqual:">(values, objc::send<id, "persistentDomainForName:">(defaults(), name)) == 0)
      objc::send<void, "setPersistentDomain:forName:">(defaults(), values, name);
  }
  objc::send<BOOL, "synchronize">(defaults());
  objc::send<void, "release">(domains_);
}

}  // namespace testing_support
