/*
 * Ties layout managers to a native text storage and reports its edit state.
 */
#include "native/text/NSTextStorage.h"

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/text/NSLayoutManager.h"

namespace Cocoa {

// requiredIdOf throws before the message goes out, so a null manager leaves the storage unchanged.
void NSTextStorage::AddLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager) {
  objc::send<void, "addLayoutManager:">(Id(), requiredIdOf(layoutManager, "AddLayoutManager"));
}

// Matters when FixesAttributesLazily is true, as attributes are then repaired only when needed.
void NSTextStorage::EnsureAttributesAreFixedInRange(NSRange range) {
  objc::send<void, "ensureAttributesAreFixedInRange:">(Id(), range);
}

void NSTextStorage::RemoveLayoutManager(const std::shared_ptr<NSLayoutManager>& layoutManager) {
  objc::send<void, "removeLayoutManager:">(Id(), requiredIdOf(layoutManager, "RemoveLayoutManager"));
}

NSRange NSTextStorage::EditedRange() const { return objc::send<NSRange, "editedRange">(Id()); }

bool NSTextStorage::FixesAttributesLazily() const { return objc::send<BOOL, "fixesAttributesLazily">(Id()); }

// An empty array is still wrapped, so it is not the same answer as nullptr.
std::shared_ptr<NSArray> NSTextStorage::LayoutManagers() const {
  return wrapOrNil<NSArray>(objc::send<::id, "layoutManagers">(Id()));
}

}  // namespace Cocoa
