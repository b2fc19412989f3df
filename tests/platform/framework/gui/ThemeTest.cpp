// The program's look as GNUstep draws it with the bundle's theme, which every test process uses.
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Color.h"
#include "platform/framework/gui/Theme.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/platform/framework/ViewScreenshot.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <string>

namespace {

const std::string kBundle = GULLRAKE_BUNDLE_DIR "/Resources/Gullrake.theme";

id defaults() { return objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()); }

// The colour the bundle's palette gives `name`, read from the bundle itself.
Color paletteColor(const std::string& name) {
  id palette = objc::send<id, "dictionaryWithContentsOfFile:">(objc::cls<"NSDictionary">(),
                                                               objc::string(kBundle + "/Resources/Palette.plist"));
  std::istringstream in(objc::text(objc::send<id, "objectForKey:">(palette, objc::string(name))));
  int red = -1, green = -1, blue = -1;
  in >> red >> green >> blue;
  EXPECT_GE(blue, 0) << name << " is not in the palette";
  return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue), 0};
}

::testing::AssertionResult sameColor(const Color& seen, const Color& expected) {
  if (seen.Red == expected.Red && seen.Green == expected.Green && seen.Blue == expected.Blue)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "seen " << int(seen.Red) << " " << int(seen.Green) << " " << int(seen.Blue)
                                       << ", expected " << int(expected.Red) << " " << int(expected.Green) << " "
                                       << int(expected.Blue);
}

// A borderless window on screen whose content view holds `view` at (10, 10).
struct Shown {
  id window;
  explicit Shown(id view, appkit::Size size = {220, 120}) {
    window = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
        appkit::alloc<"NSWindow">(), appkit::Rect{{100, 100}, size}, 0UL, appkit::kBackingBuffered, appkit::no);
    objc::send<void, "setReleasedWhenClosed:">(window, appkit::no);
    if (view != nullptr) {
      objc::send<void, "setFrameOrigin:">(view, appkit::Point{10, 10});
      objc::send<void, "addSubview:">(objc::send<id, "contentView">(window), view);
    }
    objc::send<void, "orderFront:">(window, static_cast<id>(nullptr));
    gui_testing::pump();
  }
  ~Shown() {
    objc::send<void, "close">(window);
    objc::send<void, "release">(window);
  }
};

TEST(Theme, IsTheBundlesOwnThemeAndPalette) {
  gui_testing::app();
  id theme = objc::send<id, "theme">(objc::cls<"GSTheme">());
  EXPECT_STREQ(object_getClassName(theme), "GullrakeTheme");
  EXPECT_EQ(objc::text(objc::send<id, "bundlePath">(objc::send<id, "bundle">(theme))), kBundle);
  // A folder with no bundle changes nothing.
  appkit::useTheme("/nonexistent/Other.theme");
  EXPECT_EQ(objc::text(objc::send<id, "stringForKey:">(defaults(), objc::string("GSTheme"))), kBundle);

  Shown shown(nullptr);
  gui_testing::Capture content(objc::send<id, "contentView">(shown.window));
  EXPECT_TRUE(sameColor(content.at(5, 5), paletteColor("windowBackgroundColor")));
}

TEST(Theme, SetsTheFontSizeAndPutsScrollersOnTheRight) {
  gui_testing::app();
  id info = objc::send<id, "dictionaryWithContentsOfFile:">(objc::cls<"NSDictionary">(),
                                                            objc::string(kBundle + "/Resources/Info-gnustep.plist"));
  id domain = objc::send<id, "objectForKey:">(info, objc::string("GSThemeDomain"));
  double size = objc::send<double, "doubleValue">(objc::send<id, "objectForKey:">(domain, objc::string("NSFontSize")));
  EXPECT_GT(size, 0);
  for (const char* font : {"systemFontOfSize:", "userFontOfSize:", "menuFontOfSize:"}) {
    id made = objc::send<id>(objc::asId(objc::cls<"NSFont">()), objc::selector(font), 0.0);
    double madeSize = objc::send<double, "pointSize">(made);
    EXPECT_EQ(madeSize, size) << font;
  }

  id scrollView = objc::send<id, "initWithFrame:">(appkit::alloc<"NSScrollView">(), appkit::Rect{{0, 0}, {200, 100}});
  objc::send<void, "setHasVerticalScroller:">(scrollView, appkit::yes);
  objc::send<void, "tile">(scrollView);
  appkit::Rect scroller = objc::send<appkit::Rect, "frame">(objc::send<id, "verticalScroller">(scrollView));
  appkit::Rect clip = objc::send<appkit::Rect, "frame">(objc::send<id, "contentView">(scrollView));
  EXPECT_GE(scroller.origin.x, clip.origin.x + clip.size.width);
  EXPECT_LE(scroller.origin.x + scroller.size.width, 200);
  objc::send<void, "release">(scrollView);
}

// Where `point` of `view` is on the screen, top-left origin.
std::pair<int, int> onScreen(id view, appkit::Point point) {
  id window = objc::send<id, "window">(view);
  const appkit::Point inWindow =
      objc::send<appkit::Point, "convertPoint:toView:">(view, point, static_cast<id>(nullptr));
  const appkit::Point screen = objc::send<appkit::Point, "convertBaseToScreen:">(window, inWindow);
  const appkit::Rect frame = objc::send<appkit::Rect, "frame">(objc::send<id, "screen">(window));
  return {static_cast<int>(screen.x), static_cast<int>(frame.size.height - screen.y)};
}

// No arrow buttons: the knob, plain, travels the whole trough, and dragging it scrolls.
TEST(Theme, AScrollerHasNoArrowsAndAPlainKnobThatTravelsTheWholeTrough) {
  appkit::application();
  gui_testing::launch();
  id scroller = objc::send<id, "initWithFrame:">(appkit::alloc<"NSScroller">(), appkit::Rect{{0, 0}, {15, 200}});
  objc::send<void, "setEnabled:">(scroller, appkit::yes);
  objc::send<void, "setKnobProportion:">(scroller, 0.25);
  constexpr unsigned long kKnob = 2, kDecrementLine = 4, kIncrementLine = 5, kKnobSlot = 6;
  for (unsigned long arrow : {kDecrementLine, kIncrementLine})
    EXPECT_EQ((objc::send<appkit::Rect, "rectForPart:">(scroller, arrow).size.height), 0) << arrow;
  const appkit::Rect slot = objc::send<appkit::Rect, "rectForPart:">(scroller, kKnobSlot);
  EXPECT_GE(slot.size.height, 196);
  auto knobAt = [&](double value) {
    objc::send<void, "setDoubleValue:">(scroller, value);
    return objc::send<appkit::Rect, "rectForPart:">(scroller, kKnob);
  };
  const appkit::Rect first = knobAt(0.0), last = knobAt(1.0);
  EXPECT_NEAR(std::min(first.origin.y, last.origin.y), slot.origin.y, 2);
  EXPECT_NEAR(std::max(first.origin.y, last.origin.y) + last.size.height, slot.origin.y + slot.size.height, 2);

  const appkit::Rect knob = knobAt(0.0);
  Shown shown(scroller, {60, 240});
  gui_testing::Capture pixels(scroller);
  const bool flipped = objc::send<BOOL, "isFlipped">(scroller) != 0;
  const int middle = static_cast<int>(knob.origin.y + knob.size.height / 2);
  for (int y = middle - 4; y <= middle + 4; ++y)
    for (int x = 4; x <= 10; ++x)
      EXPECT_TRUE(sameColor(pixels.at(x, flipped ? y : 199 - y), paletteColor("controlColor"))) << x << ", " << y;

  // A person's first click, beside the scroller, handled to its release.
  constexpr unsigned long kLeftMouseUp = 2;
  const auto [besideX, besideY] = onScreen(scroller, {40, 5});
  gui_testing::serverClick(besideX, besideY);
  ASSERT_TRUE(gui_testing::pumpUntil([] {
    id event = objc::send<id, "currentEvent">(gui_testing::app());
    return event != nullptr && objc::send<unsigned long, "type">(event) == kLeftMouseUp;
  }));
  const auto [x, y] = onScreen(scroller, {7, static_cast<double>(middle)});
  gui_testing::serverMove(x, y);
  gui_testing::serverButton(1, true);
  for (int step = 20; step <= 80; step += 20) gui_testing::serverMove(x, flipped ? y + step : y - step);
  gui_testing::serverButton(1, false);
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return objc::send<double, "doubleValue">(scroller) > 0.3; }))
      << objc::send<double, "doubleValue">(scroller);
  objc::send<void, "release">(scroller);
}

// Pushed and disabled buttons keep the shape and change the fill.
TEST(Theme, ButtonsAreFlatAndRounded) {
  gui_testing::app();
  struct Case {
    const char* state;
    bool enabled, highlighted;
    const char* fill;
    const char* border;
  } cases[] = {
      {"normal", true, false, "controlColor", "controlShadowColor"},
      {"pushed", true, true, "selectedControlColor", "selectedControlColor"},
      {"disabled", false, false, "windowBackgroundColor", "gridColor"},
  };
  for (const Case& c : cases) {
    id button = objc::send<id, "initWithFrame:">(appkit::alloc<"NSButton">(), appkit::Rect{{0, 0}, {120, 32}});
    objc::send<void, "setTitle:">(button, objc::string(""));
    objc::send<void, "setBezelStyle:">(button, static_cast<objc::NativeEnum>(1));  // rounded
    objc::send<void, "setEnabled:">(button, static_cast<BOOL>(c.enabled));
    objc::send<void, "highlight:">(button, static_cast<BOOL>(c.highlighted));
    Shown shown(button);
    gui_testing::Capture pixels(button);
    ASSERT_EQ(pixels.width(), 120) << c.state;
    EXPECT_TRUE(sameColor(pixels.at(0, 0), paletteColor("windowBackgroundColor"))) << c.state << ": corner";
    EXPECT_TRUE(sameColor(pixels.at(60, 0), paletteColor(c.border))) << c.state << ": top edge";
    EXPECT_TRUE(sameColor(pixels.at(0, 16), paletteColor(c.border))) << c.state << ": left edge";
    EXPECT_TRUE(sameColor(pixels.at(60, 16), paletteColor(c.fill))) << c.state << ": inside";
    EXPECT_TRUE(sameColor(pixels.at(60, 4), paletteColor(c.fill))) << c.state << ": no bevel";
    objc::send<void, "release">(button);
  }
}

// A progress bar is flat: a rounded trough in the control border, filled in the selection colour as
// far as it has come, and no bevel.
// A caption stands out from its button's fill however the button is: the pushed one included.
TEST(Theme, AButtonsCaptionStandsOutFromItsFillWhenPushed) {
  gui_testing::app();
  for (const bool pushed : {false, true}) {
    SCOPED_TRACE(pushed ? "pushed" : "normal");
    id button = objc::send<id, "initWithFrame:">(appkit::alloc<"NSButton">(), appkit::Rect{{0, 0}, {120, 32}});
    objc::send<void, "setTitle:">(button, objc::string("Browse"));
    objc::send<void, "setBezelStyle:">(button, static_cast<objc::NativeEnum>(1));  // rounded
    objc::send<void, "highlight:">(button, static_cast<BOOL>(pushed));
    Shown shown(button);
    gui_testing::Capture pixels(button);
    const Color fill = pixels.at(8, 16);
    int contrast = 0;
    for (int y = 6; y < 26; ++y)
      for (int x = 20; x < 100; ++x) {
        const Color seen = pixels.at(x, y);
        contrast = std::max(contrast, std::abs(seen.Red - fill.Red) + std::abs(seen.Green - fill.Green) +
                                          std::abs(seen.Blue - fill.Blue));
      }
    EXPECT_GT(contrast, 300) << "the caption against its fill";
    objc::send<void, "release">(button);
  }
}

TEST(Theme, AProgressBarIsAFlatRoundedTroughFilledInTheSelectionColour) {
  gui_testing::app();
  id bar = objc::send<id, "initWithFrame:">(appkit::alloc<"NSProgressIndicator">(), appkit::Rect{{0, 0}, {160, 16}});
  objc::send<void, "setIndeterminate:">(bar, appkit::no);
  objc::send<void, "setMaxValue:">(bar, 100.0);
  objc::send<void, "setDoubleValue:">(bar, 50.0);
  Shown shown(bar);
  gui_testing::Capture pixels(bar);
  ASSERT_EQ(pixels.width(), 160);
  EXPECT_TRUE(sameColor(pixels.at(0, 0), paletteColor("windowBackgroundColor"))) << "corner";
  EXPECT_TRUE(sameColor(pixels.at(80, 0), paletteColor("controlShadowColor"))) << "top edge";
  EXPECT_TRUE(sameColor(pixels.at(80, 15), paletteColor("controlShadowColor"))) << "bottom edge";
  EXPECT_TRUE(sameColor(pixels.at(40, 8), paletteColor("selectedControlColor"))) << "the part done";
  EXPECT_TRUE(sameColor(pixels.at(40, 2), paletteColor("selectedControlColor"))) << "no bevel";
  EXPECT_TRUE(sameColor(pixels.at(120, 8), paletteColor("controlBackgroundColor"))) << "the part to come";
  objc::send<void, "release">(bar);
}

// Up-down arrows are two flat rounded halves, each with its arrow in the dark text colour, not black.
TEST(Theme, UpDownArrowsAreFlatHalvesWithDarkGreyArrows) {
  gui_testing::app();
  id stepper = objc::send<id, "initWithFrame:">(appkit::alloc<"NSStepper">(), appkit::Rect{{0, 0}, {16, 24}});
  Shown shown(stepper);
  gui_testing::Capture pixels(stepper);
  ASSERT_EQ(pixels.width(), 16);
  int arrow = 0, black = 0;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) {
      const Color p = pixels.at(x, y);
      if (sameColor(p, paletteColor("controlTextColor"))) ++arrow;
      if (p.Red < 30 && p.Green < 30 && p.Blue < 30) ++black;
    }
  EXPECT_GT(arrow, 8) << "both arrows";
  EXPECT_EQ(black, 0);
  EXPECT_TRUE(sameColor(pixels.at(0, 0), paletteColor("windowBackgroundColor"))) << "a rounded corner";
  EXPECT_TRUE(sameColor(pixels.at(8, 0), paletteColor("controlShadowColor"))) << "the upper half's top edge";
  EXPECT_TRUE(sameColor(pixels.at(2, 6), paletteColor("controlColor"))) << "flat inside";
  objc::send<void, "release">(stepper);
}

// The bundle's pictures of check boxes and radio buttons: white when off, the selection blue when on.
TEST(Theme, CheckBoxesAndRadioButtonsAreTheBundlesPictures) {
  gui_testing::app();
  constexpr objc::NativeEnum kSwitchButton = 3, kRadioButton = 4;
  for (objc::NativeEnum type : {kSwitchButton, kRadioButton})
    for (bool on : {false, true}) {
      id button = objc::send<id, "initWithFrame:">(appkit::alloc<"NSButton">(), appkit::Rect{{0, 0}, {20, 20}});
      objc::send<void, "setButtonType:">(button, type);
      objc::send<void, "setTitle:">(button, objc::string(""));
      objc::send<void, "setImagePosition:">(button, 1UL);  // the picture alone
      objc::send<void, "setState:">(button, on ? 1L : 0L);
      Shown shown(button);
      gui_testing::Capture pixels(button);
      EXPECT_TRUE(sameColor(pixels.at(pixels.width() / 2 - 3, pixels.height() / 2 - 3),
                            paletteColor(on ? "selectedControlColor" : "textBackgroundColor")))
          << (type == kSwitchButton ? "check box " : "radio button ") << (on ? "on" : "off");
      objc::send<void, "release">(button);
    }
}

// A submenu's arrow and a pop-up button's are flat chevrons in the text colour, white on a
// highlighted row, instead of GNUstep's bevelled black and white arrows; a menu item's check mark
// and mixed-state dash are flat drawings in the text colour too (the theme answers for them before
// GNUstep searches its own folders for them in every picture format).
TEST(Theme, MenuArrowsAndStateMarksAreFlatDrawingsInTheTextColour) {
  gui_testing::app();
  struct Drawing {
    const char* name;
    const char* colour;
    int pixels;
  };
  for (const auto& [name, colour, pixels] : {Drawing{"NSMenuArrow", "controlTextColor", 18},
                                             Drawing{"NSHighlightedMenuArrow", "selectedMenuItemTextColor", 18},
                                             Drawing{"common_Nibble", "controlTextColor", 16},
                                             Drawing{"NSMenuCheckmark", "controlTextColor", 14},
                                             Drawing{"NSMenuMixedState", "controlTextColor", 5}}) {
    SCOPED_TRACE(name);
    id image = objc::send<id, "imageNamed:">(objc::cls<"NSImage">(), objc::string(name));
    ASSERT_NE(image, nullptr);
    id view = objc::send<id, "initWithFrame:">(appkit::alloc<"NSImageView">(), appkit::Rect{{0, 0}, {20, 20}});
    objc::send<void, "setImage:">(view, image);
    Shown shown(view);
    gui_testing::Capture shot(view);
    int drawn = 0, other = 0;
    const Color background = paletteColor("windowBackgroundColor");
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const Color seen = shot.at(x, y);
        if (sameColor(seen, paletteColor(colour))) ++drawn;
        else if (!sameColor(seen, background)) ++other;
      }
    EXPECT_EQ(drawn, pixels) << "the drawing's pixels, crisp";
    EXPECT_EQ(other, 0) << "no bevel";
    objc::send<void, "release">(view);
  }
}

// The desktop's picture of `path`, as file lists show it.
id pictureOfFile(const std::filesystem::path &path) {
  return objc::send<id, "iconForFile:">(objc::send<id, "sharedWorkspace">(objc::cls<"NSWorkspace">()),
                                        objc::string(path.string()));
}

// A folder is a flat blue drawing and a file a plain grey sheet; the home button's and the
// preferences pages' pictures are symbolic: dark strokes only, no colour.
TEST(Theme, FilesFoldersHomeAndPreferencesPicturesAreFlatDrawings) {
  gui_testing::app();
  const testing_support::ScratchFolder scratch("Pictured");
  const std::filesystem::path folder = scratch.path();
  std::ofstream(folder / "notes.unknown-kind") << "text";
  struct Picture {
    const char *name;
    id image;
    int size;
    Color ink;
    bool symbolic;
  };
  auto named = [](const char *name) {
    return objc::send<id, "imageNamed:">(objc::cls<"NSImage">(), objc::string(name));
  };
  const Color dark = paletteColor("controlTextColor");
  for (const auto &[name, image, size, ink, symbolic] :
       {Picture{"folder", pictureOfFile(folder), 48, {98, 160, 234, 0}, false},
        Picture{"file", pictureOfFile(folder / "notes.unknown-kind"), 48, {154, 153, 150, 0}, true},
        Picture{"home", named("common_Home"), 24, dark, true},
        Picture{"general", named("NSPreferencesGeneral"), 32, dark, true},
        Picture{"advanced", named("NSAdvanced"), 32, dark, true}}) {
    SCOPED_TRACE(name);
    ASSERT_NE(image, nullptr);
    const appkit::Size square{static_cast<double>(size), static_cast<double>(size)};
    objc::send<void, "setSize:">(image, square);
    id view = objc::send<id, "initWithFrame:">(appkit::alloc<"NSImageView">(), appkit::Rect{{0, 0}, square});
    objc::send<void, "setImage:">(view, image);
    Shown shown(view);
    gui_testing::Capture shot(view);
    int inked = 0, coloured = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const Color seen = shot.at(x, y);
        if (sameColor(seen, ink))
          ++inked;
        else if (std::max({seen.Red, seen.Green, seen.Blue}) - std::min({seen.Red, seen.Green, seen.Blue}) > 12)
          ++coloured;
      }
    EXPECT_GT(inked, size * size / 10) << "drawn in its ink";
    EXPECT_TRUE(!symbolic || coloured == 0) << coloured << " pixels of colour beside the strokes";
    objc::send<void, "release">(view);
  }
}

TEST(Theme, FieldsAreWhiteInARoundedBorder) {
  gui_testing::app();
  id field = objc::send<id, "initWithFrame:">(appkit::alloc<"NSTextField">(), appkit::Rect{{0, 0}, {120, 24}});
  objc::send<void, "setBezeled:">(field, appkit::yes);
  Shown shown(field);
  gui_testing::Capture pixels(field);
  EXPECT_TRUE(sameColor(pixels.at(0, 0), paletteColor("windowBackgroundColor")));
  EXPECT_TRUE(sameColor(pixels.at(60, 0), paletteColor("controlShadowColor")));
  EXPECT_TRUE(sameColor(pixels.at(60, 23), paletteColor("controlShadowColor")));
  EXPECT_TRUE(sameColor(pixels.at(60, 2), paletteColor("textBackgroundColor")));
  objc::send<void, "release">(field);
}

// The menu is a bar's, as the program's menus are: in the in-window style an application that has
// started shows no menu of its own but the main one and those under another.
TEST(Theme, AMenuHasNoTitleStripAndAThinRuleForASeparator) {
  gui_testing::app();
  id bar = objc::send<id, "initWithTitle:">(appkit::alloc<"NSMenu">(), objc::string("Bar"));
  id menu = objc::send<id, "initWithTitle:">(appkit::alloc<"NSMenu">(), objc::string("Menu"));
  objc::send<void, "setSubmenu:forItem:">(
      bar, menu, objc::send<id, "addItemWithTitle:action:keyEquivalent:">(bar, objc::string("Menu"), static_cast<SEL>(nullptr), objc::string("")));
  objc::send<id, "addItemWithTitle:action:keyEquivalent:">(menu, objc::string("First"), objc::sel<"terminate:">(),
                                                          objc::string(""));
  objc::send<void, "addItem:">(menu, objc::send<id, "separatorItem">(objc::cls<"NSMenuItem">()));
  objc::send<id, "addItemWithTitle:action:keyEquivalent:">(menu, objc::string("Second"), objc::sel<"terminate:">(),
                                                          objc::string(""));
  objc::send<void, "display">(menu);
  gui_testing::pump();
  id view = objc::send<id, "menuRepresentation">(menu);
  appkit::Rect item = objc::send<appkit::Rect, "rectOfItemAtIndex:">(view, 0L);
  appkit::Rect separator = objc::send<appkit::Rect, "rectOfItemAtIndex:">(view, 1L);
  EXPECT_LT(separator.size.height, item.size.height / 2);

  gui_testing::Capture pixels(view);
  const bool flipped = objc::send<BOOL, "isFlipped">(view) != 0;
  const double height = objc::send<appkit::Rect, "bounds">(view).size.height;
  auto row = [&](double y) { return static_cast<int>(flipped ? y : height - 1 - y); };
  const int x = static_cast<int>(separator.origin.x + separator.size.width / 2);
  const double middle = separator.origin.y + std::floor(separator.size.height / 2);
  // One rule across the middle, nothing else: no bevel round the item.
  for (int y = 0; y < static_cast<int>(separator.size.height); ++y) {
    const double at = separator.origin.y + y;
    EXPECT_TRUE(sameColor(pixels.at(x, row(at)),
                          paletteColor(at == middle ? "menuSeparatorColor" : "menuItemBackgroundColor")))
        << "row " << y << " of the separator";
  }
  // The menu's window holds the items alone: its top rows are the first item's background.
  id content = objc::send<id, "contentView">(objc::send<id, "window">(menu));
  const double contentHeight = objc::send<appkit::Rect, "frame">(content).size.height;
  EXPECT_EQ(contentHeight, height);
  gui_testing::Capture whole(content);
  for (int y = 1; y < 3; ++y)
    EXPECT_TRUE(sameColor(whole.at(whole.width() - 4, y), paletteColor("menuItemBackgroundColor"))) << "row " << y;
  objc::send<void, "close">(menu);
  objc::send<void, "release">(menu);
  objc::send<void, "release">(bar);
}

int brightness(const Color& c) { return c.Red + c.Green + c.Blue; }

// Tabs along the top are flat: square tabs with straight sides in a thin border, the chosen one in
// the page's colour and open into the page's box, the other one flat with a dimmer label. A click
// finds the tabs where they are drawn.
TEST(Theme, TabsAreFlatAndTheChosenOneJoinsItsPage) {
  gui_testing::app();
  id tabs = objc::send<id, "initWithFrame:">(appkit::alloc<"NSTabView">(), appkit::Rect{{0, 0}, {300, 120}});
  std::array<id, 2> items{};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const char* caption = i == 0 ? "System" : "Error";
    items[i] = objc::send<id, "initWithIdentifier:">(appkit::alloc<"NSTabViewItem">(), objc::string(caption));
    objc::send<void, "setLabel:">(items[i], objc::string(caption));
    id page = objc::send<id, "initWithFrame:">(appkit::alloc<"NSView">(), appkit::Rect{{0, 0}, {10, 10}});
    objc::send<void, "setView:">(items[i], page);
    objc::send<void, "release">(page);
    objc::send<void, "addTabViewItem:">(tabs, items[i]);
    objc::send<void, "release">(items[i]);
  }
  objc::send<void, "selectTabViewItemAtIndex:">(tabs, 0L);
  Shown shown(tabs, {320, 140});
  ASSERT_TRUE((objc::send<BOOL, "isFlipped">(tabs)));
  gui_testing::Capture pixels(tabs);
  gui_testing::saveScreenshot(tabs, "theme-tabs.png");
  const int pageTop = static_cast<int>(objc::send<appkit::Rect, "contentRect">(tabs).origin.y);
  ASSERT_GT(pageTop, 10);
  auto hit = [&](int x, int y) { return objc::send<id, "tabViewItemAtPoint:">(tabs, appkit::Point{x + 0.5, y + 0.5}); };

  // Each tab's columns, as a click finds them, along the middle of the tabs' row.
  struct Tab {
    int left = -1, right = -1, top = -1;
  };
  std::array<Tab, 2> found;
  for (int x = 0; x < pixels.width(); ++x)
    for (std::size_t i = 0; i < items.size(); ++i)
      if (hit(x, pageTop / 2) == items[i]) {
        if (found[i].left < 0) found[i].left = x;
        found[i].right = x;
      }
  for (Tab& tab : found) {
    ASSERT_GE(tab.left, 0) << "a tab no click finds";
    for (int y = pageTop / 2; y >= 0 && hit((tab.left + tab.right) / 2, y) != nullptr; --y) tab.top = y;
    ASSERT_GE(tab.top, 0);
  }
  ASSERT_LT(found[0].right, found[1].left);

  const Color page = paletteColor("windowBackgroundColor"), border = paletteColor("controlShadowColor");
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "chosen tab" : "other tab");
    const Tab& tab = found[i];
    const Color fill = i == 0 ? page : paletteColor("controlColor");
    EXPECT_TRUE(sameColor(pixels.at((tab.left + tab.right) / 2, tab.top), border)) << "top edge";
    // Its sides, where the border meets its lowest row above the page (neighbours may share one).
    const int low = pageTop - 2;
    auto side = [&](int from, int step) {
      for (int x = from; x >= 0 && x < pixels.width() && std::abs(x - from) <= 2; x += step)
        if (sameColor(pixels.at(x, low), border)) return x;
      return -1;
    };
    const int left = side(tab.left + 1, -1), right = side(tab.right - 1, 1);
    ASSERT_GE(left, 0) << "no left side";
    ASSERT_GE(right, 0) << "no right side";
    // Straight sides: the border and the fill inside it keep their columns from the top down.
    for (int y = tab.top + 1; y <= low; ++y) {
      const bool straight = sameColor(pixels.at(left, y), border) && sameColor(pixels.at(left + 1, y), fill) &&
                            sameColor(pixels.at(right, y), border) && sameColor(pixels.at(right - 1, y), fill);
      EXPECT_TRUE(straight) << "the sides leave their columns at row " << y;
      if (!straight) break;
    }
    // The chosen tab runs on into the page; the other one ends at the page box's top edge.
    for (int x : {left + 2, right - 2})
      for (int y = pageTop - 2; y <= pageTop + 2; ++y)
        EXPECT_TRUE(sameColor(pixels.at(x, y), i == 0 || y >= pageTop ? page : y == pageTop - 1 ? border : fill))
            << "column " << x << ", row " << y;
  }
  // The page's box in the same border.
  EXPECT_TRUE(sameColor(pixels.at(0, pageTop + 20), border)) << "left edge of the page";
  EXPECT_TRUE(sameColor(pixels.at(1, pageTop + 20), page));
  EXPECT_TRUE(sameColor(pixels.at(150, pixels.height() - 1), border)) << "bottom edge of the page";

  // The darkest pixel of each label: the chosen tab's label is darker than the other's.
  std::array<int, 2> darkest{765, 765};
  for (std::size_t i = 0; i < found.size(); ++i)
    for (int y = found[i].top + 2; y < pageTop - 2; ++y)
      for (int x = found[i].left + 2; x < found[i].right - 1; ++x)
        darkest[i] = std::min(darkest[i], brightness(pixels.at(x, y)));
  EXPECT_LT(darkest[1], brightness(paletteColor("controlColor")) - 150) << "the other tab's label shows";
  EXPECT_LT(darkest[0], darkest[1] - 90) << "the chosen tab's label is darker";

  // A click on the other tab chooses it (the window, borderless, never takes a first click).
  const appkit::Point at = objc::send<appkit::Point, "convertPoint:toView:">(
      tabs, appkit::Point{(found[1].left + found[1].right) / 2.0, pageTop / 2.0}, static_cast<id>(nullptr));
  objc::send<void, "mouseDown:">(tabs, gui_testing::mouseEvent(shown.window, appkit::kLeftMouseDown, at));
  EXPECT_EQ((objc::send<id, "selectedTabViewItem">(tabs)), items[1]);
  objc::send<void, "release">(tabs);
}

// A default button shows its caption alone: GNUstep gave a button whose key is Return a return-arrow
// picture on the right of its caption. A picture of the button's own stays whatever its key.
// The button with the keyboard shows a ring in the focus colour; GNUstep's dotted black frame is gone.
TEST(Theme, TheKeyboardFocusIsARingInTheFocusColour) {
  gui_testing::app();
  id window = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
      appkit::alloc<"NSWindow">(), appkit::Rect{{100, 100}, {200, 80}}, 1UL, appkit::kBackingBuffered, appkit::no);
  objc::send<void, "setReleasedWhenClosed:">(window, appkit::no);
  id button = objc::send<id, "initWithFrame:">(appkit::alloc<"NSButton">(), appkit::Rect{{20, 20}, {80, 28}});
  objc::send<void, "setTitle:">(button, objc::string("OK"));
  objc::send<void, "addSubview:">(objc::send<id, "contentView">(window), button);
  objc::send<void, "makeKeyAndOrderFront:">(window, static_cast<id>(nullptr));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return objc::send<BOOL, "isKeyWindow">(window) != 0; }));
  // What the button shows: pixels in the focus colour, pixels near black.
  auto look = [&] {
    gui_testing::Capture shot(button);
    int ring = 0, black = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const Color seen = shot.at(x, y);
        ring += sameColor(seen, paletteColor("keyboardFocusIndicatorColor"));
        black += seen.Red < 30 && seen.Green < 30 && seen.Blue < 30;
      }
    return std::pair{ring, black};
  };
  objc::send<BOOL, "makeFirstResponder:">(window, static_cast<id>(nullptr));
  EXPECT_EQ(look().first, 0) << "without the keyboard";
  ASSERT_TRUE((objc::send<BOOL, "makeFirstResponder:">(window, button)));
  const auto [ring, black] = look();
  EXPECT_GT(ring, 2 * (80 + 28)) << "a ring round the caption";
  EXPECT_EQ(black, 0) << "no dotted frame";
  objc::send<void, "close">(window);
  objc::send<void, "release">(window);
  objc::send<void, "release">(button);
}

TEST(Theme, ADefaultButtonShowsItsCaptionAlone) {
  gui_testing::app();
  id own = objc::send<id, "initWithSize:">(objc::send<id, "alloc">(objc::cls<"NSImage">()), appkit::Size{8, 8});
  struct Case {
    const char* key;
    id image;
  };
  const Case cases[] = {{"\r", nullptr}, {"\x1b", nullptr}, {"\r", own}, {"", own}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) == "\r" ? "Return" : c.key);
    id button = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(objc::cls<"NSButton">()),
                                                 appkit::Rect{{0, 0}, {80, 24}});
    objc::send<void, "setTitle:">(button, objc::string("OK"));
    if (c.image != nullptr) {
      objc::send<void, "setImage:">(button, c.image);
      objc::send<void, "setImagePosition:">(button, 2UL);
    }
    objc::send<void, "setKeyEquivalent:">(button, objc::string(c.key));
    EXPECT_EQ((objc::send<id, "image">(button)), c.image);
    EXPECT_EQ((objc::send<id, "alternateImage">(button)), nullptr);
    EXPECT_EQ((objc::send<unsigned long, "imagePosition">(button)), c.image != nullptr ? 2UL : 0UL);
    objc::send<void, "release">(button);
  }
  objc::send<void, "release">(own);
}

}  // namespace
