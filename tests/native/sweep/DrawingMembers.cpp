// Written by tests/native/sweep/generate-members addDrawingMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/MenuImageInputs.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSAffineTransform.h"
#include "native/graphics/NSBezierPath.h"
#include "native/graphics/NSGraphicsContext.h"

// Fills a sweep table with small callable wrappers around the members of five Cocoa drawing
// classes. For each class it asks the table for that class's entry, then adds constructors,
// instance methods and static functions to it, each as a name with a lambda that captures nothing.
// The lambda's parameter list spells out the argument types; the body forwards them unchanged to
// one member and drops the result, so an entry makes a call and checks no value. Overloads share a
// name and differ only in their lambda. The five blocks share the table and nothing else.
void addDrawingMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The reference matters: with plain auto, c would be a copy and the registrations below would
    // go into it instead of the entry the table handed back. The enclosing braces end the life of
    // the name, which lets the next class use c again.
    auto& c = table.of<Cocoa::NSColor>("NSColor", {"NSObject"});
    // The object lives only until the lambda returns, so this entry runs the destructor as well as
    // the constructor. The leading :: picks the global id type whatever the using directive brings
    // in from Cocoa.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSColor made{a0, a1}; });
    // Both constructors take two arguments, so the declared type of a0 decides which one is built:
    // a Color here, an id above. Changing a parameter type in a lambda can silently move the entry
    // to another overload.
    c.constructor("Constructor", [](const Color & a0, double a1) { Cocoa::NSColor made{a0, a1}; });
    c.method("ColorValue", [](const Cocoa::NSColor& self) { (void)self.ColorValue(); });
    c.method("VariantValue", [](const Cocoa::NSColor& self) { (void)self.VariantValue(); });
    // ConvertColorspace has three entries. This one and the next differ in argument count, so the
    // call is made both with and without the second argument; the third passes a colour space
    // object where these pass a string.
    c.method("ConvertColorspace", [](const Cocoa::NSColor& self, const std::string & a0) { (void)self.ConvertColorspace(a0); });
    c.method("ConvertColorspace", [](const Cocoa::NSColor& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.ConvertColorspace(a0, a1); });
    c.method("ConvertColorspace", [](const Cocoa::NSColor& self, const std::shared_ptr<NSColorspace> & a0) { (void)self.ConvertColorspace(a0); });
    // The doubles are non-const references, so the caller has to supply four real variables, not
    // temporaries, and anything the method writes lands in them. The void cast drops only the
    // return value, not these outputs.
    c.method("GetRGBA", [](const Cocoa::NSColor& self, double & a0, double & a1, double & a2, double & a3) { (void)self.GetRGBA(a0, a1, a2, a3); });
    // This takes five references where the RGBA and HSBA forms take four and the WA form takes
    // two. They all have the same type, so a swapped pair would still compile; the order a0 to a4
    // is what ties each variable to its position.
    c.method("GetCMYKA", [](const Cocoa::NSColor& self, double & a0, double & a1, double & a2, double & a3, double & a4) { (void)self.GetCMYKA(a0, a1, a2, a3, a4); });
    c.method("GetHSBA", [](const Cocoa::NSColor& self, double & a0, double & a1, double & a2, double & a3) { (void)self.GetHSBA(a0, a1, a2, a3); });
    c.method("GetWA", [](const Cocoa::NSColor& self, double & a0, double & a1) { (void)self.GetWA(a0, a1); });
    // The component readers get self exactly as supplied, with no conversion beforehand. In AppKit
    // itself, asking a colour for a component that its colour space lacks raises an exception, so
    // the choice of colour passed as self matters for this group.
    c.method("AlphaComponent", [](const Cocoa::NSColor& self) { (void)self.AlphaComponent(); });
    c.method("BlackComponent", [](const Cocoa::NSColor& self) { (void)self.BlackComponent(); });
    c.method("BlueComponent", [](const Cocoa::NSColor& self) { (void)self.BlueComponent(); });
    c.method("BrightnessComponent", [](const Cocoa::NSColor& self) { (void)self.BrightnessComponent(); });
    c.method("CyanComponent", [](const Cocoa::NSColor& self) { (void)self.CyanComponent(); });
    c.method("GreenComponent", [](const Cocoa::NSColor& self) { (void)self.GreenComponent(); });
    c.method("HueComponent", [](const Cocoa::NSColor& self) { (void)self.HueComponent(); });
    c.method("MagentaComponent", [](const Cocoa::NSColor& self) { (void)self.MagentaComponent(); });
    c.method("RedComponent", [](const Cocoa::NSColor& self) { (void)self.RedComponent(); });
    c.method("SaturationComponent", [](const Cocoa::NSColor& self) { (void)self.SaturationComponent(); });
    c.method("WhiteComponent", [](const Cocoa::NSColor& self) { (void)self.WhiteComponent(); });
    c.method("YellowComponent", [](const Cocoa::NSColor& self) { (void)self.YellowComponent(); });
    c.method("NumberOfComponents", [](const Cocoa::NSColor& self) { (void)self.NumberOfComponents(); });
    c.method("Components", [](const Cocoa::NSColor& self) { (void)self.Components(); });
    c.method("CatalogNameComponent", [](const Cocoa::NSColor& self) { (void)self.CatalogNameComponent(); });
    c.method("ColorNameComponent", [](const Cocoa::NSColor& self) { (void)self.ColorNameComponent(); });
    c.method("LocalizedCatalogNameComponent", [](const Cocoa::NSColor& self) { (void)self.LocalizedCatalogNameComponent(); });
    c.method("LocalizedColorNameComponent", [](const Cocoa::NSColor& self) { (void)self.LocalizedColorNameComponent(); });
    c.method("ColorSpaceName", [](const Cocoa::NSColor& self) { (void)self.ColorSpaceName(); });
    c.method("ColorSpace", [](const Cocoa::NSColor& self) { (void)self.ColorSpace(); });
    // The second colour arrives as a shared pointer and is forwarded without a null test. Whether
    // an empty pointer is acceptable is therefore settled by the member and by what the table
    // supplies, not here. The same goes for the other pointer arguments in this function.
    c.method("BlendedColor", [](const Cocoa::NSColor& self, double a0, const std::shared_ptr<NSColor> & a1) { (void)self.BlendedColor(a0, a1); });
    c.method("ColorWithAlpha", [](const Cocoa::NSColor& self, double a0) { (void)self.ColorWithAlpha(a0); });
    c.method("Highlight", [](const Cocoa::NSColor& self, double a0) { (void)self.Highlight(a0); });
    c.method("Shadow", [](const Cocoa::NSColor& self, double a0) { (void)self.Shadow(a0); });
    c.method("PatternImage", [](const Cocoa::NSColor& self) { (void)self.PatternImage(); });
    c.method("DrawSwatchInRect", [](const Cocoa::NSColor& self, Cocoa::NSRect a0) { (void)self.DrawSwatchInRect(a0); });
    // These three setters accept a const colour because the colour itself is not what changes. In
    // AppKit, setting a colour alters the current graphics context, and the lambdas do not put the
    // earlier colour back.
    c.method("SetColor", [](const Cocoa::NSColor& self) { (void)self.SetColor(); });
    c.method("SetFillColor", [](const Cocoa::NSColor& self) { (void)self.SetFillColor(); });
    c.method("SetStrokeColor", [](const Cocoa::NSColor& self) { (void)self.SetStrokeColor(); });
    c.method("WriteToPasteboard", [](const Cocoa::NSColor& self, const std::shared_ptr<NSObject> & a0) { (void)self.WriteToPasteboard(a0); });
    // Entries added with function take no self, since the member is static and is called through
    // the class name. Here the reading half of the pasteboard pair is static, while the writing
    // half above needs an existing colour.
    c.function("ColorFromPasteboard", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSColor::ColorFromPasteboard(a0); });
    c.function("ColorspaceColor", [](const std::shared_ptr<NSColorspace> & a0, const std::vector<double> & a1) { (void)Cocoa::NSColor::ColorspaceColor(a0, a1); });
    c.function("PatternImageColor", [](const std::shared_ptr<NSImage> & a0) { (void)Cocoa::NSColor::PatternImageColor(a0); });
    c.function("IgnoresAlpha", []() { (void)Cocoa::NSColor::IgnoresAlpha(); });
    // The argument count separates the two forms: the empty call above reads and this one passes a
    // value. A static member has no self to hold that value, and the lambda restores nothing, so a
    // setting made here can still be in force for later calls.
    c.function("IgnoresAlpha", [](bool a0) { (void)Cocoa::NSColor::IgnoresAlpha(a0); });
    // All four arguments are written out, so if the declaration has default values this entry does
    // not use them. A default would need its own entry with a shorter call, as the two string
    // forms of ConvertColorspace have.
    c.function("ColorWithRGB", [](double a0, double a1, double a2, double a3) { (void)Cocoa::NSColor::ColorWithRGB(a0, a1, a2, a3); });
    c.function("ColorWithRGBACalibrated", [](double a0, double a1, double a2, double a3) { (void)Cocoa::NSColor::ColorWithRGBACalibrated(a0, a1, a2, a3); });
    c.function("ColorWithSRGB", [](double a0, double a1, double a2, double a3) { (void)Cocoa::NSColor::ColorWithSRGB(a0, a1, a2, a3); });
    // The lower-case first letter follows the member's own spelling. The compiler checks the call
    // but not the string beside it, so a rename has to be made in both places.
    c.function("colorWithHSB", [](double a0, double a1, double a2, double a3) { (void)Cocoa::NSColor::colorWithHSB(a0, a1, a2, a3); });
    c.function("ColorWithHSBACalibrated", [](double a0, double a1, double a2, double a3) { (void)Cocoa::NSColor::ColorWithHSBACalibrated(a0, a1, a2, a3); });
    c.function("colorWithCMYK", [](double a0, double a1, double a2, double a3, double a4) { (void)Cocoa::NSColor::colorWithCMYK(a0, a1, a2, a3, a4); });
    c.function("ColorWithWA", [](double a0, double a1) { (void)Cocoa::NSColor::ColorWithWA(a0, a1); });
    c.function("ColorWithWACalibrated", [](double a0, double a1) { (void)Cocoa::NSColor::ColorWithWACalibrated(a0, a1); });
    c.function("GenericGamma22Color", [](double a0, double a1) { (void)Cocoa::NSColor::GenericGamma22Color(a0, a1); });
    // From here to the window colours the factories take no arguments, so the lambdas have empty
    // parameter lists and these entries need no input values. The returned colour is released or
    // discarded as soon as the statement ends.
    c.function("AlternateSelectedControlColor", []() { (void)Cocoa::NSColor::AlternateSelectedControlColor(); });
    c.function("AlternateSelectedControlTextColor", []() { (void)Cocoa::NSColor::AlternateSelectedControlTextColor(); });
    c.function("Black", []() { (void)Cocoa::NSColor::Black(); });
    c.function("Blue", []() { (void)Cocoa::NSColor::Blue(); });
    c.function("Brown", []() { (void)Cocoa::NSColor::Brown(); });
    c.function("Clear", []() { (void)Cocoa::NSColor::Clear(); });
    c.function("Cyan", []() { (void)Cocoa::NSColor::Cyan(); });
    c.function("DarkGray", []() { (void)Cocoa::NSColor::DarkGray(); });
    c.function("Gray", []() { (void)Cocoa::NSColor::Gray(); });
    c.function("Green", []() { (void)Cocoa::NSColor::Green(); });
    c.function("LightGray", []() { (void)Cocoa::NSColor::LightGray(); });
    c.function("Magenta", []() { (void)Cocoa::NSColor::Magenta(); });
    c.function("Orange", []() { (void)Cocoa::NSColor::Orange(); });
    c.function("Purple", []() { (void)Cocoa::NSColor::Purple(); });
    c.function("Red", []() { (void)Cocoa::NSColor::Red(); });
    c.function("White", []() { (void)Cocoa::NSColor::White(); });
    c.function("Yellow", []() { (void)Cocoa::NSColor::Yellow(); });
    c.function("ControlBackgroundColor", []() { (void)Cocoa::NSColor::ControlBackgroundColor(); });
    c.function("ControlColor", []() { (void)Cocoa::NSColor::ControlColor(); });
    c.function("ControlDarkShadowColor", []() { (void)Cocoa::NSColor::ControlDarkShadowColor(); });
    c.function("ControlHighlightColor", []() { (void)Cocoa::NSColor::ControlHighlightColor(); });
    c.function("ControlLightHighlightColor", []() { (void)Cocoa::NSColor::ControlLightHighlightColor(); });
    c.function("ControlShadowColor", []() { (void)Cocoa::NSColor::ControlShadowColor(); });
    c.function("ControlTextColor", []() { (void)Cocoa::NSColor::ControlTextColor(); });
    c.function("ControlTextColorDisabled", []() { (void)Cocoa::NSColor::ControlTextColorDisabled(); });
    c.function("GridColor", []() { (void)Cocoa::NSColor::GridColor(); });
    c.function("HeaderColor", []() { (void)Cocoa::NSColor::HeaderColor(); });
    c.function("HeaderTextColor", []() { (void)Cocoa::NSColor::HeaderTextColor(); });
    c.function("HighlightColor", []() { (void)Cocoa::NSColor::HighlightColor(); });
    c.function("KeyboardFocusIndicatorColor", []() { (void)Cocoa::NSColor::KeyboardFocusIndicatorColor(); });
    c.function("KnobColor", []() { (void)Cocoa::NSColor::KnobColor(); });
    c.function("LabelColor", []() { (void)Cocoa::NSColor::LabelColor(); });
    c.function("ScrollBarColor", []() { (void)Cocoa::NSColor::ScrollBarColor(); });
    c.function("SecondaryLabelColor", []() { (void)Cocoa::NSColor::SecondaryLabelColor(); });
    c.function("SecondarySelectedControlColor", []() { (void)Cocoa::NSColor::SecondarySelectedControlColor(); });
    c.function("SelectedControlColor", []() { (void)Cocoa::NSColor::SelectedControlColor(); });
    c.function("SelectedControlTextColor", []() { (void)Cocoa::NSColor::SelectedControlTextColor(); });
    c.function("SelectedKnobColor", []() { (void)Cocoa::NSColor::SelectedKnobColor(); });
    c.function("SelectedMenuItemColor", []() { (void)Cocoa::NSColor::SelectedMenuItemColor(); });
    c.function("SelectedMenuItemTextColor", []() { (void)Cocoa::NSColor::SelectedMenuItemTextColor(); });
    c.function("SelectedTextBackgroundColor", []() { (void)Cocoa::NSColor::SelectedTextBackgroundColor(); });
    c.function("SelectedTextColor", []() { (void)Cocoa::NSColor::SelectedTextColor(); });
    c.function("ShadowColor", []() { (void)Cocoa::NSColor::ShadowColor(); });
    c.function("TextBackgroundColor", []() { (void)Cocoa::NSColor::TextBackgroundColor(); });
    c.function("TextColor", []() { (void)Cocoa::NSColor::TextColor(); });
    c.function("underPageBackgroundColor", []() { (void)Cocoa::NSColor::underPageBackgroundColor(); });
    c.function("WindowBackgroundColor", []() { (void)Cocoa::NSColor::WindowBackgroundColor(); });
    c.function("WindowFrameColor", []() { (void)Cocoa::NSColor::WindowFrameColor(); });
    c.function("WindowFrameTextColor", []() { (void)Cocoa::NSColor::WindowFrameTextColor(); });
    // Both arguments are strings, so the compiler cannot notice if they are exchanged. Their order
    // here has to match the declaration.
    c.function("CatalogColor", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSColor::CatalogColor(a0, a1); });
    // The parameter has the enum type nested in NSColor, not an integer, so the call needs no cast
    // and a caller must produce a value of that type. The four ControlTint functions after it have
    // separate names and take no argument.
    c.function("ControlTint", [](Cocoa::NSColor::NSControlTint a0) { (void)Cocoa::NSColor::ControlTint(a0); });
    c.function("ControlTintDefault", []() { (void)Cocoa::NSColor::ControlTintDefault(); });
    c.function("ControlTintBlue", []() { (void)Cocoa::NSColor::ControlTintBlue(); });
    c.function("ControlTintGraphite", []() { (void)Cocoa::NSColor::ControlTintGraphite(); });
    c.function("ControlTintClear", []() { (void)Cocoa::NSColor::ControlTintClear(); });
    c.function("CurrentControlTint", []() { (void)Cocoa::NSColor::CurrentControlTint(); });
    c.function("ControlAlternatingRowBackgroundColors", []() { (void)Cocoa::NSColor::ControlAlternatingRowBackgroundColors(); });
  }
  {
    // The template argument and the string are independent as far as the compiler is concerned.
    // They have to be kept in step by hand or by the generator, or the entry would carry one
    // class's name and another's members.
    auto& c = table.of<Cocoa::NSColorspace>("NSColorspace", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSColorspace made{a0, a1}; });
    c.function("AdobeRGB1998ColorSpace", []() { (void)Cocoa::NSColorspace::AdobeRGB1998ColorSpace(); });
    c.function("DeviceCMYKColorSpace", []() { (void)Cocoa::NSColorspace::DeviceCMYKColorSpace(); });
    c.function("DeviceGrayColorSpace", []() { (void)Cocoa::NSColorspace::DeviceGrayColorSpace(); });
    c.function("DeviceRGBColorSpace", []() { (void)Cocoa::NSColorspace::DeviceRGBColorSpace(); });
    c.function("GenericCMYKColorSpace", []() { (void)Cocoa::NSColorspace::GenericCMYKColorSpace(); });
    c.function("GenericGamma22GrayColorSpace", []() { (void)Cocoa::NSColorspace::GenericGamma22GrayColorSpace(); });
    c.function("GenericGrayColorSpace", []() { (void)Cocoa::NSColorspace::GenericGrayColorSpace(); });
    c.function("GenericRGBColorSpace", []() { (void)Cocoa::NSColorspace::GenericRGBColorSpace(); });
    c.function("sRGBColorSpace", []() { (void)Cocoa::NSColorspace::sRGBColorSpace(); });
    // This is the one static function of this class that takes an argument. Its enum type is
    // nested in NSColorspace, hence the full qualification in the parameter list.
    c.function("AvailableColorSpaces", [](Cocoa::NSColorspace::NSColorSpaceModel a0) { (void)Cocoa::NSColorspace::AvailableColorSpaces(a0); });
    // The remaining entries switch from function to method and take a const self, so unlike the
    // factories above they need an existing colour space to run on.
    c.method("CGColorSpace", [](const Cocoa::NSColorspace& self) { (void)self.CGColorSpace(); });
    c.method("ColorSpaceModel", [](const Cocoa::NSColorspace& self) { (void)self.ColorSpaceModel(); });
    c.method("ColorSyncProfile", [](const Cocoa::NSColorspace& self) { (void)self.ColorSyncProfile(); });
    c.method("ICCProfileData", [](const Cocoa::NSColorspace& self) { (void)self.ICCProfileData(); });
    c.method("LocalizedName", [](const Cocoa::NSColorspace& self) { (void)self.LocalizedName(); });
    c.method("NumberOfColorComponents", [](const Cocoa::NSColorspace& self) { (void)self.NumberOfColorComponents(); });
  }
  {
    auto& c = table.of<Cocoa::NSAffineTransform>("NSAffineTransform", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSAffineTransform made{a0, a1}; });
    // Empty braces select the constructor that takes no arguments. Written with round brackets,
    // the same line would declare a function named made and construct nothing.
    c.constructor("Constructor", []() { Cocoa::NSAffineTransform made{}; });
    c.function("Create", []() { (void)Cocoa::NSAffineTransform::Create(); });
    // Self is non-const from here through Set, because these members are not declared for use on a
    // const transform. An object reused for several of these calls carries the changes of the
    // earlier ones into the later ones.
    c.method("InitWithTransform", [](Cocoa::NSAffineTransform& self, const std::shared_ptr<NSAffineTransform> & a0) { (void)self.InitWithTransform(a0); });
    c.method("Append", [](Cocoa::NSAffineTransform& self, const std::shared_ptr<NSAffineTransform> & a0) { (void)self.Append(a0); });
    c.method("Prepend", [](Cocoa::NSAffineTransform& self, const std::shared_ptr<NSAffineTransform> & a0) { (void)self.Prepend(a0); });
    c.method("Invert", [](Cocoa::NSAffineTransform& self) { (void)self.Invert(); });
    // Degrees and radians both arrive as a plain double, so only the member name keeps them apart.
    // A value of 180 is half a turn in degrees, but about 28.6 turns if taken as radians.
    c.method("RotateByDegrees", [](Cocoa::NSAffineTransform& self, double a0) { (void)self.RotateByDegrees(a0); });
    c.method("RotateByRadians", [](Cocoa::NSAffineTransform& self, double a0) { (void)self.RotateByRadians(a0); });
    c.method("Scale", [](Cocoa::NSAffineTransform& self, double a0) { (void)self.Scale(a0); });
    // The one-argument Scale above and this two-argument form are chosen by count alone. For
    // instance, a0 = 2 and a1 = 3 reach this overload as two separate factors, in that order.
    c.method("Scale", [](Cocoa::NSAffineTransform& self, double a0, double a1) { (void)self.Scale(a0, a1); });
    c.method("Translate", [](Cocoa::NSAffineTransform& self, double a0, double a1) { (void)self.Translate(a0, a1); });
    // In AppKit, Concat and Set act on the current graphics context and leave the transform as it
    // was. Neither lambda saves or restores graphics state, so the changed coordinate system stays
    // in place for drawing that follows.
    c.method("Concat", [](Cocoa::NSAffineTransform& self) { (void)self.Concat(); });
    c.method("Set", [](Cocoa::NSAffineTransform& self) { (void)self.Set(); });
    c.method("Matrix", [](const Cocoa::NSAffineTransform& self) { (void)self.Matrix(); });
    // The reader above binds to a const transform, while this writer needs a mutable one and a
    // TransformMatrix. Dropping the argument here would still compile, but it would turn the entry
    // into a second reader.
    c.method("Matrix", [](Cocoa::NSAffineTransform& self, const Cocoa::NSAffineTransform::TransformMatrix & a0) { (void)self.Matrix(a0); });
    // The three Transform entries take a point, a size and a path, and the parameter type picks
    // the overload. Self is const in all of them, so the transform is only applied; what the call
    // returns is dropped.
    c.method("Transform", [](const Cocoa::NSAffineTransform& self, Cocoa::NSPoint a0) { (void)self.Transform(a0); });
    c.method("Transform", [](const Cocoa::NSAffineTransform& self, Cocoa::NSSize a0) { (void)self.Transform(a0); });
    c.method("Transform", [](const Cocoa::NSAffineTransform& self, const std::shared_ptr<NSBezierPath> & a0) { (void)self.Transform(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSBezierPath>("NSBezierPath", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSBezierPath made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSBezierPath made{}; });
    c.function("CreateOval", [](Cocoa::NSRect a0) { (void)Cocoa::NSBezierPath::CreateOval(a0); });
    c.function("CreateRect", [](Cocoa::NSRect a0) { (void)Cocoa::NSBezierPath::CreateRect(a0); });
    c.function("CreateRoundedRect", [](Cocoa::NSRect a0, double a1, double a2) { (void)Cocoa::NSBezierPath::CreateRoundedRect(a0, a1, a2); });
    // In AppKit this narrows the clipping area of the current context, and the effect lasts until
    // the graphics state is restored. The lambda does no restoring, and the same applies to
    // ClipRect below.
    c.method("AddClip", [](Cocoa::NSBezierPath& self) { (void)self.AddClip(); });
    c.method("MoveToPoint", [](Cocoa::NSBezierPath& self, Cocoa::NSPoint a0) { (void)self.MoveToPoint(a0); });
    c.function("ClipRect", [](Cocoa::NSRect a0) { (void)Cocoa::NSBezierPath::ClipRect(a0); });
    c.function("FillRect", [](Cocoa::NSRect a0) { (void)Cocoa::NSBezierPath::FillRect(a0); });
    c.function("StrokeRect", [](Cocoa::NSRect a0) { (void)Cocoa::NSBezierPath::StrokeRect(a0); });
    // Two points of the same type are passed in order, start and end being told apart by position
    // only. This is a static call, so no path object is needed or left behind.
    c.function("StrokeLine", [](Cocoa::NSPoint a0, Cocoa::NSPoint a1) { (void)Cocoa::NSBezierPath::StrokeLine(a0, a1); });
    c.function("DefaultFlatness", []() { (void)Cocoa::NSBezierPath::DefaultFlatness(); });
    // Five defaults follow this pattern: an empty call reads and a call with one argument writes.
    // The writers change a value that belongs to no single path, and none of the lambdas puts the
    // previous value back, so the order in which entries run can affect what later readers return.
    c.function("DefaultFlatness", [](double a0) { (void)Cocoa::NSBezierPath::DefaultFlatness(a0); });
    c.function("DefaultLineCapStyle", []() { (void)Cocoa::NSBezierPath::DefaultLineCapStyle(); });
    // The cap and join styles are distinct enum types, so passing one where the other is expected
    // fails to compile. The flatness, width and miter limit writers all take a double and have no
    // such protection.
    c.function("DefaultLineCapStyle", [](Cocoa::NSBezierPath::LineCapStyle a0) { (void)Cocoa::NSBezierPath::DefaultLineCapStyle(a0); });
    c.function("DefaultLineJoinStyle", []() { (void)Cocoa::NSBezierPath::DefaultLineJoinStyle(); });
    c.function("DefaultLineJoinStyle", [](Cocoa::NSBezierPath::LineJoinStyle a0) { (void)Cocoa::NSBezierPath::DefaultLineJoinStyle(a0); });
    c.function("DefaultLineWidth", []() { (void)Cocoa::NSBezierPath::DefaultLineWidth(); });
    c.function("DefaultLineWidth", [](double a0) { (void)Cocoa::NSBezierPath::DefaultLineWidth(a0); });
    c.function("DefaultMiterLimit", []() { (void)Cocoa::NSBezierPath::DefaultMiterLimit(); });
    c.function("DefaultMiterLimit", [](double a0) { (void)Cocoa::NSBezierPath::DefaultMiterLimit(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSGraphicsContext>("NSGraphicsContext", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSGraphicsContext made{a0, a1}; });
    c.constructor("Constructor", [](Graphics * a0) { Cocoa::NSGraphicsContext made{a0}; });
    // With two arguments and a bool in second place, this has the same shape as the id constructor
    // above. The pointer type of a0 is what leads to the Graphics overload.
    c.constructor("Constructor", [](Graphics * a0, bool a1) { Cocoa::NSGraphicsContext made{a0, a1}; });
    c.function("CreateWithAttributes", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSGraphicsContext::CreateWithAttributes(a0); });
    c.function("CreateWithBitmapImageRep", [](const std::shared_ptr<NSBitmapImageRep> & a0) { (void)Cocoa::NSGraphicsContext::CreateWithBitmapImageRep(a0); });
    // A Graphics pointer converts implicitly to void pointer, so the exact match is what selects
    // this overload. If it were removed, this lambda would still compile and would quietly call
    // the void pointer form registered next.
    c.function("CreateWithGraphicsPort", [](Graphics * a0, bool a1) { (void)Cocoa::NSGraphicsContext::CreateWithGraphicsPort(a0, a1); });
    c.function("CreateWithGraphicsPort", [](void * a0, bool a1) { (void)Cocoa::NSGraphicsContext::CreateWithGraphicsPort(a0, a1); });
    c.function("CreateWithWindow", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSGraphicsContext::CreateWithWindow(a0); });
    // A raw Window pointer does not convert implicitly to a shared pointer, so this entry and the
    // one above cannot fall into each other's overload.
    c.function("CreateWithWindow", [](const Window * a0) { (void)Cocoa::NSGraphicsContext::CreateWithWindow(a0); });
    c.method("Flush", [](Cocoa::NSGraphicsContext& self) { (void)self.Flush(); });
    // Saving and restoring are separate entries, both for an instance and for the current context,
    // and each lambda makes just one of the calls. Nothing in this block pairs them, so the
    // balance of the state stack depends on the order in which they are run.
    c.method("SaveState", [](Cocoa::NSGraphicsContext& self) { (void)self.SaveState(); });
    c.method("RestoreState", [](Cocoa::NSGraphicsContext& self) { (void)self.RestoreState(); });
    c.function("SaveCurrentState", []() { (void)Cocoa::NSGraphicsContext::SaveCurrentState(); });
    c.function("RestoreCurrentState", []() { (void)Cocoa::NSGraphicsContext::RestoreCurrentState(); });
    c.function("GraphicsState", [](long a0) { (void)Cocoa::NSGraphicsContext::GraphicsState(a0); });
    c.method("Antialias", [](const Cocoa::NSGraphicsContext& self) { (void)self.Antialias(); });
    // This setter form and the ones below take a mutable context, while their readers take a const
    // one. The changed setting remains on the context after the lambda returns.
    c.method("Antialias", [](Cocoa::NSGraphicsContext& self, bool a0) { (void)self.Antialias(a0); });
    c.method("Attribs", [](const Cocoa::NSGraphicsContext& self) { (void)self.Attribs(); });
    c.method("ColorRenderingIntent", [](const Cocoa::NSGraphicsContext& self) { (void)self.ColorRenderingIntent(); });
    c.method("ColorRenderingIntent", [](Cocoa::NSGraphicsContext& self, Cocoa::NSGraphicsContext::NSColorRenderingIntent a0) { (void)self.ColorRenderingIntent(a0); });
    c.method("CompositingOperation", [](const Cocoa::NSGraphicsContext& self) { (void)self.CompositingOperation(); });
    // The enum is nested in NSImage, not in the context class. Naming it needs the full definition
    // of NSImage among the includes; a forward declaration would be enough for the shared pointers
    // but not for this.
    c.method("CompositingOperation", [](Cocoa::NSGraphicsContext& self, Cocoa::NSImage::NSComposite a0) { (void)self.CompositingOperation(a0); });
    // The unusual capitals are the member's own, and the string repeats them so that the name in
    // the table matches the call.
    c.method("CoreIMageContext", [](const Cocoa::NSGraphicsContext& self) { (void)self.CoreIMageContext(); });
    c.method("DrawingToScreen", [](const Cocoa::NSGraphicsContext& self) { (void)self.DrawingToScreen(); });
    c.method("Flipped", [](const Cocoa::NSGraphicsContext& self) { (void)self.Flipped(); });
    c.method("GraphicsPort", [](const Cocoa::NSGraphicsContext& self) { (void)self.GraphicsPort(); });
    c.method("ImageInterpolation", [](const Cocoa::NSGraphicsContext& self) { (void)self.ImageInterpolation(); });
    c.method("ImageInterpolation", [](Cocoa::NSGraphicsContext& self, Cocoa::NSGraphicsContext::NSImageInterpolation a0) { (void)self.ImageInterpolation(a0); });
    c.method("PatternPhase", [](const Cocoa::NSGraphicsContext& self) { (void)self.PatternPhase(); });
    c.method("PatternPhase", [](Cocoa::NSGraphicsContext& self, Cocoa::NSPoint a0) { (void)self.PatternPhase(a0); });
    c.function("CurrentContext", []() { (void)Cocoa::NSGraphicsContext::CurrentContext(); });
    // In AppKit the current context is where drawing calls go, so replacing it redirects those
    // that come after on the same thread. The lambda does not keep the earlier context or set it
    // again.
    c.function("CurrentContext", [](const std::shared_ptr<NSGraphicsContext> & a0) { (void)Cocoa::NSGraphicsContext::CurrentContext(a0); });
    c.function("CurrentContextDrawingToScreen", []() { (void)Cocoa::NSGraphicsContext::CurrentContextDrawingToScreen(); });
  }
}
