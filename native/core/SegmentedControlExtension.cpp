/*
 * Reads and sets the enabled state, image and label of single segments by messages to the native
 * control behind a framework segmented control. The segment number is passed on unchanged, so the
 * native control judges its range.
 */
#include "native/core/SegmentedControlExtension.h"

#include "native/appkit/Wrapping.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/objc/Strings.h"

namespace SegmentedControlExtension {

namespace {

::id nativeControl(const std::shared_ptr<SegmentedControl>& control) {
  // Every function here passes through this test before its message is sent.
  if (control == nullptr) throw NilObjectException();
  return control->Handle();
}

}  // namespace

bool EnabledForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment) {
  return objc::send<BOOL, "isEnabledForSegment:">(nativeControl(control), segment) != 0;
}

void EnabledForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment, bool enabled) {
  // The native message takes the value first and the segment second, the reverse of this
  // function's parameters; the image and label setters below do the same.
  objc::send<void, "setEnabled:forSegment:">(nativeControl(control), static_cast<BOOL>(enabled), segment);
}

std::shared_ptr<Cocoa::NSImage> ImageForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment) {
  return Cocoa::wrapAlways<Cocoa::NSImage>(objc::send<::id, "imageForSegment:">(nativeControl(control), segment));
}

void ImageForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment,
                     const std::shared_ptr<Cocoa::NSImage>& image) {
  ::id native = nativeControl(control);
  // The control was fetched first, so a nullptr control is reported before a nullptr image. Unlike
  // the push button's setter, this one renders no new image.
  objc::send<void, "setImage:forSegment:">(native, Cocoa::requiredIdOf(image, "ImageForSegment"), segment);
}

void LabelForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment, const std::string& label) {
  objc::send<void, "setLabel:forSegment:">(nativeControl(control), objc::string(label), segment);
}

}  // namespace SegmentedControlExtension
