// A native layout manager: lays one text storage out into an ordered list of text containers.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>

namespace Cocoa {

class NSArray;
class NSTextContainer;
class NSTextStorage;

class NSLayoutManager : public NSObject {
 public:
  using NSObject::NSObject;
  // A new layout manager, owned by the wrapper.
  NSLayoutManager();

  // NilObjectException for nullptr.
  virtual void AddTextContainer(const std::shared_ptr<NSTextContainer>& container);
  // NilObjectException for nullptr; OutOfBoundsException for an index beyond the containers.
  virtual void InsertTextContainer(const std::shared_ptr<NSTextContainer>& container, std::int64_t index);
  // OutOfBoundsException for an index of no container.
  virtual void RemoveTextContainer(std::int64_t index);
  // NilObjectException for nullptr.
  virtual void ReplaceTextStorage(const std::shared_ptr<NSTextStorage>& storage);

  bool ShowsControlCharacters() const;
  void ShowsControlCharacters(bool value);
  bool ShowsInvisibleCharacters() const;
  void ShowsInvisibleCharacters(bool value);
  // The platform's array of text containers, its elements unwrapped; nullptr for nil.
  std::shared_ptr<NSArray> TextContainers() const;
  std::shared_ptr<NSTextStorage> TextStorage() const;

 private:
  std::int64_t containerCount() const;
};

}  // namespace Cocoa
