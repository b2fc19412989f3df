// Written by tests/native/sweep/generate-members addFontMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontDescriptor.h"
#include "native/text/NSFontManager.h"

// Registers the font, font descriptor and font manager wrappers with a sweep table, one block per
// class. A row pairs a member name with a lambda that makes one call and drops the result, so what
// a row exercises is the call and not its answer. Instance members take the object as self, static
// ones take arguments alone, and constructors build a local object. The lambda's parameter types
// state which inputs the row needs. Nothing is called here; the lambdas are stored for the table
// to run later.
void addFontMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The block limits c to this class, so the next block can reuse the name. It must stay a
    // reference, or the rows would be added to a copy.
    auto& c = table.of<Cocoa::NSFont>("NSFont", {"NSObject"});
    // The object is a local, so its destructor runs as part of the row too. Braces refuse
    // narrowing conversions, which keeps the parameter types close to the constructor's own. The
    // leading :: picks the global Objective-C type whatever the Cocoa namespace holds.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSFont made{a0, a1}; });
    // The cast to void marks the result as dropped on purpose and avoids warnings about an unused
    // value. A const self means that the member must be callable on a font that may not change.
    c.method("AdvancementForGlyph", [](const Cocoa::NSFont& self, unsigned int a0) { (void)self.AdvancementForGlyph(a0); });
    c.method("Ascender", [](const Cocoa::NSFont& self) { (void)self.Ascender(); });
    c.method("BoundingRectForFont", [](const Cocoa::NSFont& self) { (void)self.BoundingRectForFont(); });
    // The glyph number is not tied to NumberOfGlyphs, so values beyond the font's last glyph can
    // reach the call.
    c.method("BoundingRectForGlyph", [](const Cocoa::NSFont& self, unsigned int a0) { (void)self.BoundingRectForGlyph(a0); });
    c.method("CapHeight", [](const Cocoa::NSFont& self) { (void)self.CapHeight(); });
    c.method("CoveredCharacterSet", [](const Cocoa::NSFont& self) { (void)self.CoveredCharacterSet(); });
    c.method("Descender", [](const Cocoa::NSFont& self) { (void)self.Descender(); });
    c.method("DisplayName", [](const Cocoa::NSFont& self) { (void)self.DisplayName(); });
    c.method("FamilyName", [](const Cocoa::NSFont& self) { (void)self.FamilyName(); });
    c.method("FontDescriptor", [](const Cocoa::NSFont& self) { (void)self.FontDescriptor(); });
    c.method("FontName", [](const Cocoa::NSFont& self) { (void)self.FontName(); });
    // Takes any text, including empty text and names that belong to no glyph.
    c.method("GlyphWithName", [](const Cocoa::NSFont& self, const std::string & a0) { (void)self.GlyphWithName(a0); });
    c.method("IsFixedPitch", [](const Cocoa::NSFont& self) { (void)self.IsFixedPitch(); });
    c.method("IsVertical", [](const Cocoa::NSFont& self) { (void)self.IsVertical(); });
    c.method("ItalicAngle", [](const Cocoa::NSFont& self) { (void)self.ItalicAngle(); });
    c.method("Leading", [](const Cocoa::NSFont& self) { (void)self.Leading(); });
    c.method("Matrix", [](const Cocoa::NSFont& self) { (void)self.Matrix(); });
    c.method("MaximumAdvancement", [](const Cocoa::NSFont& self) { (void)self.MaximumAdvancement(); });
    c.method("MostCompatibleStringEncoding", [](const Cocoa::NSFont& self) { (void)self.MostCompatibleStringEncoding(); });
    c.method("NumberOfGlyphs", [](const Cocoa::NSFont& self) { (void)self.NumberOfGlyphs(); });
    c.method("PrinterFont", [](const Cocoa::NSFont& self) { (void)self.PrinterFont(); });
    c.method("RenderingMode", [](const Cocoa::NSFont& self) { (void)self.RenderingMode(); });
    c.method("ScreenFont", [](const Cocoa::NSFont& self) { (void)self.ScreenFont(); });
    // The mode is a plain long, so it is not held to the modes the system defines.
    c.method("ScreenFontWithRenderingMode", [](const Cocoa::NSFont& self, long a0) { (void)self.ScreenFontWithRenderingMode(a0); });
    // Two rows share the name Set, and the parameter list of the lambda selects the overload. In
    // AppKit, setting a font changes the state of a graphics context, so a const self does not
    // mean the call is without effect.
    c.method("Set", [](const Cocoa::NSFont& self) { (void)self.Set(); });
    // The context is a shared pointer and may be empty, a case the overload without arguments
    // cannot express.
    c.method("Set", [](const Cocoa::NSFont& self, const std::shared_ptr<NSGraphicsContext> & a0) { (void)self.Set(a0); });
    c.method("TextTransform", [](const Cocoa::NSFont& self) { (void)self.TextTransform(); });
    c.method("UnderlinePosition", [](const Cocoa::NSFont& self) { (void)self.UnderlinePosition(); });
    c.method("UnderlineThickness", [](const Cocoa::NSFont& self) { (void)self.UnderlineThickness(); });
    c.method("VerticalFont", [](const Cocoa::NSFont& self) { (void)self.VerticalFont(); });
    c.method("XHeight", [](const Cocoa::NSFont& self) { (void)self.XHeight(); });
    c.method("PointSize", [](const Cocoa::NSFont& self) { (void)self.PointSize(); });
    // Static members are registered with function and have no self, so no font is needed to call
    // them. The size is an unrestricted double: zero, negative and non-finite values all fit the
    // parameter.
    c.function("BoldSystemFontOfSize", [](double a0) { (void)Cocoa::NSFont::BoldSystemFontOfSize(a0); });
    c.function("ControlContentFontOfSize", [](double a0) { (void)Cocoa::NSFont::ControlContentFontOfSize(a0); });
    c.function("LabelFont", [](double a0) { (void)Cocoa::NSFont::LabelFont(a0); });
    c.function("MenuBarFont", [](double a0) { (void)Cocoa::NSFont::MenuBarFont(a0); });
    c.function("MenuFont", [](double a0) { (void)Cocoa::NSFont::MenuFont(a0); });
    c.function("MessageFont", [](double a0) { (void)Cocoa::NSFont::MessageFont(a0); });
    c.function("PaletteFont", [](double a0) { (void)Cocoa::NSFont::PaletteFont(a0); });
    c.function("SystemFontOfSize", [](double a0) { (void)Cocoa::NSFont::SystemFontOfSize(a0); });
    c.function("TitleBarFont", [](double a0) { (void)Cocoa::NSFont::TitleBarFont(a0); });
    c.function("ToolTipsFont", [](double a0) { (void)Cocoa::NSFont::ToolTipsFont(a0); });
    c.function("UserFixedPitchFont", [](double a0) { (void)Cocoa::NSFont::UserFixedPitchFont(a0); });
    c.function("UserFont", [](double a0) { (void)Cocoa::NSFont::UserFont(a0); });
    // The second argument tells the two FontWithName overloads apart, a size here and a matrix in
    // the next row. Both rows are needed, since one name covers two separate paths.
    c.function("FontWithName", [](const std::string & a0, double a1) { (void)Cocoa::NSFont::FontWithName(a0, a1); });
    c.function("FontWithName", [](const std::string & a0, const Cocoa::NSFont::NSFontMatrix & a1) { (void)Cocoa::NSFont::FontWithName(a0, a1); });
    // The lambda fixes the pointer type, so an empty descriptor still reaches this overload. The
    // next row swaps the size for a transform, which gives it two pointers that may be empty.
    c.function("FontWithDescriptor", [](const std::shared_ptr<NSFontDescriptor> & a0, double a1) { (void)Cocoa::NSFont::FontWithDescriptor(a0, a1); });
    c.function("FontWithDescriptor", [](const std::shared_ptr<NSFontDescriptor> & a0, const std::shared_ptr<NSAffineTransform> & a1) { (void)Cocoa::NSFont::FontWithDescriptor(a0, a1); });
    // Without parameters there is nothing to vary, so the row can make just one kind of call.
    c.function("LabelFontSize", []() { (void)Cocoa::NSFont::LabelFontSize(); });
    c.function("SmallSystemFontSize", []() { (void)Cocoa::NSFont::SmallSystemFontSize(); });
    c.function("SystemFontSize", []() { (void)Cocoa::NSFont::SystemFontSize(); });
    // A long stands in for the control size, so numbers that match no control size can be passed.
    c.function("SystemFontSizeForControlSize", [](long a0) { (void)Cocoa::NSFont::SystemFontSizeForControlSize(a0); });
    // In AppKit this and the next call set the fonts that UserFont and UserFixedPitchFont report.
    // Unlike the readers above, they can leave state behind for later calls in the same process.
    c.function("SetUserFont", [](const std::shared_ptr<NSFont> & a0) { (void)Cocoa::NSFont::SetUserFont(a0); });
    c.function("SetUserFixedPitchFont", [](const std::shared_ptr<NSFont> & a0) { (void)Cocoa::NSFont::SetUserFixedPitchFont(a0); });
  }
  {
    // Starts a separate entry. The base is given by name, as text, so it has to match the name
    // under which that class is registered.
    auto& c = table.of<Cocoa::NSFontDescriptor>("NSFontDescriptor", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSFontDescriptor made{a0, a1}; });
    // The second way to build a descriptor. The dictionary pointer may be empty, so construction
    // itself meets bad input here and not just the methods.
    c.constructor("Constructor", [](const std::shared_ptr<NSDictionary> & a0) { Cocoa::NSFontDescriptor made{a0}; });
    c.method("FontAttributes", [](const Cocoa::NSFontDescriptor& self) { (void)self.FontAttributes(); });
    // A font descriptor is immutable in AppKit, so the With and ByAdding members answer with a new
    // descriptor and leave self as it was. That new object is released when the row drops it.
    c.method("FontDescriptorByAddingAttributes", [](const Cocoa::NSFontDescriptor& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.FontDescriptorByAddingAttributes(a0); });
    c.method("FontDescriptorWithFace", [](const Cocoa::NSFontDescriptor& self, const std::string & a0) { (void)self.FontDescriptorWithFace(a0); });
    c.method("FontDescriptorWithFamily", [](const Cocoa::NSFontDescriptor& self, const std::string & a0) { (void)self.FontDescriptorWithFamily(a0); });
    c.method("FontDescriptorWithMatrix", [](const Cocoa::NSFontDescriptor& self, const std::shared_ptr<NSAffineTransform> & a0) { (void)self.FontDescriptorWithMatrix(a0); });
    c.method("FontDescriptorWithSize", [](const Cocoa::NSFontDescriptor& self, double a0) { (void)self.FontDescriptorWithSize(a0); });
    // Symbolic traits are a set of bits, so any unsigned value is a possible argument, including
    // combinations that contradict each other.
    c.method("FontDescriptorWithSymbolicTraits", [](const Cocoa::NSFontDescriptor& self, unsigned int a0) { (void)self.FontDescriptorWithSymbolicTraits(a0); });
    // Differs from the next row by one letter in the middle of the name: this one asks for the
    // list of matches, the next for a single match. Take care not to merge them.
    c.method("MatchingFontDescriptorsWithMandatoryKeys", [](const Cocoa::NSFontDescriptor& self, const std::shared_ptr<NSSet> & a0) { (void)self.MatchingFontDescriptorsWithMandatoryKeys(a0); });
    c.method("MatchingFontDescriptorWithMandatoryKeys", [](const Cocoa::NSFontDescriptor& self, const std::shared_ptr<NSSet> & a0) { (void)self.MatchingFontDescriptorWithMandatoryKeys(a0); });
    c.method("Matrix", [](const Cocoa::NSFontDescriptor& self) { (void)self.Matrix(); });
    // The key is free text, so it need not be one of the attribute names that the static functions
    // below return.
    c.method("ObjectForKey", [](const Cocoa::NSFontDescriptor& self, const std::string & a0) { (void)self.ObjectForKey(a0); });
    c.method("PointSize", [](const Cocoa::NSFontDescriptor& self) { (void)self.PointSize(); });
    c.method("PostscriptName", [](const Cocoa::NSFontDescriptor& self) { (void)self.PostscriptName(); });
    c.method("SymbolicTraits", [](const Cocoa::NSFontDescriptor& self) { (void)self.SymbolicTraits(); });
    // Takes the same input as the dictionary constructor but goes through a static factory, so
    // both routes from a dictionary to a descriptor are exercised.
    c.function("FontDescriptorWithFontAttributes", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSFontDescriptor::FontDescriptorWithFontAttributes(a0); });
    // Again two overloads under one name, told apart by a size or a transform as the second
    // argument.
    c.function("FontDescriptorWithName", [](const std::string & a0, double a1) { (void)Cocoa::NSFontDescriptor::FontDescriptorWithName(a0, a1); });
    c.function("FontDescriptorWithName", [](const std::string & a0, const std::shared_ptr<NSAffineTransform> & a1) { (void)Cocoa::NSFontDescriptor::FontDescriptorWithName(a0, a1); });
    // The first of thirteen attribute names. The wrapper exposes them as static functions, so they
    // are called like the other members and take no input.
    c.function("NSFontCascadeListAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontCascadeListAttribute(); });
    c.function("NSFontCharacterSetAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontCharacterSetAttribute(); });
    c.function("NSFontColorAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontColorAttribute(); });
    c.function("NSFontFaceAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontFaceAttribute(); });
    c.function("NSFontFamilyAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontFamilyAttribute(); });
    c.function("NSFontFeatureSettingsAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontFeatureSettingsAttribute(); });
    c.function("NSFontFixedAdvanceAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontFixedAdvanceAttribute(); });
    c.function("NSFontMatrixAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontMatrixAttribute(); });
    c.function("NSFontNameAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontNameAttribute(); });
    c.function("NSFontSizeAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontSizeAttribute(); });
    c.function("NSFontTraitsAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontTraitsAttribute(); });
    c.function("NSFontVariationAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontVariationAttribute(); });
    c.function("NSFontVisibleNameAttribute", []() { (void)Cocoa::NSFontDescriptor::NSFontVisibleNameAttribute(); });
  }
  {
    // The manager block mixes static and instance rows. Whether a row uses function or method
    // depends on the member, not on its place in the block.
    auto& c = table.of<Cocoa::NSFontManager>("NSFontManager", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSFontManager made{a0, a1}; });
    // Empty braces call the default constructor, which the other two classes have no row for.
    c.constructor("Constructor", []() { Cocoa::NSFontManager made{}; });
    // AppKit hands out one shared font manager per application, so changes made through it can be
    // seen by later calls in the same process.
    c.function("SharedManager", []() { (void)Cocoa::NSFontManager::SharedManager(); });
    // self is const although the call is meant to alter the collections: const covers the wrapper
    // object, not the system state behind it.
    c.method("AddCollection", [](const Cocoa::NSFontManager& self, const std::string & a0, long a1) { (void)self.AddCollection(a0, a1); });
    c.method("RemoveCollection", [](const Cocoa::NSFontManager& self, const std::string & a0) { (void)self.RemoveCollection(a0); });
    c.method("CollectionNames", [](const Cocoa::NSFontManager& self) { (void)self.CollectionNames(); });
    // Bad input comes at two levels here: the vector can be empty, and an element can be an empty
    // pointer. The removal row below takes a single descriptor and has just the second case.
    c.method("AddFontDescriptors", [](const Cocoa::NSFontManager& self, const std::vector<std::shared_ptr<NSFontDescriptor>> & a0, const std::string & a1) { (void)self.AddFontDescriptors(a0, a1); });
    c.method("RemoveFontDescriptor", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFontDescriptor> & a0, const std::string & a1) { (void)self.RemoveFontDescriptor(a0, a1); });
    c.method("FontDescriptorsInCollection", [](const Cocoa::NSFontManager& self, const std::string & a0) { (void)self.FontDescriptorsInCollection(a0); });
    c.method("AvailableFontFamilies", [](const Cocoa::NSFontManager& self) { (void)self.AvailableFontFamilies(); });
    // Three rows share this name: no filter, a descriptor, and a trait mask. Dropping one would
    // leave that overload without a call while the name still appears in the table.
    c.method("AvailableFonts", [](const Cocoa::NSFontManager& self) { (void)self.AvailableFonts(); });
    c.method("AvailableFonts", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFontDescriptor> & a0) { (void)self.AvailableFonts(a0); });
    c.method("AvailableFonts", [](const Cocoa::NSFontManager& self, unsigned int a0) { (void)self.AvailableFonts(a0); });
    c.method("AvailableMembersOfFontFamily", [](const Cocoa::NSFontManager& self, const std::string & a0) { (void)self.AvailableMembersOfFontFamily(a0); });
    c.method("ConvertFontToFace", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, const std::string & a1) { (void)self.ConvertFontToFace(a0, a1); });
    c.method("ConvertFontToFamily", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, const std::string & a1) { (void)self.ConvertFontToFamily(a0, a1); });
    // The trait is a signed long here but an unsigned int in the next row, so a negative value can
    // arrive in this call and not in that one.
    c.method("ConvertFontToHaveTrait", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, long a1) { (void)self.ConvertFontToHaveTrait(a0, a1); });
    c.method("ConvertFontToNotHaveTrait", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, unsigned int a1) { (void)self.ConvertFontToNotHaveTrait(a0, a1); });
    c.method("ConvertFontToSize", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, double a1) { (void)self.ConvertFontToSize(a0, a1); });
    // The flag has two values, so the font pointer, which may be empty, brings most of the
    // variety.
    c.method("ConvertWeight", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, bool a1) { (void)self.ConvertWeight(a0, a1); });
    c.method("FontHasTraits", [](const Cocoa::NSFontManager& self, const std::string & a0, unsigned int a1) { (void)self.FontHasTraits(a0, a1); });
    // Four arguments passed by position. The two flags have the same type, so exchanging them
    // would still compile.
    c.method("GetFont", [](const Cocoa::NSFontManager& self, const std::string & a0, double a1, bool a2, bool a3) { (void)self.GetFont(a0, a1, a2, a3); });
    // The long comes before the double. Numbers convert silently in a plain call, so a swapped
    // pair would compile and truncate the size.
    c.method("GetFontFromFamily", [](const Cocoa::NSFontManager& self, const std::string & a0, long a1, double a2) { (void)self.GetFontFromFamily(a0, a1, a2); });
    c.method("TraitsOfFont", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0) { (void)self.TraitsOfFont(a0); });
    c.method("WeightOfFont", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0) { (void)self.WeightOfFont(a0); });
    // Both arguments are strings, so their order is not checked by the compiler either.
    c.method("LocalizedName", [](const Cocoa::NSFontManager& self, const std::string & a0, const std::string & a1) { (void)self.LocalizedName(a0, a1); });
    c.method("SelectedFont", [](const Cocoa::NSFontManager& self) { (void)self.SelectedFont(); });
    // Changes the selection that SelectedFont and IsMultiple report, so what those two answer can
    // depend on whether this ran earlier in the process.
    c.method("SetSelectedFont", [](const Cocoa::NSFontManager& self, const std::shared_ptr<NSFont> & a0, bool a1) { (void)self.SetSelectedFont(a0, a1); });
    c.method("IsMultiple", [](const Cocoa::NSFontManager& self) { (void)self.IsMultiple(); });
    // The getter and the overload taking a bool share one name and need a row apiece.
    c.method("Enabled", [](const Cocoa::NSFontManager& self) { (void)self.Enabled(); });
    c.method("Enabled", [](const Cocoa::NSFontManager& self, bool a0) { (void)self.Enabled(a0); });
  }
}
