// One track of a media asset: its media type, language, enabled flag, volume and metadata.
#pragma once

#include "native/core/NSObject.h"

#include <memory>
#include <vector>

namespace Cocoa {

class AVAsset;
class AVMetadataItem;
class NSString;

class AVAssetTrack : public NSObject {
 public:
  using NSObject::NSObject;

  // Each in native order, empty (never nullptr) for a nil answer.
  std::vector<std::shared_ptr<NSString>> AvailableMetadataFormats() const;
  // Empty, and nothing sent, when the native track does not answer "availableTrackAssociationTypes".
  std::vector<std::shared_ptr<NSString>> AvailableTrackAssociationTypes() const;
  std::vector<std::shared_ptr<AVMetadataItem>> CommonMetadata() const;
  // A nullptr format, or a wrapper of nil, is sent as nil.
  std::vector<std::shared_ptr<AVMetadataItem>> MetadataForFormat(const std::shared_ptr<NSString>& format) const;

  // A new wrapper at every read; nullptr for a nil answer.
  std::shared_ptr<AVAsset> Asset() const;
  bool Enabled() const;
  std::shared_ptr<NSString> ExtendedLanguageTag() const;
  std::shared_ptr<NSString> LanguageCode() const;
  std::shared_ptr<NSString> MediaType() const;
  double PreferredVolume() const;
};

}  // namespace Cocoa
