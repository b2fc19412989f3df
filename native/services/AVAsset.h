// A media resource opened from a URL: its duration, tracks and metadata, and a few stored values.
#pragma once

#include "native/core/CMTime.h"
#include "native/core/NSObject.h"

#include <memory>
#include <vector>

namespace Cocoa {

class AVAssetTrack;
class AVMetadataItem;
class NSString;
class NSURL;

class AVAsset : public NSObject {
 public:
  using NSObject::NSObject;

  // "assetWithURL:" with the URL (nil for nullptr or a wrapper of nil); nullptr for a nil answer.
  static std::shared_ptr<AVAsset> AssetWithURL(const std::shared_ptr<NSURL>& url);

  // Each in native order, empty (never nullptr) for a nil answer.
  std::vector<std::shared_ptr<NSString>> AvailableMetadataFormats() const;
  std::vector<std::shared_ptr<AVMetadataItem>> CommonMetadata() const;
  // A nullptr format, or a wrapper of nil, is sent as nil.
  std::vector<std::shared_ptr<AVMetadataItem>> MetadataForFormat(const std::shared_ptr<NSString>& format) const;
  std::vector<std::shared_ptr<AVAssetTrack>> Tracks() const;

  // nullptr, and nothing sent, when the native asset does not answer "creationDate".
  std::shared_ptr<AVMetadataItem> CreationDate() const;
  // All zero for a wrapper of nil.
  CMTime Duration() const;
  double DurationInSeconds() const;
  bool HasProtectedContent() const;
  std::shared_ptr<NSString> Lyrics() const;
  double PreferredRate() const;
  double PreferredVolume() const;

 private:
  // The native class "AVAsset", looked up once per process.
  static Class ClassRef();
};

}  // namespace Cocoa
