// A native immutable byte buffer, and its conversions to and from MemoryBlock.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"
#include "native/foundation/URLArgument.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Cocoa {

class NSData : public NSObject {
 public:
  using NSObject::NSObject;
  // A copy of `length` bytes of the block, all of them for 0. A nullptr block raises
  // NilObjectException; a length beyond the block's size OutOfBoundsException.
  NSData(const std::shared_ptr<MemoryBlock>& block, std::uint32_t length);
  // The text's bytes as they are.
  explicit NSData(const std::string& bytes);
  // "initWithData:"; a nullptr argument raises NilObjectException.
  explicit NSData(const std::shared_ptr<NSData>& other);
  // "initWithContentsOfFile:"; an unreadable file leaves a wrapper of nil.
  explicit NSData(const std::filesystem::path& file);
  // "initWithContentsOfURL:"; an unreadable URL leaves a wrapper of nil. Nil raises
  // NilObjectException; a wrapper of nil is sent as nil.
  template <std::same_as<NSURL> U>
  explicit NSData(const std::shared_ptr<U>& url) : NSData(URLArgument{url}) {}

  static std::shared_ptr<NSData> Create();
  static std::shared_ptr<NSData> CreateWithData(const std::shared_ptr<NSData>& other);
  static std::shared_ptr<NSData> CreateWithFile(const std::filesystem::path& file);
  // nullptr for a nullptr block; checks as the constructor.
  static std::shared_ptr<NSData> CreateWithMemoryBlock(const std::shared_ptr<MemoryBlock>& block, std::uint32_t length);
  static std::shared_ptr<NSData> CreateWithString(const std::string& bytes);
  // "dataWithContentsOfURL:" with a URL wrapper; nullptr, nothing sent, for an absent URL.
  static std::shared_ptr<NSData> CreateWithURL(const std::shared_ptr<NSObject>& url);

  std::int64_t Length() const;
  // A copy of all the bytes; an empty block, never nullptr.
  std::shared_ptr<MemoryBlock> Data() const;
  // A copy of the bytes in the range; a range beyond the data raises OutOfBoundsException.
  std::shared_ptr<MemoryBlock> Data(NSRange range) const;
  // A copy of the first `count` bytes; a count beyond the data raises OutOfBoundsException.
  std::shared_ptr<MemoryBlock> Data(std::uint64_t count) const;
  bool IsEqual(const std::shared_ptr<NSData>& other) const;
  NSRange RangeOfData(const std::shared_ptr<NSData>& find, std::uint32_t options, NSRange range) const;
  // Every byte, unchanged.
  std::string StringValue() const;
  std::shared_ptr<NSData> Subdata(NSRange range) const;
  bool WriteToFile(const std::filesystem::path& file, bool atomically) const;
  // "writeToURL:atomically:" with a URL wrapper; false, nothing sent, for an absent URL.
  bool WriteToURL(const std::shared_ptr<NSObject>& url, bool atomically) const;
  // The MemoryBlock of Data.
  Variant VariantValue() const override;

 private:
  explicit NSData(const URLArgument& url);
  static Class ClassRef();
};

}  // namespace Cocoa
