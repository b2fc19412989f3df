// Written by tests/native/sweep/generate-members addGraphicsObjectMembers CoreGraphics: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/graphics/CGColor.h"
#include "native/graphics/CGColorSpace.h"
#include "native/graphics/CGDataProvider.h"
#include "native/graphics/CGFont.h"
#include "native/graphics/CGFunction.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/CGPDFDocument.h"
#include "native/graphics/CGPDFPage.h"
#include "native/graphics/CGPath.h"
#include "native/graphics/CGPattern.h"
#include "native/graphics/CGShading.h"

// Fills the sweep table with the objects that drawing calls consume: colours, colour spaces, data
// providers, fonts, functions, images, PDF documents and pages, paths, patterns and shadings. Each
// block fetches one class's entry, names CFType as its base and adds lambdas that make one call
// and drop the result. The classes feed one another: a data provider can open a PDF document, a
// colour space goes into colours, images and shadings, and a function goes into a shading. Those
// arguments arrive as shared pointers in the lambda parameters, so the order of the blocks does
// not matter to the calls.
void addGraphicsObjectMembers(sweep::Table& table) {
  using namespace CoreGraphics;
  {
    auto& c = table.of<CoreGraphics::CGColor>("CGColor", {"CFType"});
    // This pointer and bool form recurs in every class below. The pointer is untyped, so the
    // compiler would accept one that refers to another kind of object. The new object is destroyed
    // before the lambda returns, so its destructor runs while the caller's arguments still exist.
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGColor made{a0, a1}; });
    c.constructor("Constructor", [](const std::shared_ptr<CGColor> & a0) { CoreGraphics::CGColor made{a0}; });
    // Same source colour as the constructor above, with a double added. The number of arguments
    // selects the overload, so dropping a1 from the braces would silently sweep the other
    // constructor twice.
    c.constructor("Constructor", [](const std::shared_ptr<CGColor> & a0, double a1) { CoreGraphics::CGColor made{a0, a1}; });
    // Core Graphics expects one component for each channel of the space and then alpha, so an RGB
    // colour needs four numbers, such as 1, 0, 0, 1 for opaque red.
    c.constructor("Constructor", [](const std::shared_ptr<CGColorSpace> & a0, const std::vector<double> & a1) { CoreGraphics::CGColor made{a0, a1}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGColor::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGColor& self) { (void)self.Event_ClassID(); });
    c.method("ColorSpace", [](const CoreGraphics::CGColor& self) { (void)self.ColorSpace(); });
    c.method("Components", [](const CoreGraphics::CGColor& self) { (void)self.Components(); });
    c.method("Equals", [](const CoreGraphics::CGColor& self, const std::shared_ptr<CGColor> & a0) { (void)self.Equals(a0); });
    // In Core Graphics only a colour made in a pattern space has a pattern; for others the
    // underlying query gives null.
    c.method("Pattern", [](const CoreGraphics::CGColor& self) { (void)self.Pattern(); });
    c.method("Alpha", [](const CoreGraphics::CGColor& self) { (void)self.Alpha(); });
    // Core Graphics counts alpha here, so an RGB colour has 4 components while its colour space,
    // asked through ComponentCount in the next block, has 3.
    c.method("ComponentCount", [](const CoreGraphics::CGColor& self) { (void)self.ComponentCount(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGColorSpace>("CGColorSpace", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGColorSpace made{a0, a1}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGColorSpace::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGColorSpace& self) { (void)self.Event_ClassID(); });
    // Static functions and methods are mixed within a block. What separates them is the call to
    // c.function or c.method and the presence of self, not their position.
    c.function("CreateWithName", [](const std::string & a0) { (void)CoreGraphics::CGColorSpace::CreateWithName(a0); });
    c.function("DeviceRGB", []() { (void)CoreGraphics::CGColorSpace::DeviceRGB(); });
    c.function("GenericGray", []() { (void)CoreGraphics::CGColorSpace::GenericGray(); });
    c.function("GenericRGB", []() { (void)CoreGraphics::CGColorSpace::GenericRGB(); });
    c.method("ComponentCount", [](const CoreGraphics::CGColorSpace& self) { (void)self.ComponentCount(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGDataProvider>("CGDataProvider", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGDataProvider made{a0, a1}; });
    // This constructor and the next differ only in the pointer's static type. That type selects
    // the overload at compile time, so even an empty shared pointer reaches the intended one,
    // which a bare nullptr could not do.
    c.constructor("Constructor", [](const std::shared_ptr<CoreFoundation::CFData> & a0) { CoreGraphics::CGDataProvider made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<CoreFoundation::CFURL> & a0) { CoreGraphics::CGDataProvider made{a0}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGDataProvider::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGDataProvider& self) { (void)self.Event_ClassID(); });
    c.method("CopyData", [](const CoreGraphics::CGDataProvider& self) { (void)self.CopyData(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGFont>("CGFont", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGFont made{a0, a1}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGFont::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGFont& self) { (void)self.Event_ClassID(); });
    // Takes the font class that FontServerMembers.cpp enters. It lives in another namespace, which
    // the using directive above does not open, so the parameter type must stay qualified.
    c.function("Create", [](const std::shared_ptr<ATSForFonts::ATSFont> & a0) { (void)CoreGraphics::CGFont::Create(a0); });
    c.method("CanCreatePostScriptSubset", [](const CoreGraphics::CGFont& self, long a0) { (void)self.CanCreatePostScriptSubset(a0); });
    // The dictionary is passed as a shared pointer and self is const, so the call asks for a new
    // font and leaves the source font's constness intact.
    c.method("Clone", [](const CoreGraphics::CGFont& self, const std::shared_ptr<CoreFoundation::CFDictionary> & a0) { (void)self.Clone(a0); });
    c.method("VariationAxes", [](const CoreGraphics::CGFont& self) { (void)self.VariationAxes(); });
    c.method("Variations", [](const CoreGraphics::CGFont& self) { (void)self.Variations(); });
    c.method("PostScriptName", [](const CoreGraphics::CGFont& self) { (void)self.PostScriptName(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGFunction>("CGFunction", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGFunction made{a0, a1}; });
    // Core Graphics describes domain and range as pairs of lower and upper bounds. One input from
    // 0 to 1 needs the two numbers 0, 1, and three such outputs need six. The two vectors share a
    // type, so swapping a1 and a2 would still compile.
    c.constructor("Constructor", [](const std::shared_ptr<MemoryBlock> & a0, const std::vector<double> & a1, const std::vector<double> & a2, const CGFunctionCallbacks & a3) { CoreGraphics::CGFunction made{a0, a1, a2, a3}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGFunction::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGFunction& self) { (void)self.Event_ClassID(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGImage>("CGImage", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGImage made{a0, a1}; });
    c.constructor("Constructor", [](const std::shared_ptr<CGImage> & a0) { CoreGraphics::CGImage made{a0}; });
    // Five constructors take an image or a raw pointer first; this is the one with three
    // arguments. The two colours have the same type, so only their order tells them apart.
    c.constructor("Constructor", [](const std::shared_ptr<CGImage> & a0, const std::shared_ptr<CGColor> & a1, const std::shared_ptr<CGColor> & a2) { CoreGraphics::CGImage made{a0, a1, a2}; });
    c.constructor("Constructor", [](const std::shared_ptr<CGImage> & a0, const std::shared_ptr<CGColorSpace> & a1) { CoreGraphics::CGImage made{a0, a1}; });
    // Two images of the same type follow each other, so their order is the only thing that gives
    // each its role. The constructor above also takes two arguments and is told apart by the type
    // of the second.
    c.constructor("Constructor", [](const std::shared_ptr<CGImage> & a0, const std::shared_ptr<CGImage> & a1) { CoreGraphics::CGImage made{a0, a1}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGImage::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGImage& self) { (void)self.Event_ClassID(); });
    c.function("NewCGImage", [](const std::shared_ptr<Picture> & a0) { (void)CoreGraphics::CGImage::NewCGImage(a0); });
    // In Core Graphics an image mask has no colour space, so the result belongs together with
    // IsMask at the end of this block.
    c.method("ColorSpace", [](const CoreGraphics::CGImage& self) { (void)self.ColorSpace(); });
    c.method("CreateMask", [](const CoreGraphics::CGImage& self) { (void)self.CreateMask(); });
    c.method("DataProvider", [](const CoreGraphics::CGImage& self) { (void)self.DataProvider(); });
    c.method("GetAlphaInfo", [](const CoreGraphics::CGImage& self) { (void)self.GetAlphaInfo(); });
    c.method("MakeNSImage", [](const CoreGraphics::CGImage& self) { (void)self.MakeNSImage(); });
    c.method("MakePicture", [](const CoreGraphics::CGImage& self) { (void)self.MakePicture(); });
    c.method("TransformDisabled", [](const CoreGraphics::CGImage& self) { (void)self.TransformDisabled(); });
    c.method("TransformNone", [](const CoreGraphics::CGImage& self) { (void)self.TransformNone(); });
    c.method("TransformSelected", [](const CoreGraphics::CGImage& self) { (void)self.TransformSelected(); });
    c.method("BitsPerComponent", [](const CoreGraphics::CGImage& self) { (void)self.BitsPerComponent(); });
    c.method("BitsPerPixel", [](const CoreGraphics::CGImage& self) { (void)self.BitsPerPixel(); });
    // Core Graphics rows may carry padding. To reach row 3 of an image, multiply this value by 3
    // rather than using the width: at 48 bytes a row it starts at byte 144, even if the pixels
    // fill only 40 bytes of each.
    c.method("BytesPerRow", [](const CoreGraphics::CGImage& self) { (void)self.BytesPerRow(); });
    c.method("Width", [](const CoreGraphics::CGImage& self) { (void)self.Width(); });
    c.method("Height", [](const CoreGraphics::CGImage& self) { (void)self.Height(); });
    c.method("IsMask", [](const CoreGraphics::CGImage& self) { (void)self.IsMask(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGPDFDocument>("CGPDFDocument", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGPDFDocument made{a0, a1}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGPDFDocument::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGPDFDocument& self) { (void)self.Event_ClassID(); });
    c.function("Create", [](const std::shared_ptr<CoreFoundation::CFURL> & a0) { (void)CoreGraphics::CGPDFDocument::Create(a0); });
    // Both Create entries share a label. The URL and the data provider are unrelated pointer
    // types, so each lambda can bind to just one of the two overloads.
    c.function("Create", [](const std::shared_ptr<CGDataProvider> & a0) { (void)CoreGraphics::CGPDFDocument::Create(a0); });
    c.method("Catalog", [](const CoreGraphics::CGPDFDocument& self) { (void)self.Catalog(); });
    c.method("ID", [](const CoreGraphics::CGPDFDocument& self) { (void)self.ID(); });
    c.method("Info", [](const CoreGraphics::CGPDFDocument& self) { (void)self.Info(); });
    // Core Graphics numbers PDF pages from 1, so a document with a PageCount of 3 has pages 1, 2
    // and 3, and asking for page 0 or 4 yields null there.
    c.method("Page", [](const CoreGraphics::CGPDFDocument& self, long a0) { (void)self.Page(a0); });
    // The only entry in this function with a mutable self: unlocking changes the document. In Core
    // Graphics it also affects what IsUnlocked and the permission queries report afterwards, so
    // the order of calls on a shared document can matter.
    c.method("Unlock", [](CoreGraphics::CGPDFDocument& self, const std::string & a0) { (void)self.Unlock(a0); });
    c.method("AllowsCopying", [](const CoreGraphics::CGPDFDocument& self) { (void)self.AllowsCopying(); });
    c.method("AllowsPrinting", [](const CoreGraphics::CGPDFDocument& self) { (void)self.AllowsPrinting(); });
    c.method("IsEncrypted", [](const CoreGraphics::CGPDFDocument& self) { (void)self.IsEncrypted(); });
    c.method("IsUnlocked", [](const CoreGraphics::CGPDFDocument& self) { (void)self.IsUnlocked(); });
    c.method("MajorVersion", [](const CoreGraphics::CGPDFDocument& self) { (void)self.MajorVersion(); });
    c.method("MinorVersion", [](const CoreGraphics::CGPDFDocument& self) { (void)self.MinorVersion(); });
    c.method("PageCount", [](const CoreGraphics::CGPDFDocument& self) { (void)self.PageCount(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGPDFPage>("CGPDFPage", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGPDFPage made{a0, a1}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGPDFPage::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGPDFPage& self) { (void)self.Event_ClassID(); });
    c.method("BoxRect", [](const CoreGraphics::CGPDFPage& self, long a0) { (void)self.BoxRect(a0); });
    c.method("Dictionary", [](const CoreGraphics::CGPDFPage& self) { (void)self.Dictionary(); });
    c.method("Document", [](const CoreGraphics::CGPDFPage& self) { (void)self.Document(); });
    // Core Graphics takes a page box, a target rectangle, a rotation and a flag to keep the aspect
    // ratio. The rotation is in degrees and must be a multiple of 90, unlike RotateCTM, which uses
    // radians. Both integers are long, so swapping a0 and a2 would compile.
    c.method("DrawingTransform", [](const CoreGraphics::CGPDFPage& self, long a0, CGRect a1, long a2, bool a3) { (void)self.DrawingTransform(a0, a1, a2, a3); });
    c.method("Number", [](const CoreGraphics::CGPDFPage& self) { (void)self.Number(); });
    c.method("RotationAngleInDegrees", [](const CoreGraphics::CGPDFPage& self) { (void)self.RotationAngleInDegrees(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGPath>("CGPath", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGPath made{a0, a1}; });
    c.constructor("Constructor", [](const std::shared_ptr<CGPath> & a0) { CoreGraphics::CGPath made{a0}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGPath::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGPath& self) { (void)self.Event_ClassID(); });
    c.method("BoundingBox", [](const CoreGraphics::CGPath& self) { (void)self.BoundingBox(); });
    // In Core Graphics the bool picks the even-odd rule when true and the winding rule when false.
    // The next overload puts a transform before it, which is applied to the point before the test.
    c.method("ContainsPoint", [](const CoreGraphics::CGPath& self, CGPoint a0, bool a1) { (void)self.ContainsPoint(a0, a1); });
    c.method("ContainsPoint", [](const CoreGraphics::CGPath& self, CGPoint a0, CGAffineTransform a1, bool a2) { (void)self.ContainsPoint(a0, a1, a2); });
    c.method("CurrentPoint", [](const CoreGraphics::CGPath& self) { (void)self.CurrentPoint(); });
    c.method("Equals", [](const CoreGraphics::CGPath& self, const std::shared_ptr<CGPath> & a0) { (void)self.Equals(a0); });
    // The one argument taken by mutable reference: the call can write a rectangle back through it.
    // The lambda needs a real CGRect variable, since a temporary would not bind. Core Graphics
    // fills it in only when the path is a rectangle.
    c.method("IsRect", [](const CoreGraphics::CGPath& self, CGRect & a0) { (void)self.IsRect(a0); });
    c.method("IsEmpty", [](const CoreGraphics::CGPath& self) { (void)self.IsEmpty(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGPattern>("CGPattern", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGPattern made{a0, a1}; });
    // The order follows Core Graphics: info pointer, bounds, matrix, horizontal and vertical step,
    // tiling, coloured flag, callbacks. The steps are the spacing between cells, so bounds 8 wide
    // with a step of 10 leave a gap of 2. The info pointer is mutable and untyped, and is handed
    // back to the callbacks.
    c.constructor("Constructor", [](void * a0, CGRect a1, CGAffineTransform a2, double a3, double a4, long a5, bool a6, CGPatternCallbacks a7) { CoreGraphics::CGPattern made{a0, a1, a2, a3, a4, a5, a6, a7}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGPattern::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGPattern& self) { (void)self.Event_ClassID(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGShading>("CGShading", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGShading made{a0, a1}; });
    // The axial form: two points, a function and two flags for painting beyond the start and the
    // end.
    c.constructor("Constructor", [](const std::shared_ptr<CGColorSpace> & a0, CGPoint a1, CGPoint a2, const std::shared_ptr<CGFunction> & a3, bool a4, bool a5) { CoreGraphics::CGShading made{a0, a1, a2, a3, a4, a5}; });
    // The radial form puts a radius after each point. The doubles at a2 and a4 separate it from
    // the axial form. With equal centres and radii 0 and 10 it shades a disc from the middle
    // outwards.
    c.constructor("Constructor", [](const std::shared_ptr<CGColorSpace> & a0, CGPoint a1, double a2, CGPoint a3, double a4, const std::shared_ptr<CGFunction> & a5, bool a6, bool a7) { CoreGraphics::CGShading made{a0, a1, a2, a3, a4, a5, a6, a7}; });
    c.function("ClassID", []() { (void)CoreGraphics::CGShading::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGShading& self) { (void)self.Event_ClassID(); });
  }
}
