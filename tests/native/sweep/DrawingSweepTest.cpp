// Every public member of the colour, colour space, transform, bezier path and graphics context
// wrappers, with each kind of bad input.
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"

#include "native/graphics/NSAffineTransform.h"

#include <gtest/gtest.h>

// Builds one sweep table for the drawing wrappers and runs it as a single test. The two
// registration functions fill in most rows, and the test adds the nested TransformMatrix by hand.
// Lists of member names for six classes follow as plain text. The run comes last, since it works
// on what the table holds by then, and its totals are stored with the test result.
void addRootMembers(sweep::Table& table);
void addDrawingMembers(sweep::Table& table);

namespace {

TEST(Sweep, ColoursAndDrawing) {
  sweep::Table table;
  // The start routine is handed over uncalled, so it is left to the table to run it. Both child
  // settings are made before the first row goes in.
  table.inEachChild(sweep::startAsTheProgram);
  table.rowsPerChild(12);
  // Root rows go in ahead of the drawing rows. Five of the six lists below open with the same ten
  // names, from Autorelease to VariantValue.
  addRootMembers(table);
  addDrawingMembers(table);
  // The base list is empty because TransformMatrix shares none of those ten names. The reference
  // matters: rows added to a copy would not reach the table's own entry.
  auto& matrix = table.of<Cocoa::NSAffineTransform::TransformMatrix>("TransformMatrix", {});
  // self is not const here, so the swap may change the matrix in place. The StringValue row takes
  // a const matrix and therefore cannot.
  matrix.method("EndianSwap", [](Cocoa::NSAffineTransform::TransformMatrix& self) { self.EndianSwap(); });
  // The flag is a parameter of the lambda, not a fixed value, so the caller of the row chooses the
  // byte order. The text that comes back is dropped.
  matrix.method("StringValue", [](const Cocoa::NSAffineTransform::TransformMatrix& self, bool littleEndian) {
    (void)self.StringValue(littleEndian);
  });
  // Names are compared as text, so case counts: colorWithHSB and colorWithCMYK start in lower
  // case, ColorWithSRGB does not. The compiler cannot notice a renamed member in these strings.
  table.expect("NSColor", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "ColorValue", "ColorSpaceName", "IgnoresAlpha", "ConvertColorspace", "ColorWithRGB", "ColorWithRGBACalibrated", "ColorWithSRGB", "colorWithHSB", "ColorWithHSBACalibrated", "colorWithCMYK", "ColorWithWA", "ColorWithWACalibrated", "GenericGamma22Color", "NumberOfComponents", "AlphaComponent", "BlackComponent", "BlueComponent", "BrightnessComponent", "CyanComponent", "GreenComponent", "HueComponent", "MagentaComponent", "RedComponent", "SaturationComponent", "WhiteComponent", "YellowComponent", "CatalogNameComponent", "ColorNameComponent", "LocalizedCatalogNameComponent", "LocalizedColorNameComponent", "GetCMYKA", "GetHSBA", "GetRGBA", "GetWA", "Components", "ColorSpace", "ColorspaceColor", "BlendedColor", "ColorWithAlpha", "Highlight", "Shadow", "DrawSwatchInRect", "SetColor", "SetFillColor", "SetStrokeColor", "WriteToPasteboard", "ColorFromPasteboard", "PatternImage", "PatternImageColor", "AlternateSelectedControlColor", "AlternateSelectedControlTextColor", "Black", "Blue", "Brown", "Clear", "Cyan", "DarkGray", "Gray", "Green", "LightGray", "Magenta", "Orange", "Purple", "Red", "White", "Yellow", "ControlBackgroundColor", "ControlColor", "ControlDarkShadowColor", "ControlHighlightColor", "ControlLightHighlightColor", "ControlShadowColor", "ControlTextColor", "ControlTextColorDisabled", "GridColor", "HeaderColor", "HeaderTextColor", "HighlightColor", "KeyboardFocusIndicatorColor", "KnobColor", "LabelColor", "ScrollBarColor", "SecondaryLabelColor", "SecondarySelectedControlColor", "SelectedControlColor", "SelectedControlTextColor", "SelectedKnobColor", "SelectedMenuItemColor", "SelectedMenuItemTextColor", "SelectedTextBackgroundColor", "SelectedTextColor", "ShadowColor", "TextBackgroundColor", "TextColor", "underPageBackgroundColor", "WindowBackgroundColor", "WindowFrameColor", "WindowFrameTextColor", "CatalogColor", "ControlTint", "ControlTintDefault", "ControlTintBlue", "ControlTintGraphite", "ControlTintClear", "CurrentControlTint", "ControlAlternatingRowBackgroundColors"});
  table.expect("NSColorspace", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "AdobeRGB1998ColorSpace", "GenericGamma22GrayColorSpace", "DeviceCMYKColorSpace", "DeviceGrayColorSpace", "DeviceRGBColorSpace", "GenericCMYKColorSpace", "GenericGrayColorSpace", "GenericRGBColorSpace", "sRGBColorSpace", "AvailableColorSpaces", "CGColorSpace", "ColorSpaceModel", "ColorSyncProfile", "ICCProfileData", "LocalizedName", "NumberOfColorComponents"});
  table.expect("NSAffineTransform", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "Append", "Concat", "InitWithTransform", "Invert", "Matrix", "Prepend", "RotateByDegrees", "RotateByRadians", "Scale", "Set", "Transform", "Translate", "Create"});
  // Both names must match the strings used in the two hand-written rows above. A further member of
  // the matrix needs a row there and a name here.
  table.expect("TransformMatrix", {"EndianSwap", "StringValue"});
  table.expect("NSBezierPath", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "AddClip", "MoveToPoint", "ClipRect", "CreateOval", "CreateRect", "CreateRoundedRect", "FillRect", "StrokeLine", "StrokeRect", "DefaultFlatness", "DefaultLineCapStyle", "DefaultLineJoinStyle", "DefaultLineWidth", "DefaultMiterLimit"});
  table.expect("NSGraphicsContext", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "Flush", "RestoreState", "SaveState", "CompositingOperation", "CreateWithAttributes", "CreateWithBitmapImageRep", "CreateWithGraphicsPort", "CreateWithWindow", "GraphicsState", "Antialias", "Attribs", "ColorRenderingIntent", "CoreIMageContext", "CurrentContext", "CurrentContextDrawingToScreen", "DrawingToScreen", "Flipped", "GraphicsPort", "ImageInterpolation", "PatternPhase"});
  // Keep this after the last registration and the last expect, so that the totals describe the
  // full table.
  const auto size = table.run();
  // Inside a test body these values become attributes of this test in the GoogleTest XML report,
  // where a drop in coverage shows up as a smaller number. The casts give RecordProperty the int
  // it takes.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace
