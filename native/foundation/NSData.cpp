/*
 * Copies bytes between MemoryBlock, files, URLs and native data objects. Constructors check their
 * arguments, raise for absent ones and own the object they initialise; the Create functions send
 * class messages, and those given an absent block, URL or data object return nullptr. Reading goes
 * the other way: the Data overloads check the bounds, allocate a block of the exact size and let
 * the native object fill it. StringValue and VariantValue are built on the overload that copies
 * everything.
 */
#include "native/foundation/NSData.h"

#include "native/core/Wrapping.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// The number of the block's bytes to copy: all of them for 0, never more than it holds.
unsigned long checkedLength(const MemoryBlock& block, std::uint32_t length) {
  // For a block of 10 bytes, 0 gives 10, 4 gives 4 and 11 throws. An empty string also arrives as
  // 0, and all of its empty block is again 0 bytes.
  if (length == 0) return static_cast<std::uint32_t>(block.Size());
  if (length > block.Size())
    throw OutOfBoundsException("The block holds " + std::to_string(block.Size()) + " bytes, not " + std::to_string(length));
  return length;
}

// The URL's reference, nil for a wrapper of nil; an absent URL raises NilObjectException.
::id presentURL(const URLArgument& url) {
  // Only a missing wrapper raises here. A wrapper of nil goes through, and the failed load then
  // shows as a nil reference.
  if (!url.url) throw NilObjectException();
  return url.url->Id();
}

// Lets a constructor reject a nullptr block inside its initialiser list, before the block is
// dereferenced.
const MemoryBlock& requiredBlock(const std::shared_ptr<MemoryBlock>& block) {
  if (!block) throw NilObjectException();
  return *block;
}

::id initialisedWith(const MemoryBlock& block, std::uint32_t length) {
  // Checked before Allocate, so a length that throws leaves no native object behind.
  const unsigned long count = checkedLength(block, length);
  return objc::send<::id, "initWithBytes:length:">(NSObject::Allocate("NSData"), static_cast<const void*>(block.Data()), count);
}

}  // namespace

Class NSData::ClassRef() { return objc::cls<"NSData">(); }

NSData::NSData(const std::shared_ptr<MemoryBlock>& block, std::uint32_t length)
    : NSObject(initialisedWith(requiredBlock(block), length), true) {}

NSData::NSData(const std::string& bytes) : NSData(std::make_shared<MemoryBlock>(bytes), static_cast<std::uint32_t>(bytes.size())) {}

namespace {

// The reference of a data wrapper; GNUstep copies the length of any object, a string's too, where
// the other wrappers' natives raise for an object of another class.
::id requiredData(const std::shared_ptr<NSData>& other) {
  ::id data = nonNilIdOf(other);
  // Subclasses pass too, so mutable data is accepted as a source.
  if (objc::send<BOOL, "isKindOfClass:">(data, objc::cls<"NSData">()) == 0)
    throw InvalidArgumentException("NSData.Constructor: the argument holds no data but a " +
                                   std::string(object_getClassName(data)));
  return data;
}

}  // namespace

NSData::NSData(const std::shared_ptr<NSData>& other)
    : NSObject(objc::send<::id, "initWithData:">(Allocate("NSData"), requiredData(other)), true) {}

NSData::NSData(const std::filesystem::path& file)
    : NSObject(objc::send<::id, "initWithContentsOfFile:">(
                   Allocate("NSData"), requiredPath(file, "NSData.Constructor: FolderItem argument cannot be nil.")),
               true) {}

// The public URL constructor delegates here after putting its argument in a URLArgument.
NSData::NSData(const URLArgument& url) : NSObject(initialisedWithContentsOf("NSData", presentURL(url)), true) {}

std::shared_ptr<NSData> NSData::Create() { return wrapOrNil<NSData>(objc::send<::id, "data">(ClassRef())); }

std::shared_ptr<NSData> NSData::CreateWithData(const std::shared_ptr<NSData>& other) {
  // Tests the native reference, so nullptr and a wrapper of nil both end here and other->Id()
  // below is never called on nullptr.
  if (idOf(other) == nullptr) return nullptr;
  return wrapOrNil<NSData>(objc::send<::id, "dataWithData:">(ClassRef(), other->Id()));
}

std::shared_ptr<NSData> NSData::CreateWithFile(const std::filesystem::path& file) {
  return wrapOrNil<NSData>(objc::send<::id, "dataWithContentsOfFile:">(ClassRef(), objc::string(file.string())));
}

std::shared_ptr<NSData> NSData::CreateWithURL(const std::shared_ptr<NSObject>& url) {
  if (idOf(url) == nullptr) return nullptr;
  return wrapOrNil<NSData>(objc::send<::id, "dataWithContentsOfURL:">(ClassRef(), url->Id()));
}

std::shared_ptr<NSData> NSData::CreateWithMemoryBlock(const std::shared_ptr<MemoryBlock>& block, std::uint32_t length) {
  // A nullptr block is answered with nullptr, but a length beyond the block still throws from
  // checkedLength.
  if (!block) return nullptr;
  const unsigned long count = checkedLength(*block, length);
  return wrapOrNil<NSData>(
      objc::send<::id, "dataWithBytes:length:">(ClassRef(), static_cast<const void*>(block->Data()), count));
}

std::shared_ptr<NSData> NSData::CreateWithString(const std::string& bytes) {
  return CreateWithMemoryBlock(std::make_shared<MemoryBlock>(bytes), static_cast<std::uint32_t>(bytes.size()));
}

std::int64_t NSData::Length() const { return static_cast<std::int64_t>(objc::send<unsigned long, "length">(Id())); }

std::shared_ptr<MemoryBlock> NSData::Data() const { return Data(static_cast<std::uint64_t>(Length())); }

std::shared_ptr<MemoryBlock> NSData::Data(NSRange range) const {
  // With 10 bytes, location 8 and length 2 passes and length 3 throws. A location of 12 leaves -2,
  // so even length 0 throws, while location 10 with length 0 gives an empty block. Subtracting
  // avoids the overflow that location + length could cause.
  if (range.location < 0 || range.length < 0 || range.length > Length() - range.location)
    throw OutOfBoundsException("The range lies outside the data");
  auto block = std::make_shared<MemoryBlock>(static_cast<std::size_t>(range.length));
  objc::send<void, "getBytes:range:">(Id(), static_cast<void*>(block->Data()), range);
  return block;
}

std::shared_ptr<MemoryBlock> NSData::Data(std::uint64_t count) const {
  // The native call copies no more than the object holds and reports nothing, so without this
  // check a large count would return a block whose tail was never filled from the data.
  if (count > static_cast<std::uint64_t>(Length())) throw OutOfBoundsException("The data is shorter than " + std::to_string(count) + " bytes");
  auto block = std::make_shared<MemoryBlock>(static_cast<std::size_t>(count));
  objc::send<void, "getBytes:length:">(Id(), static_cast<void*>(block->Data()), static_cast<unsigned long>(count));
  return block;
}

bool NSData::IsEqual(const std::shared_ptr<NSData>& other) const {
  return objc::send<BOOL, "isEqualToData:">(Id(), idOf(other)) != 0;
}

// The range limits the search and is sent unchecked. When nothing is found, the native answer has
// length 0.
NSRange NSData::RangeOfData(const std::shared_ptr<NSData>& find, std::uint32_t options, NSRange range) const {
  return objc::send<NSRange, "rangeOfData:options:range:">(Id(), idOf(find), static_cast<unsigned long>(options), range);
}

std::string NSData::StringValue() const { return Data()->ToString(); }

// Makes no bounds check of its own, unlike Data(NSRange), so a range beyond the end is left to the
// native method.
std::shared_ptr<NSData> NSData::Subdata(NSRange range) const {
  return wrapOrNil<NSData>(objc::send<::id, "subdataWithRange:">(Id(), range));
}

// With atomically set, the bytes go to an auxiliary file that then replaces the target, so a
// failed write doesn't leave a half-written file under that name.
bool NSData::WriteToFile(const std::filesystem::path& file, bool atomically) const {
  return objc::send<BOOL, "writeToFile:atomically:">(Id(), objc::string(file.string()), static_cast<BOOL>(atomically)) != 0;
}

bool NSData::WriteToURL(const std::shared_ptr<NSObject>& url, bool atomically) const {
  if (idOf(url) == nullptr) return false;
  return objc::send<BOOL, "writeToURL:atomically:">(Id(), url->Id(), static_cast<BOOL>(atomically)) != 0;
}

// Holds a fresh copy, so changing the block later does not alter the native data.
Variant NSData::VariantValue() const { return Variant(Data()); }

}  // namespace Cocoa
