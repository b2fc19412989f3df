/*
 * Gives the program's controls a flat look through a subclass of GSTheme that is put together at
 * run time from the plain functions below. useTheme stores the bundle's path, takes over GSTheme's
 * loadThemeNamed: and registers the path as the default theme. When GNUstep then asks for that
 * theme, loadThemeNamed answers with an instance of the subclass for the bundle. Its colour list
 * comes from the bundle's palette, and the drawing functions ask for their colours by name, so a
 * change of palette needs no change in them.
 */
#include "platform/framework/gui/Theme.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/ArrowlessScrollers.h"
#include "platform/framework/mends/FlatTabs.h"
#include "platform/framework/mends/PlainDefaultButtons.h"
#include "platform/framework/mends/ToolTipRoom.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/ClassBuilder.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

// Shared by buttons, field bezels and progress troughs. The focus ring and the progress bar use
// one less, as they are meant to lie a pixel further in.
constexpr double kCornerRadius = 4;
// An odd height lets the one-pixel rule sit in the middle: drawSeparatorItem puts it at floor(9 /
// 2) = 4, with four pixels on either side.
constexpr double kSeparatorHeight = 9;

// GNUstep's control states, in its order.
enum ControlState : unsigned { kNormal, kFirstResponder, kDisabled, kHighlightedFirstResponder, kHighlighted,
                               kSelectedFirstResponder, kSelected };
// Bezel styles whose look is a shape of their own (disclosure triangles, round and help buttons).
constexpr int kDisclosure = 5, kCircular = 7, kHelp = 9, kRoundedDisclosure = 14;

// Empty until useTheme assigns it through the reference; loadThemeNamed compares requested names
// with it and opens the bundle from it.
std::string& themePath() {
  static std::string path;
  return path;
}

// "System" is also the name that colors gives its list, so the catalogue and the palette's list
// must go on sharing it.
id colorNamed(const char* name) {
  return objc::send<id, "colorWithCatalogName:colorName:">(objc::cls<"NSColor">(), objc::string("System"),
                                                             objc::string(name));
}

// The bundle's palette: colour names to "red green blue" in 0-255.
id palette(id theme) {
  id bundle = objc::send<id, "bundle">(theme);
  id file = objc::send<id, "pathForResource:ofType:">(bundle, objc::string("Palette"), objc::string("plist"));
  // Null when the bundle has no Palette.plist; colors then falls back on the inherited list.
  return file == nullptr ? nullptr
                         : objc::send<id, "dictionaryWithContentsOfFile:">(objc::cls<"NSDictionary">(), file);
}

id colorOf(id components) {
  std::istringstream in(objc::text(components));
  // Parts that are missing or cannot be read as numbers count as 0. "255 51 0" becomes 1.0, 0.2,
  // 0.0, and an empty entry becomes opaque black.
  double red = 0, green = 0, blue = 0;
  in >> red >> green >> blue;
  return objc::send<id, "colorWithCalibratedRed:green:blue:alpha:">(objc::cls<"NSColor">(), red / 255, green / 255,
                                                                    blue / 255, 1.0);
}

id colors(id self, SEL selector) {
  return objc::guard<id>(nullptr, [&]() -> id {
    // The list is built once for the whole process and its alloc reference is never released, so
    // the pointer stays valid for later calls. Without a palette it stays null, and the next call
    // looks for the file again.
    static id list = nullptr;
    if (list != nullptr) return list;
    id entries = palette(self);
    if (entries == nullptr) return objc::sendSuper<id>(self, selector);
    list = objc::send<id, "initWithName:">(appkit::alloc<"NSColorList">(), objc::string("System"));
    id keys = objc::send<id, "allKeys">(entries);
    for (unsigned long i = 0, n = objc::send<unsigned long, "count">(keys); i < n; ++i) {
      id key = objc::send<id, "objectAtIndex:">(keys, i);
      objc::send<void, "setColor:forKey:">(list, colorOf(objc::send<id, "objectForKey:">(entries, key)), key);
    }
    return list;
  });
}

// Menu and other element colours come by name; the palette answers for the normal state.
id themeColorNamed(id self, SEL selector, id name, unsigned state) {
  return objc::guard<id>(nullptr, [&]() -> id {
    id list = objc::send<id, "colors">(self);
    // A list answers null for a key it lacks, so names outside the palette, like requests for
    // other states, go on to the inherited method.
    id color = state == kNormal && name != nullptr ? objc::send<id, "colorWithKey:">(list, name) : nullptr;
    return color != nullptr ? color : objc::sendSuper<id>(self, selector, name, state);
  });
}

void fillAndStroke(appkit::Rect frame, id fill, id stroke) {
  // A line one pixel wide is centred on its path, so the path runs half a pixel inside the frame.
  // For a frame 100 wide at x 0 it runs from 0.5 to 99.5, and the strokes cover exactly the first
  // and last pixel instead of blurring over two.
  appkit::Rect edge{{frame.origin.x + 0.5, frame.origin.y + 0.5}, {frame.size.width - 1, frame.size.height - 1}};
  id path = objc::send<id, "bezierPathWithRoundedRect:xRadius:yRadius:">(objc::cls<"NSBezierPath">(), edge,
                                                                         kCornerRadius, kCornerRadius);
  objc::send<void, "setLineWidth:">(path, 1.0);
  objc::send<void, "set">(fill);
  objc::send<void, "fill">(path);
  // The border comes after the fill, which would otherwise cover its inner half.
  objc::send<void, "set">(stroke);
  objc::send<void, "stroke">(path);
}

void drawButton(id self, SEL selector, appkit::Rect frame, id cell, id view, int style, unsigned state) {
  objc::guard([&] {
    // These shapes are not rectangles with a bezel, so GSTheme goes on drawing them, with the
    // arguments passed on unchanged.
    if (style == kDisclosure || style == kCircular || style == kHelp || style == kRoundedDisclosure)
      return objc::sendSuper<void>(self, selector, frame, cell, view, style, state);
    switch (state) {
      case kDisabled: return fillAndStroke(frame, colorNamed("windowBackgroundColor"), colorNamed("gridColor"));
      case kHighlighted:
      case kHighlightedFirstResponder:
      case kSelected:
      case kSelectedFirstResponder:
        // GNUstep draws a pushed or selected button's caption white: the selection colour behind it.
        return fillAndStroke(frame, colorNamed("selectedControlColor"), colorNamed("selectedControlColor"));
      // kFirstResponder lands here together with kNormal: a focused button keeps its plain
      // colours, and the focus is left to drawFocusFrame.
      default: return fillAndStroke(frame, colorNamed("controlColor"), colorNamed("controlShadowColor"));
    }
  });
}

// The keyboard focus is a rounded ring in the selection colour, not a dotted frame.
void drawFocusFrame(id, SEL, appkit::Rect frame, id) {
  objc::guard([&] {
    // The ring is stroked two pixels wide around a path one pixel in, so it covers the outer two
    // pixels of the frame and nothing outside it.
    appkit::Rect ring{{frame.origin.x + 1, frame.origin.y + 1}, {frame.size.width - 2, frame.size.height - 2}};
    id path = objc::send<id, "bezierPathWithRoundedRect:xRadius:yRadius:">(objc::cls<"NSBezierPath">(), ring,
                                                                           kCornerRadius - 1, kCornerRadius - 1);
    objc::send<void, "setLineWidth:">(path, 2.0);
    objc::send<void, "set">(colorNamed("keyboardFocusIndicatorColor"));
    objc::send<void, "stroke">(path);
  });
}

// A field's bezel: white inside a grey rounded border; the text goes one pixel in.
appkit::Rect drawFieldBezel(id, SEL, appkit::Rect border, appkit::Rect) {
  return objc::guard<appkit::Rect>(border, [&] {
    fillAndStroke(border, colorNamed("textBackgroundColor"), colorNamed("controlShadowColor"));
    return appkit::Rect{{border.origin.x + 1, border.origin.y + 1}, {border.size.width - 2, border.size.height - 2}};
  });
}

// A progress bar is a flat rounded trough, filled in the selection colour as far as it has come.
appkit::Rect drawProgressBezel(id, SEL, appkit::Rect bounds, appkit::Rect) {
  return objc::guard<appkit::Rect>(bounds, [&] {
    fillAndStroke(bounds, colorNamed("controlBackgroundColor"), colorNamed("controlShadowColor"));
    // What is left inside the one-pixel border: a trough of 100 by 20 leaves 98 by 18.
    return appkit::Rect{{bounds.origin.x + 1, bounds.origin.y + 1}, {bounds.size.width - 2, bounds.size.height - 2}};
  });
}

// Fills the whole of the rectangle it is given, so the progress must already be in that
// rectangle's width; nothing is measured here.
void drawProgressBar(id, SEL, appkit::Rect bar) {
  objc::guard([&] {
    id path = objc::send<id, "bezierPathWithRoundedRect:xRadius:yRadius:">(objc::cls<"NSBezierPath">(), bar,
                                                                           kCornerRadius - 1, kCornerRadius - 1);
    objc::send<void, "set">(colorNamed("selectedControlColor"));
    objc::send<void, "fill">(path);
  });
}

// Each half of up-down arrows is a flat rounded button with an arrow in the text colour.
void drawStepperHalf(appkit::Rect half, bool up, bool pressed) {
  fillAndStroke(half, colorNamed(pressed ? "secondarySelectedControlColor" : "controlColor"),
                colorNamed(pressed ? "controlDarkShadowColor" : "controlShadowColor"));
  const double middleX = half.origin.x + half.size.width / 2, middleY = half.origin.y + half.size.height / 2;
  const double width = std::min(8.0, half.size.width - 6), height = width / 2;
  // In unflipped coordinates up means a larger y. For an upper half 16 wide and 12 high at y 12,
  // the middle is at 18 and the arrow 8 wide and 4 high, so its tip is at 20 and its base at 16.
  // In the lower half at y 0 the tip is at 4 and the base at 8.
  const double tip = up ? middleY + height / 2 : middleY - height / 2, base = up ? tip - height : tip + height;
  id arrow = objc::send<id, "bezierPath">(objc::cls<"NSBezierPath">());
  objc::send<void, "moveToPoint:">(arrow, appkit::Point{middleX - width / 2, base});
  objc::send<void, "lineToPoint:">(arrow, appkit::Point{middleX + width / 2, base});
  objc::send<void, "lineToPoint:">(arrow, appkit::Point{middleX, tip});
  objc::send<void, "closePath">(arrow);
  objc::send<void, "set">(colorNamed("controlTextColor"));
  objc::send<void, "fill">(arrow);
}

// The upper half steps up; the cell's view is not flipped.
void drawStepperCell(id, SEL, id, appkit::Rect frame, id, BOOL upPressed, BOOL downPressed) {
  objc::guard([&] {
    // Rounded down so that both halves have the same whole height. The upper one is measured from
    // the top edge, so a height of 25 gives 0 to 12 and 13 to 25, with the spare pixel between
    // them.
    const double half = std::floor(frame.size.height / 2);
    drawStepperHalf({{frame.origin.x, frame.origin.y + frame.size.height - half}, {frame.size.width, half}}, true,
                    upPressed != 0);
    drawStepperHalf({frame.origin, {frame.size.width, half}}, false, downPressed != 0);
  });
}

void drawSeparatorItem(id self, SEL, id, appkit::Rect frame, id, BOOL) {
  objc::guard([&] {
    // Asks the theme itself, in the normal state (0), so themeColorNamed looks in the palette
    // before the inherited colours.
    objc::send<void, "set">(objc::send<id, "colorNamed:state:">(self, objc::string("menuSeparatorColor"), 0U));
    appkit::Rect rule{{frame.origin.x, frame.origin.y + std::floor(frame.size.height / 2)}, {frame.size.width, 1}};
    objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), rule);
  });
}

double separatorHeight(id, SEL) { return kSeparatorHeight; }
// Menu items are flat, no bevel round each one.
BOOL drawsMenuItemBorder(id, SEL, id, unsigned, BOOL) { return appkit::no; }

// A browser's column title: its text on the heading colour over a thin rule, as current desktops
// draw a list's headings.
void drawBrowserHeader(id, SEL, id cell, appkit::Rect frame, id view) {
  objc::guard([&] {
    objc::send<void, "set">(colorNamed("headerColor"));
    objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), frame);
    objc::send<void, "set">(colorNamed("gridColor"));
    const bool flipped = objc::send<BOOL, "isFlipped">(view) != 0;
    // The rule belongs on the lower edge, which is the largest y in a flipped view: for a frame 20
    // high at y 0 it is drawn at 19, or at 0 when the view is not flipped.
    const double ruleY = flipped ? frame.origin.y + frame.size.height - 1 : frame.origin.y;
    const appkit::Rect rule{{frame.origin.x, ruleY}, {frame.size.width, 1}};
    objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), rule);
    // Comes last, since the fill above would cover the title.
    objc::send<void, "drawInteriorWithFrame:inView:">(cell, frame, view);
  });
}

// A browser's rows are white as its column is: GNUstep fills them with the column matrix's colour,
// the control grey.
void drawBrowserInterior(id self, SEL selector, appkit::Rect frame, id cell, id view, id image, id alternate,
                         BOOL highlighted, int state, BOOL leaf) {
  objc::guard([&] {
    id white = colorNamed("controlBackgroundColor");
    // Only a matrix is touched, and only while its colour differs, so the rows drawn after the
    // first leave it alone. It has to happen before the inherited drawing, which fills the row
    // with this colour.
    if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSMatrix">()) &&
        objc::send<BOOL, "isEqual:">(objc::send<id, "backgroundColor">(view), white) == 0)
      objc::send<void, "setBackgroundColor:">(view, white);
    objc::sendSuper<void>(self, selector, frame, cell, view, image, alternate, highlighted, state, leaf);
  });
}

// Menus have no title strip.
Class noTitleView(id, SEL, id) { return nullptr; }

// A scroller's knob is plain (it has no arrows: ArrowlessScrollers).
id plainKnob(id self, SEL selector, BOOL horizontal) {
  return objc::guard<id>(nullptr, [&] {
    // Starting from the inherited cell keeps its other settings; only the image and the title are
    // cleared.
    id cell = objc::sendSuper<id>(self, selector, horizontal);
    objc::send<void, "setImage:">(cell, static_cast<id>(nullptr));
    objc::send<void, "setTitle:">(cell, objc::string(""));
    return cell;
  });
}

// The inherited method's encoding, so GNUstep calls ours with the arguments it declares.
std::string typesOf(const char* selector) {
  Method inherited = class_getInstanceMethod(objc::cls<"GSTheme">(), objc::selector(selector));
  // The null test matters, as a std::string must not be built from a null pointer. A selector that
  // GSTheme does not have gives an empty encoding.
  return inherited == nullptr ? std::string() : method_getTypeEncoding(inherited);
}

Class themeClass() {
  // Built on the first call only, because the runtime accepts a class name just once.
  static const Class made = [] {
    objc::ClassBuilder builder("GullrakeTheme", "GSTheme");
    auto add = [&](const char* selector, IMP implementation) {
      // GNUstep finds these overrides by selector alone, so each string must match GSTheme's
      // spelling to the last colon, and each function must take the arguments that the inherited
      // encoding describes.
      builder.method(selector, implementation, typesOf(selector));
    };
    add("colors", objc::implementation(colors));
    add("colorNamed:state:", objc::implementation(themeColorNamed));
    add("drawButton:in:view:style:state:", objc::implementation(drawButton));
    add("drawWhiteBezel:withClip:", objc::implementation(drawFieldBezel));
    add("drawFocusFrame:view:", objc::implementation(drawFocusFrame));
    add("drawSeparatorItemForMenuItemCell:withFrame:inView:isHorizontal:", objc::implementation(drawSeparatorItem));
    add("menuSeparatorHeight", objc::implementation(separatorHeight));
    add("drawsBorderForMenuItemCell:state:isHorizontal:", objc::implementation(drawsMenuItemBorder));
    add("titleViewClassForMenuView:", objc::implementation(noTitleView));
    add("drawBrowserHeaderCell:withFrame:inView:", objc::implementation(drawBrowserHeader));
    add("drawBrowserInteriorWithFrame:withCell:inView:withImage:alternateImage:isHighlighted:state:isLeaf:",
        objc::implementation(drawBrowserInterior));
    add("cellForScrollerKnob:", objc::implementation(plainKnob));
    add("drawProgressIndicatorBezel:withClip:", objc::implementation(drawProgressBezel));
    add("drawProgressIndicatorBarDeterminate:", objc::implementation(drawProgressBar));
    add("drawStepperCell:withFrame:inView:highlightUp:highlightDown:", objc::implementation(drawStepperCell));
    // Height, content rectangle and drawing of the tabs are overridden together, so the room kept
    // for the tabs fits what is drawn there.
    add("tabHeightForType:", objc::implementation(appkit::flatTabHeight));
    add("tabViewContentRectForBounds:tabViewType:tabView:", objc::implementation(appkit::flatTabContentRect));
    add("drawTabViewRect:inView:withItems:selectedItem:", objc::implementation(appkit::drawFlatTabs));
    return builder.registerClass();
  }();
  return made;
}

// GSTheme's own loadThemeNamed:, kept by useTheme when it puts ours in its place; null before
// that.
IMP platformLoadTheme = nullptr;

// GNUstep makes a theme of a bundle without code a plain GSTheme: ours becomes our class.
id loadThemeNamed(id self, SEL selector, id name) {
  // Both sides of the comparison lose their extension, so a request for "/themes/Look" matches a
  // stored "/themes/Look.theme". A request for another theme goes to the implementation kept in
  // platformLoadTheme.
  return objc::guard<id>(nullptr, [&]() -> id {
    // GNUstep names a theme by its path without the extension.
    if (std::filesystem::path(objc::text(name)).replace_extension() != std::filesystem::path(themePath()).replace_extension())
      return reinterpret_cast<id (*)(id, SEL, id)>(reinterpret_cast<void (*)()>(platformLoadTheme))(self, selector,
                                                                                                    name);
    id bundle = objc::send<id, "bundleWithPath:">(objc::cls<"NSBundle">(), objc::string(themePath()));
    id theme = objc::send<id, "initWithBundle:">(objc::send<id, "alloc">(themeClass()), bundle);
    // The caller of loadThemeNamed: does not own the result, so the reference from alloc is handed
    // to the autorelease pool.
    return objc::send<id, "autorelease">(theme);
  });
}

}  // namespace

namespace appkit {

void useTheme(const std::filesystem::path& bundle) {
  // These three calls stand before the test for the bundle, so they take effect with or without
  // one.
  showDefaultButtonsPlain();
  makeScrollersArrowless();
  giveToolTipsRoom();
  std::error_code failed;
  // With the error_code overload, a path that cannot be examined counts as no directory instead of
  // throwing.
  if (!std::filesystem::is_directory(bundle, failed)) return;
  // The replacement may happen only once. A second one would store our own loadThemeNamed in
  // platformLoadTheme, and a request for another theme would then call itself without end.
  static const bool replaced = [] {
    platformLoadTheme =
        objc::replaceClassMethod(objc::cls<"GSTheme">(), "loadThemeNamed:", objc::implementation(loadThemeNamed));
    return true;
  }();
  (void)replaced;
  // Set before the default is registered, because loadThemeNamed recognises our theme by this
  // path.
  themePath() = bundle.string();
  id defaults = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(),
                                                               objc::string(themePath()), objc::string("GSTheme"));
  // Registered defaults rank below all others and are not saved. If the user has set a GSTheme of
  // their own, that name wins, and loadThemeNamed passes it on to GNUstep's loader.
  objc::send<void, "registerDefaults:">(objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()), defaults);
}

}  // namespace appkit
