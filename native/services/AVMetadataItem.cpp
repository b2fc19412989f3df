/*
 * Reads one metadata entry by sending a message per property: text answers become std::string,
 * typed values become wrappers, and a nil answer becomes "" or nullptr. PictureValue builds on
 * DataValue and tries its bytes first as an image, then as a property list that carries the image.
 * Both attempts go through decode, which needs a temporary file.
 */
#include "native/services/AVMetadataItem.h"

#include "native/core/WrapperFactory.h"
#include "native/core/Wrapping.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFString.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSString.h"
#include "native/services/ServiceWrappers.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/files/SpecialFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Cocoa {

namespace {

// Artwork larger than this is not decoded.
constexpr std::size_t maximumPictureBytes = 16 * 1024 * 1024;

std::string textOf(::id answer) { return answer == nullptr ? std::string() : NSString(answer, false).StringValue(); }

// The wrapper type is chosen at run time, because a key or value may be a string, a number or
// another class; nil never reaches the factory.
std::shared_ptr<NSObject> objectOf(::id answer) {
  return answer == nullptr ? nullptr : NSObjectFromNSPtr(answer, false, false);
}

// The picture the bytes hold, or nullptr; the decoder reads files, so they pass through a private one.
std::shared_ptr<Picture> decode(const std::string& bytes) {
  // The limit is inclusive: 16,777,216 bytes are still decoded, one more is refused.
  if (bytes.empty() || bytes.size() > maximumPictureBytes) return nullptr;
  const auto temporary = GetTemporaryFolderItem();
  if (!temporary) return nullptr;
  const std::string name = temporary->Path().string();
  std::shared_ptr<Picture> picture;
  {
    // The enclosing block closes the stream, which flushes the buffered bytes before Picture::Open
    // reads the file.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  try {
    // Bytes that are no picture raise here; catching that leaves the result nullptr and lets the
    // removal below run.
    picture = Picture::Open(name);
  } catch (const RuntimeException&) {
  }
  std::remove(name.c_str());
  return picture;
}

// A data entry as its bytes, anything else as the framework's text of its value.
std::string bytesOf(const Variant& value) {
  if (auto block = value.As<MemoryBlock>()) return block->ToString();
  return value.StringValue();
}

}  // namespace

std::string AVMetadataItem::CommonKey() const { return textOf(objc::send<::id, "commonKey">(Id())); }

std::string AVMetadataItem::KeySpace() const { return textOf(objc::send<::id, "keySpace">(Id())); }

std::string AVMetadataItem::StringValue() const { return textOf(objc::send<::id, "stringValue">(Id())); }

std::shared_ptr<NSData> AVMetadataItem::DataValue() const { return wrapOrNil<NSData>(objc::send<::id, "dataValue">(Id())); }

std::shared_ptr<NSDate> AVMetadataItem::DateValue() const { return wrapOrNil<NSDate>(objc::send<::id, "dateValue">(Id())); }

std::shared_ptr<NSDictionary> AVMetadataItem::ExtraAttributes() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "extraAttributes">(Id()));
}

std::shared_ptr<NSLocale> AVMetadataItem::Locale() const { return wrapOrNil<NSLocale>(objc::send<::id, "locale">(Id())); }

std::shared_ptr<NSNumber> AVMetadataItem::NumberValue() const {
  return wrapOrNil<NSNumber>(objc::send<::id, "numberValue">(Id()));
}

std::shared_ptr<NSObject> AVMetadataItem::Key() const { return objectOf(objc::send<::id, "key">(Id())); }

std::shared_ptr<NSObject> AVMetadataItem::Value() const { return objectOf(objc::send<::id, "value">(Id())); }

CMTime AVMetadataItem::Duration() const { return objc::send<CMTime, "duration">(Id()); }

CMTime AVMetadataItem::Time() const { return objc::send<CMTime, "time">(Id()); }

// CMTimeGetSeconds is one of the functions the media classes bring.
double AVMetadataItem::DurationInSeconds() const {
  RegisterServiceWrappers();
  return CMTimeGetSeconds(Duration());
}

std::shared_ptr<Picture> AVMetadataItem::PictureValue() const {
  try {
    auto data = DataValue();
    // Two cases end here: a nil answer, and a wrapper that holds nil.
    if (data == nullptr || data->Id() == nullptr) return nullptr;
    const std::string bytes = data->StringValue();
    if (bytes.empty()) return nullptr;
    // Plain image data returns here. Bytes over the size limit also give nullptr, and are then
    // tried as a property list.
    if (auto picture = decode(bytes)) return picture;
    auto list = CoreFoundation::CFDictionary::CreateFromPListString(bytes);
    if (list == nullptr || list->Handle() == nullptr) return nullptr;
    const CoreFoundation::CFString key("data");
    // Value is asked only for a key that is present.
    if (!list->HasKey(&key)) return nullptr;
    auto entry = list->Value(&key);
    const std::string artwork = entry == nullptr ? std::string() : bytesOf(entry->VariantValue());
    // The inner bytes meet the same size limit, and unwrapping stops at one level: a property list
    // inside "data" is not opened.
    return artwork.empty() ? nullptr : decode(artwork);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace Cocoa
