// The settings store, with one of two back ends chosen at construction. A write stores a value only
// when it differs from the stored one, and the store flushes only when it has unflushed changes.
// Domain mode: the running application's own preferences domain; every read is a new copy, writes
// are compared with the stored value as Core Foundation values, and the dirty flag is the domain's,
// shared by every store in this mode.
// File mode: settings in memory, saved as the indented property list "Preferences.plist" in
// <application data>/<name> by Sync (or at destruction when unsaved) and read from it at
// construction. Texts compare exactly, numbers and Booleans by kind and value, dictionaries and
// arrays by content; assigning back the stored container itself counts as a change, since it may
// have been edited.
#pragma once

#include "platform/framework/runtime/Variant.h"

#include <memory>
#include <string>
#include <utility>

class Dictionary;
class FolderItem;

class QelSmartPreferences {
 public:
  // File mode with `useAppSupportFolder`, else domain mode, where the name is not used. File mode
  // raises RuntimeException for an empty name.
  QelSmartPreferences(const std::string& name, bool useAppSupportFolder);
  virtual ~QelSmartPreferences();
  QelSmartPreferences(const QelSmartPreferences&) = delete;
  QelSmartPreferences& operator=(const QelSmartPreferences&) = delete;

  virtual void Remove(const std::string& key);
  // Flushes when there are unflushed changes or with `force` (a failure is logged at error level and
  // leaves the store dirty); in file mode `force` also reloads a clean store from its file.
  virtual void Sync(bool force);
  // The assigning form: store.Value(key) = value.
  class Assignment {
   public:
    Assignment(QelSmartPreferences& store, std::string key) : store_(store), key_(std::move(key)) {}
    void operator=(const Variant& value) { store_.assign(key_, value); }

   private:
    QelSmartPreferences& store_;
    std::string key_;
  };
  Assignment Value(const std::string& key) { return Assignment(*this, key); }
  // The stored value or `defaultValue`, which is never stored. In domain mode a write of Nil or of a
  // value with no property-list form raises UnsupportedFormatException and changes nothing.
  virtual Variant Value(const std::string& key, const Variant& defaultValue) const;
  // A new empty array when the key is absent; a typed array comes as a new array of variants
  // holding its elements; nil for a value that is no array.
  virtual std::shared_ptr<VariantArray> ValueAsArray(const std::string& key) const;
  // A new empty dictionary when the key is absent; nil for a value that is no dictionary.
  virtual std::shared_ptr<Dictionary> ValueAsDict(const std::string& key) const;
  bool IsDirty() const;

  // <application data>/<name>, made when `create` is set and it is missing; nil (and a line in the
  // debug log) when there is no application-data folder, the item is no folder, or it cannot be made.
  static std::shared_ptr<FolderItem> AppSupportFolder(const std::string& name, bool create);

 protected:
  virtual void assign(const std::string& key, const Variant& value);

 private:
  void syncPrefsFile();
  bool holdsInFile(const std::string& key, const Variant& value) const;

  std::string mAppName;
  bool mUseAppSupportFolder;
  std::shared_ptr<Dictionary> mPrefsDict;
  bool mIsDirty = false;
};
