/*
 * Creates a native table column from an identifier and sets its header text and width.
 */
#include "native/appkit/NSTableColumn.h"

#include "platform/objc/Strings.h"

namespace Cocoa {

NSTableColumn::NSTableColumn(const std::string& identifier)
    : NSObject(objc::send<::id, "initWithIdentifier:">(Allocate("NSTableColumn"), objc::string(identifier)), true) {}

void NSTableColumn::Title(const std::string& text) {
  ::id header = objc::send<::id, "headerCell">(Id());
  if (header == nullptr) return;
  objc::send<void, "setStringValue:">(header, objc::string(text));
}

double NSTableColumn::Width() const { return objc::send<double, "width">(Id()); }
void NSTableColumn::Width(double value) {
  // The detour through float rounds the value before it is sent: 100.1 goes out as about
  // 100.0999985, so Width() may not answer exactly what was set.
  objc::send<void, "setWidth:">(Id(), static_cast<double>(static_cast<float>(value)));
}

}  // namespace Cocoa
