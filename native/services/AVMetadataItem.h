// One metadata entry of a media asset or track: its keys, its value in each typed form, its time
// and duration, and its artwork as a picture.
#pragma once

#include "native/core/CMTime.h"
#include "native/core/NSObject.h"

#include <memory>
#include <string>

class Picture;

namespace Cocoa {

class NSData;
class NSDate;
class NSDictionary;
class NSLocale;
class NSNumber;

class AVMetadataItem : public NSObject {
 public:
  using NSObject::NSObject;

  // "" for a nil answer.
  std::string CommonKey() const;
  std::string KeySpace() const;
  std::string StringValue() const;
  // nullptr for a nil answer.
  std::shared_ptr<NSData> DataValue() const;
  std::shared_ptr<NSDate> DateValue() const;
  std::shared_ptr<NSDictionary> ExtraAttributes() const;
  std::shared_ptr<NSLocale> Locale() const;
  std::shared_ptr<NSNumber> NumberValue() const;
  // In the most specific wrapper of the answer's class, a plain NSObject when none is known.
  std::shared_ptr<NSObject> Key() const;
  std::shared_ptr<NSObject> Value() const;
  // All zero for a wrapper of nil.
  CMTime Duration() const;
  CMTime Time() const;
  double DurationInSeconds() const;
  // The artwork: the data itself when it is a picture, else the "data" entry of a property-list
  // dictionary in it; nullptr for anything else. Never raises.
  std::shared_ptr<Picture> PictureValue() const;
};

}  // namespace Cocoa
