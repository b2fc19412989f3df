// One user notification: title, subtitle, informative text, button captions, sound, content
// image, user information and delivery schedule, each read from and written to the native object
// when used. Object getters answer a wrapper also around nil; object setters refuse nullptr.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSDate;
class NSDateComponents;
class NSDictionary;
class NSImage;
class NSTimeZone;

class NSUserNotification : public NSObject {
 public:
  // The platform's activation type, any value carried unchanged.
  enum class NSUserNotificationActivationType : std::int64_t {
    None = 0,
    ContentsClicked = 1,
    ActionButtonClicked = 2,
  };

  using NSObject::NSObject;
  // A fresh native notification owned by the wrapper alone; a wrapper of nil where the platform has none.
  NSUserNotification();

  static bool Available();

  // The native description, as one message to the system log.
  void Print() const;

  std::string ActionButtonTitle() const;
  void ActionButtonTitle(const std::string& value);
  NSUserNotificationActivationType ActivationType() const;
  std::shared_ptr<NSDate> ActualDeliveryDate() const;
  // nullptr where the platform's notifications have no image.
  std::shared_ptr<NSImage> ContentImage() const;
  // nullptr, or a wrapper of nil, leaves the current image.
  void ContentImage(const std::shared_ptr<NSImage>& value);
  std::shared_ptr<NSDate> DeliveryDate() const;
  void DeliveryDate(const std::shared_ptr<NSDate>& value);
  std::shared_ptr<NSDateComponents> DeliveryRepeatInterval() const;
  void DeliveryRepeatInterval(const std::shared_ptr<NSDateComponents>& value);
  std::shared_ptr<NSTimeZone> DeliveryTimeZone() const;
  void DeliveryTimeZone(const std::shared_ptr<NSTimeZone>& value);
  bool HasActionButton() const;
  void HasActionButton(bool value);
  std::string InformativeText() const;
  void InformativeText(const std::string& value);
  bool IsPresented() const;
  bool IsRemote() const;
  void IsRemote(bool value);
  std::string otherButtonTitle() const;
  void otherButtonTitle(const std::string& value);
  // The sound's name as text; Nil assigned removes the sound, other values are stored as their text.
  Variant SoundName() const;
  void SoundName(const Variant& value);
  std::string Subtitle() const;
  void Subtitle(const std::string& value);
  std::string Title() const;
  void Title(const std::string& value);
  std::shared_ptr<NSDictionary> UserInfo() const;
  void UserInfo(const std::shared_ptr<NSDictionary>& value);
};

}  // namespace Cocoa
