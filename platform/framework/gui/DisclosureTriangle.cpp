/*
 * Draws a small triangle and keeps its expanded state; a click and code both change it through
 * Value, which repaints and then raises Action.
 */
#include "platform/framework/gui/DisclosureTriangle.h"

#include <algorithm>
#include <cairo.h>

namespace {

constexpr Color kTriangleColor{0x55, 0x55, 0x55, 0};

}  // namespace

DisclosureTriangle::DisclosureTriangle() {
  Transparent(true);
  TabStop = false;
}

void DisclosureTriangle::Value(bool expanded) {
  // Setting the present value again neither repaints nor raises Action.
  if (expanded == value_) return;
  value_ = expanded;
  Invalidate();
  Event_Action();
}

bool DisclosureTriangle::Event_MouseDown(int, int) { return Enabled(); }

void DisclosureTriangle::Event_MouseUp(int x, int y) {
  // The right and bottom edges are outside: at width 20, x counts from 0 to 19. A release
  // elsewhere leaves the value alone.
  if (x >= 0 && y >= 0 && x < Width() && y < Height()) Value(!value_);
}

// A filled triangle in a square of 0.6 of the smaller side, centred: its point to the right, or down.
void DisclosureTriangle::Event_Paint(Graphics& g) {
  // For 20 x 10 the side is 6, left 7 and top 2: expanded, the corners are (7,2), (13,2), (10,8);
  // collapsed, (7,2), (13,5), (7,8).
  const double side = std::min(g.Width(), g.Height()) * 0.6;
  const double left = (g.Width() - side) / 2, top = (g.Height() - side) / 2;
  cairo_t* cr = g.Handle();
  cairo_save(cr);
  cairo_set_source_rgb(cr, kTriangleColor.Red / 255.0, kTriangleColor.Green / 255.0, kTriangleColor.Blue / 255.0);
  cairo_move_to(cr, left, top);
  if (value_) {
    cairo_line_to(cr, left + side, top);
    cairo_line_to(cr, left + side / 2, top + side);
  } else {
    cairo_line_to(cr, left + side, top + side / 2);
    cairo_line_to(cr, left, top + side);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}
