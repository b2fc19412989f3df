/*
 * Shows the text in a window that is created once, reused for each text and unmapped while hidden.
 * show() measures the lines, then sizes, places and paints the window; handle() repaints on Expose
 * from the stored text and size. Measuring and painting share the helpers that split the text and
 * set the font, so the window fits what is painted.
 */
#include "platform/tray/TrayToolTip.h"

#include <cairo-xlib.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace tray {

namespace {

constexpr double kFontSize = 12;
constexpr int kPadding = 4;
constexpr int kGap = 2;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  // A final line break adds no line, but empty lines in between are kept and take up height.
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

void useFont(cairo_t* cr) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kFontSize);
}

}  // namespace

TrayToolTip::TrayToolTip(Display* display) : display_(display) {
  XSetWindowAttributes attributes{};
  // Override-redirect keeps the window manager from framing or placing the tip. The window starts
  // at 1 by 1 because X refuses a size of zero.
  attributes.override_redirect = True;
  attributes.event_mask = ExposureMask;
  window_ = XCreateWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
}

TrayToolTip::~TrayToolTip() { XDestroyWindow(display_, window_); }

void TrayToolTip::show(const std::string& text, ScreenArea icon) {
  text_ = text;
  if (text_.empty()) return hide();
  // The window's size depends on the text, so a throwaway surface supplies the cairo context for
  // measuring it beforehand.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  useFont(cr);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  double widest = 0;
  auto all = lines(text_);
  for (const auto& line : all) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);

  // Rounded up so that a fraction of a pixel is not cut off: a widest line of 50.3 gives 51 + 2 *
  // 4 = 59.
  width_ = static_cast<int>(std::ceil(widest)) + 2 * kPadding;
  height_ = static_cast<int>(std::ceil(font.height * all.size())) + 2 * kPadding;
  int screen = DefaultScreen(display_);
  // The icon's area grown by the gap above and below: y 100 and height 24 become 98 and 28, so a
  // tip laid against either edge stays 2 pixels off the icon.
  ScreenArea gapped{icon.x, icon.y - kGap, icon.width, icon.height + 2 * kGap};
  ScreenArea place = gapped.beside(width_, height_, DisplayWidth(display_, screen), DisplayHeight(display_, screen));
  XMoveResizeWindow(display_, window_, place.x, place.y, width_, height_);
  XMapRaised(display_, window_);
  shown_ = true;
  // Painted at once because new text in a tip that is already up at the same size may bring no
  // Expose.
  draw();
}

void TrayToolTip::hide() {
  if (shown_) XUnmapWindow(display_, window_);
  shown_ = false;
  XFlush(display_);
}

bool TrayToolTip::handle(const XEvent& event) {
  if (event.xany.window != window_) return false;
  if (event.type == Expose && event.xexpose.count == 0) draw();
  return true;
}

void TrayToolTip::draw() {
  int screen = DefaultScreen(display_);
  cairo_surface_t* target =
      cairo_xlib_surface_create(display_, window_, DefaultVisual(display_, screen), width_, height_);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 1, 1, 0.88);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 1);
  // The half-pixel offset centres the 1-pixel line on the outermost pixels, which keeps it sharp.
  cairo_rectangle(cr, 0.5, 0.5, width_ - 1, height_ - 1);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  useFont(cr);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  double baseline = kPadding + font.ascent;
  for (const auto& line : lines(text_)) {
    cairo_move_to(cr, kPadding, baseline);
    cairo_show_text(cr, line.c_str());
    baseline += font.height;
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  XFlush(display_);
}

}  // namespace tray
