/*
 * Draws shapes, pictures and text by turning public fields such as colour, pen and font into cairo
 * state just before use. Shape calls go through prepare and text calls through prepareText, so a
 * field changed between two calls takes effect at the next one. Wrapping, measuring and drawing
 * text share one line breaker, which keeps StringHeight in step with DrawString. A Graphics made
 * by Clip works on its parent's own context, so their saved states nest and the clip has to be
 * destroyed before the parent.
 */
#include "platform/framework/gui/Graphics.h"

#include "platform/framework/gui/Picture.h"

#include <cairo.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

constexpr double kDefaultTextSize = 12;
constexpr double kPi = 3.14159265358979323846;

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

}  // namespace

Graphics::Graphics(cairo_t* context, int width, int height)
    : context_(cairo_reference(context)), width_(width), height_(height) {
  // Paired with the restore in the destructor, which runs before the reference is dropped: clips
  // and transforms set in between do not outlive this object.
  cairo_save(context_);
}

Graphics::~Graphics() {
  cairo_restore(context_);
  cairo_destroy(context_);
}

void Graphics::prepare() {
  // Alpha counts transparency, the reverse of cairo: 0 gives 1.0 (opaque), 255 gives 0.0
  // (invisible).
  double alpha = (255 - ForeColor.Alpha) / 255.0;
  cairo_set_source_rgba(context_, ForeColor.Red / 255.0, ForeColor.Green / 255.0, ForeColor.Blue / 255.0, alpha);
  cairo_set_antialias(context_, AntiAlias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(context_, PenWidth);
  cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
}

void Graphics::prepareText() {
  prepare();
  std::string family = TextFont.empty() || TextFont == "System" || TextFont == "SmallSystem" ? "sans-serif" : TextFont;
  cairo_select_font_face(context_, family.c_str(), Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context_, TextSize > 0 ? TextSize : kDefaultTextSize);
}

void Graphics::FillRect(double x, double y, double width, double height) {
  prepare();
  cairo_rectangle(context_, x, y, width, height);
  cairo_fill(context_);
}

void Graphics::DrawRect(double x, double y, double width, double height) {
  prepare();
  // A stroke lies half on each side of its path, so the path moves inward by half the pen. For 10
  // x 10 at 0 with pen 1 it runs from 0.5 to 9.5 and the ink covers exactly 0 to 10.
  double inset = PenWidth / 2.0;
  cairo_rectangle(context_, x + inset, y + inset, width - PenWidth, height - PenWidth);
  cairo_stroke(context_);
}

// Square caps from pixel centres: both end pixels are covered, as a pen of PenWidth moved between them.
void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return FillRect(x1, y1, PenWidth, PenWidth);  // cairo caps no empty segment
  prepare();
  double centre = PenWidth / 2.0;
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(context_, x1 + centre, y1 + centre);
  cairo_line_to(context_, x2 + centre, y2 + centre);
  cairo_stroke(context_);
}

namespace {

// Adds a rounded rectangle to the path, in units where a corner is a circle of radius 1. With w
// 100 and arcW 20, rx is 10 and sw is 10, so the right corners centre on 9, which is x + 90. Radii
// stop at half the side; a zero or negative one gives square corners.
void roundRectPath(cairo_t* c, double x, double y, double w, double h, double arcW, double arcH) {
  double rx = std::min(arcW / 2, w / 2), ry = std::min(arcH / 2, h / 2);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(c, x, y, w, h);
    return;
  }
  cairo_save(c);
  cairo_translate(c, x, y);
  cairo_scale(c, rx, ry);
  double sw = w / rx, sh = h / ry;
  // Without this, a current point left by earlier text would be joined to the first arc by a line.
  cairo_new_sub_path(c);
  cairo_arc(c, sw - 1, 1, 1, -kPi / 2, 0);
  cairo_arc(c, sw - 1, sh - 1, 1, 0, kPi / 2);
  cairo_arc(c, 1, sh - 1, 1, kPi / 2, kPi);
  cairo_arc(c, 1, 1, 1, kPi, 3 * kPi / 2);
  cairo_close_path(c);
  // The path survives the restore while the scale does not, so a later stroke keeps an even pen
  // width.
  cairo_restore(c);
}

}  // namespace

void Graphics::FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) {
  prepare();
  roundRectPath(context_, x, y, width, height, arcWidth, arcHeight);
  cairo_fill(context_);
}

void Graphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) {
  prepare();
  double inset = PenWidth / 2.0;
  roundRectPath(context_, x + inset, y + inset, width - PenWidth, height - PenWidth, arcWidth, arcHeight);
  cairo_stroke(context_);
}

void Graphics::FillOval(double x, double y, double width, double height) {
  // Arcs as large as the box make both radii half its sides: the four corner centres coincide and
  // the outline is an ellipse.
  FillRoundRect(x, y, width, height, width, height);
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double width, double height, double sourceX,
                           double sourceY, double sourceWidth, double sourceHeight) {
  // The source size is settled first because a negative target size falls back on it, giving an
  // unscaled draw.
  if (sourceWidth < 0) sourceWidth = picture.Width() - sourceX;
  if (sourceHeight < 0) sourceHeight = picture.Height() - sourceY;
  if (width < 0) width = sourceWidth;
  if (height < 0) height = sourceHeight;
  if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return;
  cairo_save(context_);
  cairo_rectangle(context_, x, y, width, height);
  cairo_clip(context_);
  cairo_translate(context_, x, y);
  cairo_scale(context_, width / sourceWidth, height / sourceHeight);
  // Set after the translate and scale, since cairo fixes a source to the transform in force at
  // this moment. The negative offset brings the source corner to the target's corner.
  cairo_set_source_surface(context_, picture.Handle(), -sourceX, -sourceY);
  // Smoothing at the picture's border then repeats its edge pixels instead of blending in
  // transparent ones.
  cairo_pattern_set_extend(cairo_get_source(context_), CAIRO_EXTEND_PAD);
  if (!AntiAlias) cairo_pattern_set_filter(cairo_get_source(context_), CAIRO_FILTER_NEAREST);
  cairo_paint(context_);
  cairo_restore(context_);
}

double Graphics::StringWidth(const std::string& text) {
  prepareText();
  cairo_text_extents_t extents;
  cairo_text_extents(context_, text.c_str(), &extents);
  // The advance, not the inked width, so trailing spaces count too.
  return extents.x_advance;
}

double Graphics::TextAscent() {
  prepareText();
  cairo_font_extents_t extents;
  cairo_font_extents(context_, &extents);
  return extents.ascent;
}

double Graphics::TextHeight() {
  prepareText();
  cairo_font_extents_t extents;
  cairo_font_extents(context_, &extents);
  return extents.height;
}

namespace {

// The lines of `text` no wider than `wrapWidth` (a word wider than that has a line of its own).
std::vector<std::string> wrapped(Graphics& g, const std::string& text, double wrapWidth) {
  // Unwrapped text stays as it is; wrapped text is split at whitespace, so its line breaks and
  // runs of spaces become single spaces.
  if (wrapWidth <= 0) return {text};
  std::vector<std::string> lines;
  std::string line;
  for (const auto& word : words(text)) {
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && g.StringWidth(longer) > wrapWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  // Empty text still yields one empty line, so its height is one line, not zero.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

double Graphics::StringHeight(const std::string& text, double wrapWidth) {
  return TextHeight() * static_cast<double>(wrapped(*this, text, wrapWidth).size());
}

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth) {
  double lineHeight = TextHeight();
  for (const auto& line : wrapped(*this, text, wrapWidth)) {
    prepareText();
    cairo_move_to(context_, x, y);
    cairo_show_text(context_, line.c_str());
    y += lineHeight;
  }
}

std::unique_ptr<Graphics> Graphics::Clip(double x, double y, double width, double height) {
  auto clipped = std::make_unique<Graphics>(context_, static_cast<int>(width), static_cast<int>(height));
  // Follows the constructor's save, so destroying the clip undoes both the shift and the clipping.
  // Until then they also apply to drawing through the parent.
  cairo_translate(context_, x, y);
  cairo_rectangle(context_, 0, 0, width, height);
  cairo_clip(context_);
  clipped->ForeColor = ForeColor;
  clipped->TextFont = TextFont;
  clipped->TextSize = TextSize;
  clipped->Bold = Bold;
  clipped->Italic = Italic;
  return clipped;
}
