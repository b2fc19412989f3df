/*
 * Edits and reads a native layout manager's container list and its text storage. Wrappers and
 * indexes are checked before the changing message goes out, so a rejected call leaves the native
 * object as it was. No copy of the container list is kept: the count is asked of the platform for
 * each check.
 */
#include "native/text/NSLayoutManager.h"

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextStorage.h"

#include <string>

namespace Cocoa {

namespace {

// The limit is inclusive. With 3 containers an insertion may use 0..3, where 3 appends, and a
// removal 0..2; with none the removal limit is -1, which rejects every index.
void checkIndex(std::int64_t index, std::int64_t limit, const std::string& member) {
  if (index < 0 || index > limit)
    throw OutOfBoundsException(member + ": index " + std::to_string(index) + " outside 0.." + std::to_string(limit));
}

}  // namespace

NSLayoutManager::NSLayoutManager() : NSObject(Initialize(Allocate("NSLayoutManager")), true) {}

std::int64_t NSLayoutManager::containerCount() const {
  // Made signed so that subtracting 1 from an empty list's count gives -1 and does not wrap
  // around.
  return static_cast<std::int64_t>(objc::send<unsigned long, "count">(objc::send<::id, "textContainers">(Id())));
}

void NSLayoutManager::AddTextContainer(const std::shared_ptr<NSTextContainer>& container) {
  objc::send<void, "addTextContainer:">(Id(), requiredIdOf(container, "AddTextContainer"));
}

void NSLayoutManager::InsertTextContainer(const std::shared_ptr<NSTextContainer>& container, std::int64_t index) {
  ::id given = requiredIdOf(container, "InsertTextContainer");
  // Checked after the container, so a nullptr container is reported even when the index is wrong
  // too.
  checkIndex(index, containerCount(), "InsertTextContainer");
  objc::send<void, "insertTextContainer:atIndex:">(Id(), given, static_cast<unsigned int>(index));
}

void NSLayoutManager::RemoveTextContainer(std::int64_t index) {
  checkIndex(index, containerCount() - 1, "RemoveTextContainer");
  // The check has ruled out negative values, which this cast would turn into huge indexes.
  objc::send<void, "removeTextContainerAtIndex:">(Id(), static_cast<unsigned int>(index));
}

void NSLayoutManager::ReplaceTextStorage(const std::shared_ptr<NSTextStorage>& storage) {
  objc::send<void, "replaceTextStorage:">(Id(), requiredIdOf(storage, "ReplaceTextStorage"));
}

bool NSLayoutManager::ShowsControlCharacters() const { return objc::send<BOOL, "showsControlCharacters">(Id()); }
void NSLayoutManager::ShowsControlCharacters(bool value) {
  objc::send<void, "setShowsControlCharacters:">(Id(), static_cast<BOOL>(value));
}
bool NSLayoutManager::ShowsInvisibleCharacters() const { return objc::send<BOOL, "showsInvisibleCharacters">(Id()); }
void NSLayoutManager::ShowsInvisibleCharacters(bool value) {
  objc::send<void, "setShowsInvisibleCharacters:">(Id(), static_cast<BOOL>(value));
}

std::shared_ptr<NSArray> NSLayoutManager::TextContainers() const {
  return wrapOrNil<NSArray>(objc::send<::id, "textContainers">(Id()));
}

std::shared_ptr<NSTextStorage> NSLayoutManager::TextStorage() const {
  return wrapOrNil<NSTextStorage>(objc::send<::id, "textStorage">(Id()));
}

}  // namespace Cocoa
