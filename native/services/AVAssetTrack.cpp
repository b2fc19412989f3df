/*
 * Reads a track's properties by sending one message each and wrapping the answers, so nothing is
 * kept between calls. Asset leads back from the track to the media asset it belongs to, whose
 * metadata calls work the same way as the ones here.
 */
#include "native/services/AVAssetTrack.h"

#include "native/core/Wrapping.h"
#include "native/foundation/NSString.h"
#include "native/services/AVAsset.h"
#include "native/services/AVMetadataItem.h"
#include "native/services/WrapperArrays.h"

namespace Cocoa {

std::vector<std::shared_ptr<NSString>> AVAssetTrack::AvailableMetadataFormats() const {
  return WrappersOf<NSString>(objc::send<::id, "availableMetadataFormats">(Id()));
}

std::vector<std::shared_ptr<NSString>> AVAssetTrack::AvailableTrackAssociationTypes() const {
  // An unimplemented selector would raise, so a track without this one reports no association
  // types.
  if (!RespondsToSelector("availableTrackAssociationTypes")) return {};
  return WrappersOf<NSString>(objc::send<::id, "availableTrackAssociationTypes">(Id()));
}

std::vector<std::shared_ptr<AVMetadataItem>> AVAssetTrack::CommonMetadata() const {
  return WrappersOf<AVMetadataItem>(objc::send<::id, "commonMetadata">(Id()));
}

std::vector<std::shared_ptr<AVMetadataItem>> AVAssetTrack::MetadataForFormat(
    const std::shared_ptr<NSString>& format) const {
  return WrappersOf<AVMetadataItem>(
      objc::send<::id, "metadataForFormat:">(Id(), idOf(format)));
}

std::shared_ptr<AVAsset> AVAssetTrack::Asset() const {
  ::id asset = objc::send<::id, "asset">(Id());
  // Two reads give different pointers for the same native asset; compare their Id() to tell
  // whether it is the same.
  return wrapOrNil<AVAsset>(asset);
}

bool AVAssetTrack::Enabled() const { return objc::send<unsigned char, "isEnabled">(Id()) != 0; }

std::shared_ptr<NSString> AVAssetTrack::ExtendedLanguageTag() const {
  return wrapOrNil<NSString>(objc::send<::id, "extendedLanguageTag">(Id()));
}

std::shared_ptr<NSString> AVAssetTrack::LanguageCode() const { return wrapOrNil<NSString>(objc::send<::id, "languageCode">(Id())); }

std::shared_ptr<NSString> AVAssetTrack::MediaType() const { return wrapOrNil<NSString>(objc::send<::id, "mediaType">(Id())); }

double AVAssetTrack::PreferredVolume() const { return objc::send<float, "preferredVolume">(Id()); }

}  // namespace Cocoa
