// The system status bar, which makes and removes status items.
#pragma once

#include "native/appkit/NSStatusItem.h"
#include "native/core/NSObject.h"

#include <memory>

namespace Cocoa {

class NSStatusBar : public NSObject {
 public:
  using NSObject::NSObject;

  // A new wrapper on every call; nullptr when the platform has no bar.
  static std::shared_ptr<NSStatusBar> SystemStatusBar();

  // -1 asks for a variable length. nullptr when the platform answers nil.
  std::shared_ptr<NSStatusItem> CreateStatusItem(double length, NSStatusItem::ActionDelegate handler);
  bool IsVertical() const;
  // The wrapper, its target and its handler are left as they are.
  void RemoveStatusItem(const std::shared_ptr<NSStatusItem>& item);
  double Thickness() const;
};

}  // namespace Cocoa
