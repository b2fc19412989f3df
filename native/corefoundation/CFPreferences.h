// The running application's own values in the system preferences, key by key. Values reach the
// permanent store only when synchronised.
#pragma once

#include "native/corefoundation/CFPropertyList.h"

#include <memory>
#include <string>

namespace CoreFoundation {

class CFPreferences {
 public:
  CFPreferences() = delete;

  // The stored value (an immutable wrapper), or Nil when there is none.
  static std::shared_ptr<CFPropertyList> Value(const std::string& key);
  // Stores the value, or removes the key for Nil or an empty wrapper, and marks the store dirty.
  // A value that is no property list (a UUID inside, for instance) raises UnsupportedFormatException
  // and changes nothing.
  static void Value(const std::string& key, const std::shared_ptr<CFPropertyList>& value);
  // The stored value converted by its VariantValue, or the default when there is none.
  static Variant VariantValue(const std::string& key, const Variant& defaultValue);
  // Writes pending changes; false (logged) unless the domain's file now holds them, and the store
  // stays dirty.
  static bool Sync();
  static bool Dirty();
  // Renames the store's file aside when it cannot be read, so that it is kept and never written
  // over; answers its new path, "" when it reads (or could not be moved, and is then not written).
  static std::string SetAsideUnreadable();
  // Why the store cannot be kept ("" when it can): its file cannot be opened (the store then starts
  // empty and never writes over it) or its folder takes no file.
  static std::string Trouble();
};

}  // namespace CoreFoundation
