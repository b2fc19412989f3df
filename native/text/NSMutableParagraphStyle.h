// A native editable paragraph style.
#pragma once

#include "native/text/NSParagraphStyle.h"

namespace Cocoa {

class NSMutableParagraphStyle : public NSParagraphStyle {
 public:
  using NSParagraphStyle::NSParagraphStyle;
  using NSParagraphStyle::LineBreakMode;

  virtual void LineBreakMode(std::int64_t mode);

  // Kept for callers that mark a style they no longer change; nothing here reads it.
  bool NoLongerMutable = false;
};

}  // namespace Cocoa
