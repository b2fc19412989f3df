/*
 * Forwards each query to the native asset as an Objective-C message and turns the answer into a
 * C++ value: objects go through wrapOrNil, arrays through WrappersOf, numbers come back directly.
 * AssetWithURL makes assets by messaging the class that ClassRef finds. The wrapper keeps no
 * answers, so every read asks the native object again.
 */
#include "native/services/AVAsset.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSString.h"
#include "native/services/AVAssetTrack.h"
#include "native/services/AVMetadataItem.h"
#include "native/services/NSURL.h"
#include "native/services/ServiceWrappers.h"
#include "native/services/WrapperArrays.h"

namespace Cocoa {

Class AVAsset::ClassRef() {
  static bool looked = false;
  static Class found = nullptr;
  if (looked) return found;
  // Set before the work, so a lookup that finds nothing is remembered as well and not repeated.
  looked = true;
  RegisterServiceWrappers();
  found = NSClassFromString("AVAsset");
  return found;
}

std::shared_ptr<AVAsset> AVAsset::AssetWithURL(const std::shared_ptr<NSURL>& url) {
  ::id asset = objc::send<::id, "assetWithURL:">(ClassRef(), idOf(url));
  return wrapOrNil<AVAsset>(asset);
}

std::vector<std::shared_ptr<NSString>> AVAsset::AvailableMetadataFormats() const {
  return WrappersOf<NSString>(objc::send<::id, "availableMetadataFormats">(Id()));
}

std::vector<std::shared_ptr<AVMetadataItem>> AVAsset::CommonMetadata() const {
  return WrappersOf<AVMetadataItem>(objc::send<::id, "commonMetadata">(Id()));
}

std::vector<std::shared_ptr<AVMetadataItem>> AVAsset::MetadataForFormat(const std::shared_ptr<NSString>& format) const {
  return WrappersOf<AVMetadataItem>(
      objc::send<::id, "metadataForFormat:">(Id(), idOf(format)));
}

std::vector<std::shared_ptr<AVAssetTrack>> AVAsset::Tracks() const {
  return WrappersOf<AVAssetTrack>(objc::send<::id, "tracks">(Id()));
}

std::shared_ptr<AVMetadataItem> AVAsset::CreationDate() const {
  // Sending a selector the object does not implement raises an Objective-C exception, so the check
  // comes first.
  if (!RespondsToSelector("creationDate")) return nullptr;
  ::id item = objc::send<::id, "creationDate">(Id());
  return wrapOrNil<AVMetadataItem>(item);
}

CMTime AVAsset::Duration() const { return objc::send<CMTime, "duration">(Id()); }

// CMTimeGetSeconds is one of the functions the media classes bring.
double AVAsset::DurationInSeconds() const {
  RegisterServiceWrappers();
  // A CMTime is a fraction, value over timescale: 1800 at timescale 600 gives 3.0.
  return CMTimeGetSeconds(Duration());
}

bool AVAsset::HasProtectedContent() const { return objc::send<unsigned char, "hasProtectedContent">(Id()) != 0; }

std::shared_ptr<NSString> AVAsset::Lyrics() const {
  ::id lyrics = objc::send<::id, "lyrics">(Id());
  return wrapOrNil<NSString>(lyrics);
}

// The message type must be float, as the native property is; widening to double happens only after
// the answer is read.
double AVAsset::PreferredRate() const { return objc::send<float, "preferredRate">(Id()); }

double AVAsset::PreferredVolume() const { return objc::send<float, "preferredVolume">(Id()); }

}  // namespace Cocoa
