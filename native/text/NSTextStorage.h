// A native text storage: the editable styled text a text view shows, with the layout managers that
// lay it out and the platform's bookkeeping of edits.
#pragma once

#include "native/text/NSMutableAttributedString.h"

namespace Cocoa {

class NSArray;
class NSLayoutManager;

class NSTextStorage : public NSMutableAttributedString {
 public:
  NSTextStorage(::id reference, bool hasOwnership) : NSMutableAttributedString(reference, hasOwnership) {}

  // NilObjectException for nullptr.
  virtual void AddLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager);
  // The range as given: a range of length 0 stays empty here.
  virtual void EnsureAttributesAreFixedInRange(NSRange range);
  virtual void RemoveLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager);

  NSRange EditedRange() const;
  bool FixesAttributesLazily() const;
  // The platform's array of layout managers, its elements unwrapped; nullptr for nil.
  std::shared_ptr<NSArray> LayoutManagers() const;
};

}  // namespace Cocoa
