/*
 * Reaches the native button behind a framework push button to set its bezel style and to read or
 * replace its image. Each function gets the handle from nativeButton, so a nullptr button raises
 * before a message is sent.
 */
#include "native/core/PushButtonExtension.h"

#include "native/appkit/Wrapping.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/PushButton.h"

namespace PushButtonExtension {

namespace {

::id nativeButton(const std::shared_ptr<PushButton>& button) {
  if (button == nullptr) throw NilObjectException();
  return button->Handle();
}

}  // namespace

void BezelStyle(const std::shared_ptr<PushButton>& button, ControlExtension::NSBezelStyle style) {
  objc::send<void, "setBezelStyle:">(nativeButton(button), static_cast<objc::NativeEnum>(style));
}

std::shared_ptr<Cocoa::NSImage> Image(const std::shared_ptr<PushButton>& button) {
  return Cocoa::wrapAlways<Cocoa::NSImage>(objc::send<::id, "image">(nativeButton(button)));
}

void Image(const std::shared_ptr<PushButton>& button, const std::shared_ptr<Cocoa::NSImage>& image) {
  ::id native = nativeButton(button);
  if (image == nullptr) throw NilObjectException();
  // The button gets this fresh image, not the caller's object. The local wrapper gives up its
  // retain on return, and the image lives on through the one setImage: takes.
  Cocoa::NSImage rendered(image->MakePicture());
  objc::send<void, "setImage:">(native, rendered.Id());
}

}  // namespace PushButtonExtension
