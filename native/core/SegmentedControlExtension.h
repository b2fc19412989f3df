// The segments of a framework segmented control's native control.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SegmentedControl;

namespace Cocoa {
class NSImage;
}

namespace SegmentedControlExtension {

// Each raises NilObjectException for a nullptr control (and image).
bool EnabledForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment);
void EnabledForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment, bool enabled);
// Always a wrapper, around nil for a segment without an image.
std::shared_ptr<Cocoa::NSImage> ImageForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment);
void ImageForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment,
                     const std::shared_ptr<Cocoa::NSImage>& image);
void LabelForSegment(const std::shared_ptr<SegmentedControl>& control, std::int64_t segment, const std::string& label);

}  // namespace SegmentedControlExtension
