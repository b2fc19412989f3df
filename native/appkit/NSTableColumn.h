// A native table column: its identifier, the title of its header and its width.
#pragma once

#include "native/core/NSObject.h"

#include <string>

namespace Cocoa {

class NSTableColumn : public NSObject {
 public:
  using NSObject::NSObject;
  // A new column ("initWithIdentifier:"), owned by the wrapper.
  explicit NSTableColumn(const std::string& identifier);

  // The text of the column's header cell; nothing happens for a column without one.
  void Title(const std::string& text);
  double Width() const;
  // The platform keeps the width at single precision.
  void Width(double value);
};

}  // namespace Cocoa
