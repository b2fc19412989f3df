// Written by tests/native/sweep/generate-members addGraphicsMembers CoreGraphics: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGContext.h"
#include "native/graphics/CGContextGraphicsPort.h"

// Fills the sweep table with the drawing context classes, one block to a class. A block fetches
// the class's entry by reference, then adds a lambda for each constructor, static function and
// method overload. The lambda's parameter list states the argument types the call needs, and its
// body passes them on in the same order and drops the result. A const self marks a call that
// compiles on a const object, while a plain reference marks one that needs a mutable context. The
// lambdas capture nothing, so they can share state only through the objects handed to them.
void addGraphicsMembers(sweep::Table& table) {
  using namespace CoreGraphics;
  {
    // The base is given as text, so CGBitmapContext can name CGContext before the next block
    // enters that class. The reference in auto& matters: with plain auto the members would be
    // added to a copy of the entry.
    auto& c = table.of<CoreGraphics::CGBitmapContext>("CGBitmapContext", {"CGContext"});
    // The object dies when the lambda returns, so this runs the destructor as well as the
    // constructor. Any object pointer converts to const void *, so the compiler cannot check what
    // a0 points at.
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGBitmapContext made{a0, a1}; });
    // Five of the six arguments are long, so swapping two of them would still compile; only a2 is
    // held in place by its type. The braces refuse narrowing, so changing one of these parameters
    // to double would not compile against a long.
    c.constructor("Constructor", [](long a0, long a1, const std::shared_ptr<CGColorSpace> & a2, long a3, long a4, long a5) { CoreGraphics::CGBitmapContext made{a0, a1, a2, a3, a4, a5}; });
    c.method("ColorSpace", [](const CoreGraphics::CGBitmapContext& self) { (void)self.ColorSpace(); });
    c.method("CopyImage", [](const CoreGraphics::CGBitmapContext& self) { (void)self.CopyImage(); });
    c.method("Data", [](const CoreGraphics::CGBitmapContext& self) { (void)self.Data(); });
    c.method("AlphaInfo", [](const CoreGraphics::CGBitmapContext& self) { (void)self.AlphaInfo(); });
    c.method("BitmapInfo", [](const CoreGraphics::CGBitmapContext& self) { (void)self.BitmapInfo(); });
    c.method("BitsPerComponent", [](const CoreGraphics::CGBitmapContext& self) { (void)self.BitsPerComponent(); });
    c.method("BitsPerPixel", [](const CoreGraphics::CGBitmapContext& self) { (void)self.BitsPerPixel(); });
    // Core Graphics allows padding at the end of a row, so this can exceed width times pixel size:
    // 10 pixels of 32 bits need 40 bytes, but the row may be longer.
    c.method("BytesPerRow", [](const CoreGraphics::CGBitmapContext& self) { (void)self.BytesPerRow(); });
    c.method("Height", [](const CoreGraphics::CGBitmapContext& self) { (void)self.Height(); });
    c.method("Width", [](const CoreGraphics::CGBitmapContext& self) { (void)self.Width(); });
  }
  {
    auto& c = table.of<CoreGraphics::CGContext>("CGContext", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreGraphics::CGContext made{a0, a1}; });
    // A static function has no object, so it goes through c.function and its lambda has no self.
    // Event_ClassID below needs an object and goes through c.method.
    c.function("ClassID", []() { (void)CoreGraphics::CGContext::ClassID(); });
    c.method("Event_ClassID", [](const CoreGraphics::CGContext& self) { (void)self.Event_ClassID(); });
    // Core Graphics takes centre, radius, start and end angle in radians, then a direction. With
    // centre (0, 0), radius 10 and angles 0 and pi/2 the arc joins (10, 0) and (0, 10); the
    // direction decides whether it goes the short or the long way round.
    c.method("AddArc", [](CoreGraphics::CGContext& self, double a0, double a1, double a2, double a3, double a4, long a5) { (void)self.AddArc(a0, a1, a2, a3, a4, a5); });
    // In Core Graphics the radius comes last here, after two tangent points, whereas AddArc has it
    // third. All five are doubles, so the compiler would not notice a mix-up.
    c.method("AddArcToPoint", [](CoreGraphics::CGContext& self, double a0, double a1, double a2, double a3, double a4) { (void)self.AddArcToPoint(a0, a1, a2, a3, a4); });
    c.method("AddCurveToPoint", [](CoreGraphics::CGContext& self, double a0, double a1, double a2, double a3, double a4, double a5) { (void)self.AddCurveToPoint(a0, a1, a2, a3, a4, a5); });
    c.method("AddEllipseInRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.AddEllipseInRect(a0); });
    // Core Graphics joins these points in a chain, so three points give two connected lines.
    // StrokeLineSegments takes the same vector type but reads it in pairs.
    c.method("AddLines", [](CoreGraphics::CGContext& self, const std::vector<CGPoint> & a0) { (void)self.AddLines(a0); });
    c.method("AddLineToPoint", [](CoreGraphics::CGContext& self, double a0, double a1) { (void)self.AddLineToPoint(a0, a1); });
    c.method("AddPath", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGPath> & a0) { (void)self.AddPath(a0); });
    c.method("AddQuadCurveToPoint", [](CoreGraphics::CGContext& self, double a0, double a1, double a2, double a3) { (void)self.AddQuadCurveToPoint(a0, a1, a2, a3); });
    c.method("AddRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.AddRect(a0); });
    c.method("AddRects", [](CoreGraphics::CGContext& self, const std::vector<CGRect> & a0) { (void)self.AddRects(a0); });
    c.method("BeginPath", [](CoreGraphics::CGContext& self) { (void)self.BeginPath(); });
    c.method("MoveToPoint", [](CoreGraphics::CGContext& self, double a0, double a1) { (void)self.MoveToPoint(a0, a1); });
    c.method("ClosePath", [](CoreGraphics::CGContext& self) { (void)self.ClosePath(); });
    c.method("IsPathEmpty", [](const CoreGraphics::CGContext& self) { (void)self.IsPathEmpty(); });
    c.method("PathBoundingBox", [](const CoreGraphics::CGContext& self) { (void)self.PathBoundingBox(); });
    // In Core Graphics the integer is a drawing mode, and it picks the fill rule. A point inside
    // two nested circles drawn in the same direction has winding number 2: inside by the winding
    // rule, outside by the even-odd rule.
    c.method("PathContainsPoint", [](const CoreGraphics::CGContext& self, CGPoint a0, long a1) { (void)self.PathContainsPoint(a0, a1); });
    c.method("PathCurrentPoint", [](const CoreGraphics::CGContext& self) { (void)self.PathCurrentPoint(); });
    c.method("ReplacePathWithStrokedPath", [](CoreGraphics::CGContext& self) { (void)self.ReplacePathWithStrokedPath(); });
    // In Core Graphics clipping intersects the present clip with the path and then clears the
    // path. The clip can only shrink this way; restoring a saved graphics state brings the larger
    // one back.
    c.method("Clip", [](CoreGraphics::CGContext& self) { (void)self.Clip(); });
    c.method("EOClip", [](CoreGraphics::CGContext& self) { (void)self.EOClip(); });
    c.method("ClipBoundingBox", [](const CoreGraphics::CGContext& self) { (void)self.ClipBoundingBox(); });
    // The rectangle comes first and the image second, the reverse of DrawImage below.
    c.method("ClipToMask", [](CoreGraphics::CGContext& self, CGRect a0, const std::shared_ptr<CGImage> & a1) { (void)self.ClipToMask(a0, a1); });
    c.method("ClipToRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.ClipToRect(a0); });
    c.method("ClipToRects", [](CoreGraphics::CGContext& self, const std::vector<CGRect> & a0) { (void)self.ClipToRects(a0); });
    c.method("ConcatCTM", [](CoreGraphics::CGContext& self, CGAffineTransform a0) { (void)self.ConcatCTM(a0); });
    // These two conversions take Cocoa::NSRect, not the CGRect of the drawing calls. It is the
    // type rectangles() in GeometryInputs.cpp produces: six sizes at the ordinary point plus four
    // other points at the ordinary size, ten inputs in all.
    c.method("ConvertToDeviceSpace", [](const CoreGraphics::CGContext& self, Cocoa::NSRect a0) { (void)self.ConvertToDeviceSpace(a0); });
    c.method("ConvertToUserSpace", [](const CoreGraphics::CGContext& self, Cocoa::NSRect a0) { (void)self.ConvertToUserSpace(a0); });
    c.method("CTM", [](const CoreGraphics::CGContext& self) { (void)self.CTM(); });
    c.method("RotateCTM", [](CoreGraphics::CGContext& self, double a0) { (void)self.RotateCTM(a0); });
    c.method("ScaleCTM", [](CoreGraphics::CGContext& self, double a0, double a1) { (void)self.ScaleCTM(a0, a1); });
    // Core Graphics applies the newest transform to user coordinates first, so order counts: after
    // scaling by 2, a translation of 10 moves the origin 20 units; translating before scaling
    // moves it 10.
    c.method("TranslateCTM", [](CoreGraphics::CGContext& self, double a0, double a1) { (void)self.TranslateCTM(a0, a1); });
    // Core Graphics keeps saved states on a stack, and RestoreGState pops the latest. Each lambda
    // makes one call, so neither of the two entries balances the other by itself.
    c.method("SaveGState", [](CoreGraphics::CGContext& self) { (void)self.SaveGState(); });
    c.method("RestoreGState", [](CoreGraphics::CGContext& self) { (void)self.RestoreGState(); });
    c.method("Flush", [](CoreGraphics::CGContext& self) { (void)self.Flush(); });
    c.method("BeginTransparencyLayer", [](CoreGraphics::CGContext& self) { (void)self.BeginTransparencyLayer(); });
    c.method("EndTransparencyLayer", [](CoreGraphics::CGContext& self) { (void)self.EndTransparencyLayer(); });
    c.method("Clear", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.Clear(a0); });
    c.method("DrawImage", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGImage> & a0, CGRect a1) { (void)self.DrawImage(a0, a1); });
    // In Core Graphics the integer selects fill, stroke or both, and drawing clears the current
    // path, so a second draw needs a new path.
    c.method("DrawPath", [](CoreGraphics::CGContext& self, long a0) { (void)self.DrawPath(a0); });
    c.method("DrawPDFPage", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGPDFPage> & a0) { (void)self.DrawPDFPage(a0); });
    c.method("DrawShading", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGShading> & a0) { (void)self.DrawShading(a0); });
    c.method("EOFillPath", [](CoreGraphics::CGContext& self) { (void)self.EOFillPath(); });
    c.method("FillEllipseInRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.FillEllipseInRect(a0); });
    c.method("FillPath", [](CoreGraphics::CGContext& self) { (void)self.FillPath(); });
    c.method("FillRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.FillRect(a0); });
    c.method("FillRects", [](CoreGraphics::CGContext& self, const std::vector<CGRect> & a0) { (void)self.FillRects(a0); });
    c.method("StrokeEllipseInRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.StrokeEllipseInRect(a0); });
    // Points are taken two at a time in Core Graphics: four points give two separate lines, where
    // AddLines would give three joined ones.
    c.method("StrokeLineSegments", [](CoreGraphics::CGContext& self, const std::vector<CGPoint> & a0) { (void)self.StrokeLineSegments(a0); });
    c.method("StrokePath", [](CoreGraphics::CGContext& self) { (void)self.StrokePath(); });
    c.method("StrokeRect", [](CoreGraphics::CGContext& self, CGRect a0) { (void)self.StrokeRect(a0); });
    // The label repeats the one above, so a label alone does not identify an overload; the
    // lambda's extra double does.
    c.method("StrokeRect", [](CoreGraphics::CGContext& self, CGRect a0, double a1) { (void)self.StrokeRect(a0, a1); });
    c.method("SetAlpha", [](CoreGraphics::CGContext& self, double a0) { (void)self.SetAlpha(a0); });
    c.method("SetBlendMode", [](CoreGraphics::CGContext& self, long a0) { (void)self.SetBlendMode(a0); });
    c.method("SetFillColor", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGColor> & a0) { (void)self.SetFillColor(a0); });
    c.method("SetFillColor", [](CoreGraphics::CGContext& self, Color a0, double a1) { (void)self.SetFillColor(a0, a1); });
    // For a coloured pattern Core Graphics reads a single alpha from the components; for an
    // uncoloured one it reads the colour's components followed by alpha.
    c.method("SetFillPattern", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGPattern> & a0, const std::vector<double> & a1) { (void)self.SetFillPattern(a0, a1); });
    c.method("SetPatternPhase", [](CoreGraphics::CGContext& self, CGSize a0) { (void)self.SetPatternPhase(a0); });
    c.method("SetRenderingIntent", [](CoreGraphics::CGContext& self, long a0) { (void)self.SetRenderingIntent(a0); });
    c.method("SetStrokeColor", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGColor> & a0) { (void)self.SetStrokeColor(a0); });
    c.method("SetStrokeColor", [](CoreGraphics::CGContext& self, Color a0, double a1) { (void)self.SetStrokeColor(a0, a1); });
    c.method("SetStrokePattern", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGPattern> & a0, const std::vector<double> & a1) { (void)self.SetStrokePattern(a0, a1); });
    c.method("SetFlatness", [](CoreGraphics::CGContext& self, double a0) { (void)self.SetFlatness(a0); });
    c.method("SetLineCap", [](CoreGraphics::CGContext& self, long a0) { (void)self.SetLineCap(a0); });
    // Core Graphics takes a phase, the dash lengths and their count. Lengths 3 and 2 paint 3 units
    // and skip 2; a phase of 1 starts with 2 painted units. The count is an argument of its own,
    // and nothing in this lambda ties it to a1.size().
    c.method("SetLineDash", [](CoreGraphics::CGContext& self, double a0, const std::vector<double> & a1, unsigned int a2) { (void)self.SetLineDash(a0, a1, a2); });
    c.method("SetLineJoin", [](CoreGraphics::CGContext& self, long a0) { (void)self.SetLineJoin(a0); });
    c.method("SetLineWidth", [](CoreGraphics::CGContext& self, double a0) { (void)self.SetLineWidth(a0); });
    c.method("SetMiterLimit", [](CoreGraphics::CGContext& self, double a0) { (void)self.SetMiterLimit(a0); });
    c.method("SetShadow", [](CoreGraphics::CGContext& self, CGSize a0, double a1) { (void)self.SetShadow(a0, a1); });
    // Without a colour, as above, Core Graphics uses a translucent black; with this form a null
    // colour turns shadowing off.
    c.method("SetShadow", [](CoreGraphics::CGContext& self, CGSize a0, double a1, const std::shared_ptr<CGColor> & a2) { (void)self.SetShadow(a0, a1, a2); });
    c.method("SetSAllowsAntialiasing", [](CoreGraphics::CGContext& self, bool a0) { (void)self.SetSAllowsAntialiasing(a0); });
    c.method("SetShouldAntialias", [](CoreGraphics::CGContext& self, bool a0) { (void)self.SetShouldAntialias(a0); });
    c.method("SetShouldSmoothFonts", [](CoreGraphics::CGContext& self, bool a0) { (void)self.SetShouldSmoothFonts(a0); });
    c.method("InterpolationQuality", [](const CoreGraphics::CGContext& self) { (void)self.InterpolationQuality(); });
    // Setter under the getter's name: the extra argument and the mutable self tell the two lambdas
    // apart.
    c.method("InterpolationQuality", [](CoreGraphics::CGContext& self, long a0) { (void)self.InterpolationQuality(a0); });
    c.method("SetFont", [](CoreGraphics::CGContext& self, const std::shared_ptr<CGFont> & a0) { (void)self.SetFont(a0); });
    c.method("SetFontSize", [](CoreGraphics::CGContext& self, double a0) { (void)self.SetFontSize(a0); });
    c.method("SetTextMatrix", [](CoreGraphics::CGContext& self, CGAffineTransform a0) { (void)self.SetTextMatrix(a0); });
    // Core Graphics stores the text position in the translation part of the text matrix, so a
    // later SetTextMatrix replaces it.
    c.method("SetTextPosition", [](CoreGraphics::CGContext& self, double a0, double a1) { (void)self.SetTextPosition(a0, a1); });
    c.method("ShowText", [](CoreGraphics::CGContext& self, const std::string & a0) { (void)self.ShowText(a0); });
  }
  {
    auto& c = table.of<CoreGraphics::CGContextGraphicsPort>("CGContextGraphicsPort", {"CGContext"});
    // The port is built from a plain pointer, so the lambda takes no share in owning the Graphics
    // object, which must outlive the call.
    c.constructor("Constructor", [](Graphics * a0) { CoreGraphics::CGContextGraphicsPort made{a0}; });
  }
}
