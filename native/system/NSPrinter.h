// A printer the system knows, with its named information tables. Only printers the system lists
// are found.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CoreFoundation {
class CFDictionary;
}

namespace Cocoa {

class NSPrinter : public NSObject {
 public:
  using NSObject::NSObject;

  enum class TableStatus : std::int64_t { TableOK = 0, TableNotFound = 1, TableError = 2 };

  // nullptr for a name or type the system does not list.
  static std::shared_ptr<NSPrinter> CreateWithName(const std::string& name);
  static std::shared_ptr<NSPrinter> CreateWithType(const std::string& type);
  static std::shared_ptr<NSPrinter> Get(const std::string& name);
  static std::vector<std::string> Names();
  static std::vector<std::string> Types();

  bool BooleanValue(const std::string& key, const std::string& table) const;
  // Never nullptr; a wrapper of nil when the printer describes nothing.
  std::shared_ptr<CoreFoundation::CFDictionary> DeviceDescription() const;
  std::int64_t IntegerValue(const std::string& key, const std::string& table) const;
  bool IsKeyInTable(const std::string& key, const std::string& table) const;
  NSRect NSRectValue(const std::string& key, const std::string& table) const;
  NSSize NSSizeValue(const std::string& key, const std::string& table) const;
  NSSize PageSize(const std::string& paper) const;
  double SingleValue(const std::string& key, const std::string& table) const;
  std::vector<std::string> StringListValue(const std::string& key, const std::string& table) const;
  std::string StringValue(const std::string& key, const std::string& table) const;
  TableStatus TableStatus(const std::string& table) const;

  std::int64_t LanguageLevel() const;
  std::string Name() const;
  std::string Type() const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
