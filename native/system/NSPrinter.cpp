/*
 * Looks up the system's printers and reads their named information tables, by sending messages to
 * AppKit's NSPrinter. A lookup goes from a C++ string through the Objective-C class to a wrapper,
 * or to nullptr when the platform answers nil. The instance queries then send their message to the
 * wrapped object and convert the answer to a C++ value. String lists share one conversion, and the
 * class object comes either from a cached lookup or from a fresh one.
 */
#include "native/system/NSPrinter.h"

#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CoreFoundation.h"
#include "native/system/SystemWrappers.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// Checks the wrapped array for null before reading its elements, so a nil answer becomes an empty
// vector. Callers cannot tell a missing list from an empty one.
std::vector<std::string> textsOf(::id answer) {
  const CoreFoundation::CFArray array(answer, false);
  if (array.IsNULL()) return {};
  return CoreFoundation::CFArrayExtension::StringValues(&array);
}

Class printerClass() {
  // Registration runs ahead of the class lookup on this path, so whoever gets the class here has
  // also registered the wrappers.
  RegisterSystemWrappers();
  return NSClassFromString("NSPrinter");
}

}  // namespace

Class NSPrinter::ClassRef() {
  // The static is initialised once, even when threads race to the first call, so registration and
  // lookup through this method happen a single time.
  static const Class classObject = printerClass();
  return classObject;
}

std::shared_ptr<NSPrinter> NSPrinter::CreateWithName(const std::string& name) {
  return wrapOrNil<NSPrinter>(objc::send<::id, "printerWithName:">(ClassRef(), objc::string(name)));
}

std::shared_ptr<NSPrinter> NSPrinter::CreateWithType(const std::string& type) {
  return wrapOrNil<NSPrinter>(objc::send<::id, "printerWithType:">(ClassRef(), objc::string(type)));
}

// Sends the same message as CreateWithName, but takes the class from printerClass, so registration
// and lookup run again on every call instead of using the cached class.
std::shared_ptr<NSPrinter> NSPrinter::Get(const std::string& name) {
  return wrapOrNil<NSPrinter>(objc::send<::id, "printerWithName:">(printerClass(), objc::string(name)));
}

std::vector<std::string> NSPrinter::Names() { return textsOf(objc::send<::id, "printerNames">(ClassRef())); }
std::vector<std::string> NSPrinter::Types() { return textsOf(objc::send<::id, "printerTypes">(printerClass())); }

bool NSPrinter::BooleanValue(const std::string& key, const std::string& table) const {
  return objc::send<BOOL, "booleanForKey:inTable:">(Id(), objc::string(key), objc::string(table));
}

std::shared_ptr<CoreFoundation::CFDictionary> NSPrinter::DeviceDescription() const {
  return std::make_shared<CoreFoundation::CFDictionary>(objc::send<::id, "deviceDescription">(Id()), false);
}

std::int64_t NSPrinter::IntegerValue(const std::string& key, const std::string& table) const {
  // AppKit answers a C int here, so the message is typed int and widened afterwards; the result
  // stays within 32 bits.
  return objc::send<int, "intForKey:inTable:">(Id(), objc::string(key), objc::string(table));
}

bool NSPrinter::IsKeyInTable(const std::string& key, const std::string& table) const {
  return objc::send<BOOL, "isKey:inTable:">(Id(), objc::string(key), objc::string(table));
}

NSRect NSPrinter::NSRectValue(const std::string& key, const std::string& table) const {
  return objc::send<NSRect, "rectForKey:inTable:">(Id(), objc::string(key), objc::string(table));
}

NSSize NSPrinter::NSSizeValue(const std::string& key, const std::string& table) const {
  return objc::send<NSSize, "sizeForKey:inTable:">(Id(), objc::string(key), objc::string(table));
}

NSSize NSPrinter::PageSize(const std::string& paper) const {
  return objc::send<NSSize, "pageSizeForPaper:">(Id(), objc::string(paper));
}

double NSPrinter::SingleValue(const std::string& key, const std::string& table) const {
  return objc::send<float, "floatForKey:inTable:">(Id(), objc::string(key), objc::string(table));
}

std::vector<std::string> NSPrinter::StringListValue(const std::string& key, const std::string& table) const {
  return textsOf(objc::send<::id, "stringListForKey:inTable:">(Id(), objc::string(key), objc::string(table)));
}

std::string NSPrinter::StringValue(const std::string& key, const std::string& table) const {
  return CoreFoundation::RetainedStringValue(
      objc::send<::id, "stringForKey:inTable:">(Id(), objc::string(key), objc::string(table)));
}

// The method has the same name as the enum and hides it, so the enum keyword is needed in the
// return type and in the cast. The cast does not check the range, so a number other than 0, 1 or 2
// would pass through as an unnamed value.
enum NSPrinter::TableStatus NSPrinter::TableStatus(const std::string& table) const {
  return static_cast<enum TableStatus>(objc::send<unsigned int, "statusForTable:">(Id(), objc::string(table)));
}

std::int64_t NSPrinter::LanguageLevel() const { return objc::send<int, "languageLevel">(Id()); }
std::string NSPrinter::Name() const { return CoreFoundation::RetainedStringValue(objc::send<::id, "name">(Id())); }
std::string NSPrinter::Type() const { return CoreFoundation::RetainedStringValue(objc::send<::id, "type">(Id())); }

}  // namespace Cocoa
