// The current path of a context: building, queries, painting and clipping.
#include "platform/cg/ContextState.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

using cg::answer;
using cg::with;

// cairo aborts the process on an arc of angles or radius that are no numbers; such an arc adds nothing.
bool finite(std::initializer_list<double> values) {
  // Infinities are refused as well as NaN.
  return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

// Gives a segment a starting point when the path has none, so that it begins at the given point.
void moveIfNeeded(cairo_t* cr, double x, double y) {
  if (!cairo_has_current_point(cr)) cairo_move_to(cr, x, y);
}

// Adds a unit circle under a matrix that stretches it to the rectangle. The matrix is restored
// before any stroking, so the line width is not stretched along with it.
void ellipse(cairo_t* cr, CGRect rect) {
  cairo_save(cr);
  cairo_translate(cr, rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
  cairo_scale(cr, rect.size.width / 2, rect.size.height / 2);
  // Without a new sub-path cairo would draw a line from the current point to the start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A stroke of width 0 is the thinnest line the device shows: one pixel.
void strokeThin(cairo_t* cr) {
  // Cairo draws nothing at width 0, so one device pixel is measured in user units: under a scale
  // of 2 the width becomes 0.5. This changes the context's line width, which is why strokeNow
  // calls it between save and restore.
  if (cairo_get_line_width(cr) > 0) return;
  double dx = 1, dy = 0;
  cairo_device_to_user_distance(cr, &dx, &dy);
  cairo_set_line_width(cr, std::hypot(dx, dy));
}

// `preserve` keeps the path for a stroke that follows; otherwise cairo_fill consumes it.
void fillNow(cg::Context& context, cairo_fill_rule_t rule, bool preserve) {
  cg::setSource(context, context.state().fill);
  cairo_set_fill_rule(context.cr, rule);
  preserve ? cairo_fill_preserve(context.cr) : cairo_fill(context.cr);
}

// The save confines the thin-line width and the source. The path is not part of cairo's saved
// state, so it survives the restore and drawPath has to clear it.
void strokeNow(cg::Context& context) {
  cairo_save(context.cr);
  strokeThin(context.cr);
  cg::setSource(context, context.state().stroke);
  cairo_stroke_preserve(context.cr);
  cairo_restore(context.cr);
}

// Fill and stroke share a single cg::paint call, so alpha, shadow and mask treat them as one
// shape. The stroke comes second and covers the inner half of its line over the fill.
void drawPath(cg::Context& context, CGPathDrawingMode mode) {
  const bool stroke = mode == kCGPathStroke || mode == kCGPathFillStroke || mode == kCGPathEOFillStroke;
  const bool fill = mode != kCGPathStroke;
  const cairo_fill_rule_t rule =
      mode == kCGPathEOFill || mode == kCGPathEOFillStroke ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
  cg::paint(context, [&] {
    if (fill) fillNow(context, rule, stroke);
    if (stroke) strokeNow(context);
  });
  // Painting uses up the path, and strokeNow leaves it in place.
  cairo_new_path(context.cr);
}

// Replaces the path, paints it and leaves no path.
template <class F>
void drawShape(CGContextRef c, CGPathDrawingMode mode, F&& shape) {
  with(c, [&](cg::Context& context) {
    cairo_new_path(context.cr);
    shape(context.cr);
    drawPath(context, mode);
  });
}

// Intersects the path with the clip in force; cairo_clip also consumes the path.
void clip(CGContextRef c, cairo_fill_rule_t rule) {
  with(c, [&](cg::Context& context) {
    cairo_set_fill_rule(context.cr, rule);
    cairo_clip(context.cr);
  });
}

// The outline of one flat segment of a stroke, wound counter-clockwise.
void addQuad(cairo_t* cr, double x1, double y1, double x2, double y2, double half, double extend1, double extend2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // A segment without length has no direction, and dividing by its length would fail.
  if (length == 0) return;
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  // The normal points to the left of the direction with y up, scaled to half the line width. From
  // (0, 0) to (10, 0) with half 1 it is (0, 1), and the corners are (0, 1), (0, -1), (10, -1),
  // (10, 1).
  const double nx = -uy * half, ny = ux * half;
  x1 -= ux * extend1, y1 -= uy * extend1, x2 += ux * extend2, y2 += uy * extend2;
  cairo_move_to(cr, x1 + nx, y1 + ny);
  cairo_line_to(cr, x1 - nx, y1 - ny);
  cairo_line_to(cr, x2 - nx, y2 - ny);
  cairo_line_to(cr, x2 + nx, y2 + ny);
  cairo_close_path(cr);
}

// A triangle wound as the segment outlines are, so the winding rule joins them.
void addTriangle(cairo_t* cr, CGPoint a, CGPoint b, CGPoint c) {
  // A negative cross product means the corners run clockwise, and swapping two of them reverses
  // that. A piece wound the other way would cancel the one it overlaps and leave a hole.
  if ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) < 0) std::swap(b, c);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_close_path(cr);
}

// The point at distance `half` from `from`, at right angles to the direction towards `to`: side 1
// is left with y up, -1 right. From (0, 0) towards (10, 0) with half 1 and side 1 it is (0, 1).
// Coinciding points give `from` itself.
CGPoint offset(CGPoint from, CGPoint to, double half, double side) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  if (length == 0) return from;
  return {from.x - (to.y - from.y) / length * half * side, from.y + (to.x - from.x) / length * half * side};
}

// The corner between two segments on either side (the inner one lies within the outlines anyway).
void addBevels(cairo_t* cr, CGPoint before, CGPoint at, CGPoint after, double half) {
  // Looking back from `at` to `before` reverses the direction, so the side is negated to stay on
  // the same side of the line. For (0, 0), (10, 0), (10, 10) with half 1, side -1 joins (10, 0),
  // (10, -1) and (11, 0), filling the outer corner.
  for (double side : {1.0, -1.0}) addTriangle(cr, at, offset(at, before, half, -side), offset(at, after, half, side));
}

// Increasing angles wind the disc the same way as the quads and triangles, so overlaps add up
// under the winding rule.
void addDisc(cairo_t* cr, double x, double y, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

// The union, under the winding rule, of the flattened segments as rectangles of the line width,
// with round joins and caps as discs and square caps as extended segments. Miter joins become
// bevels: the segment rectangles meet without the miter's point. Dashes are not applied.
void replaceWithStroke(cg::Context& context) {
  cairo_t* cr = context.cr;
  const double half = cairo_get_line_width(cr) / 2;
  const bool roundJoin = cairo_get_line_join(cr) == CAIRO_LINE_JOIN_ROUND;
  const cairo_line_cap_t cap = cairo_get_line_cap(cr);
  // The copy is taken before the path is cleared, as the outline is written into the same context.
  // Curves arrive as short lines, so the CURVE_TO case below has nothing to do.
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  std::vector<CGPoint> figure;
  // Turns the collected points of one figure into outlines and empties the list for the next. An
  // empty figure adds nothing.
  auto flush = [&](bool closed) {
    const size_t n = figure.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      // Square caps lengthen just the outer ends of an open figure: the start of the first segment
      // and the end of the last, which has i + 2 == n.
      const double capStart = i == 0 && !closed && cap == CAIRO_LINE_CAP_SQUARE ? half : 0;
      const double capEnd = i + 2 == n && !closed && cap == CAIRO_LINE_CAP_SQUARE ? half : 0;
      addQuad(cr, figure[i].x, figure[i].y, figure[i + 1].x, figure[i + 1].y, half, capStart, capEnd);
    }
    for (size_t i = 0; i < n; ++i) {
      // A closed figure has no ends, so its points are treated as joins and get no caps.
      const bool end = (i == 0 || i + 1 == n) && !closed;
      if ((end && cap == CAIRO_LINE_CAP_ROUND) || (!end && roundJoin)) addDisc(cr, figure[i].x, figure[i].y, half);
      if (!end && !roundJoin && i > 0 && i + 1 < n) addBevels(cr, figure[i - 1], figure[i], figure[i + 1], half);
    }
    figure.clear();
  };
  // Each element is a header followed by its points; header.length counts both, so it is the step
  // to the next header.
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& d = flat->data[i];
    switch (d.header.type) {
      case CAIRO_PATH_MOVE_TO:
        // A move ends the figure before it, which was left open.
        flush(false);
        figure.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
        break;
      case CAIRO_PATH_LINE_TO: figure.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y}); break;
      case CAIRO_PATH_CLOSE_PATH:
        if (!figure.empty()) {
          const CGPoint start = figure.front();
          // Repeating the start adds the closing segment. If the last point already lies there,
          // the segment has no length and addQuad skips it.
          figure.push_back(start);
          flush(true);
          // After a close the current point is the figure's start, so lines that follow without a
          // move continue from there.
          figure.push_back(start);
        }
        break;
      case CAIRO_PATH_CURVE_TO: break;
    }
  }
  // The last open figure has no move after it to trigger its outline.
  flush(false);
  cairo_path_destroy(flat);
}

}  // namespace

extern "C" {

void CGContextBeginPath(CGContextRef c) {
  with(c, [](cg::Context& context) { cairo_new_path(context.cr); });
}

void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y) {
  with(c, [&](cg::Context& context) { cairo_move_to(context.cr, x, y); });
}

void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y) {
  with(c, [&](cg::Context& context) {
    moveIfNeeded(context.cr, x, y);
    cairo_line_to(context.cr, x, y);
  });
}

void CGContextAddLines(CGContextRef c, const CGPoint points[], size_t count) {
  if (points == nullptr || count == 0) return;
  with(c, [&](cg::Context& context) {
    // The points form a new sub-path; an earlier current point is not joined to them.
    cairo_move_to(context.cr, points[0].x, points[0].y);
    for (size_t i = 1; i < count; ++i) cairo_line_to(context.cr, points[i].x, points[i].y);
  });
}

void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y, CGFloat x,
                              CGFloat y) {
  with(c, [&](cg::Context& context) {
    moveIfNeeded(context.cr, cp1x, cp1y);
    cairo_curve_to(context.cr, cp1x, cp1y, cp2x, cp2y, x, y);
  });
}

void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
  with(c, [&](cg::Context& context) {
    // Without a current point cairo would report (0, 0), and the curve would be computed from
    // there.
    moveIfNeeded(context.cr, cpx, cpy);
    double x0, y0;
    cairo_get_current_point(context.cr, &x0, &y0);
    // A quadratic curve equals the cubic whose control points lie two thirds of the way from each
    // end to the quadratic control point. From (0, 0) over (3, 3) to (6, 0) they are (2, 2) and
    // (4, 2).
    cairo_curve_to(context.cr, x0 + 2.0 / 3 * (cpx - x0), y0 + 2.0 / 3 * (cpy - y0), x + 2.0 / 3 * (cpx - x),
                   y + 2.0 / 3 * (cpy - y), x, y);
  });
}

// If there is a current point, cairo joins it to the start of the arc with a straight line.
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise) {
  if (!finite({x, y, radius, startAngle, endAngle})) return;
  with(c, [&](cg::Context& context) {
    // In a user space with y up, Core Graphics' clockwise is cairo's negative direction.
    clockwise ? cairo_arc_negative(context.cr, x, y, radius, startAngle, endAngle)
              : cairo_arc(context.cr, x, y, radius, startAngle, endAngle);
  });
}

// Rounds the corner at (x1, y1) between the current point and (x2, y2). From (0, 0) with corner
// (10, 0), end (10, 10) and radius 2, the line runs to (8, 0) and an arc around (8, 2) ends at
// (10, 2). The path stops at that tangent point, not at (x2, y2).
void CGContextAddArcToPoint(CGContextRef c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius) {
  if (!finite({x1, y1, x2, y2, radius})) return;
  with(c, [&](cg::Context& context) {
    cairo_t* cr = context.cr;
    moveIfNeeded(cr, x1, y1);
    double x0, y0;
    cairo_get_current_point(cr, &x0, &y0);
    const double ax = x0 - x1, ay = y0 - y1, bx = x2 - x1, by = y2 - y1;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const double cross = ax * by - ay * bx;
    // Coinciding points, a straight line or a radius of 0 or less leave no corner to round, and
    // the formulas below would divide by zero or give no usable arc. The path then goes straight
    // to the corner.
    if (la == 0 || lb == 0 || cross == 0 || radius <= 0) {
      cairo_line_to(cr, x1, y1);
      return;
    }
    // Rounding can push the cosine slightly beyond 1 or -1, where acos returns NaN.
    const double angle = std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0));
    // Distance from the corner to both tangent points: at a right angle tan(45°) is 1, so it
    // equals the radius.
    const double distance = radius / std::tan(angle / 2);
    const double t1x = x1 + ax / la * distance, t1y = y1 + ay / la * distance;
    const double t2x = x1 + bx / lb * distance, t2y = y1 + by / lb * distance;
    // The centre lies along the bisector, at radius from both tangent points.
    const double bisx = ax / la + bx / lb, bisy = ay / la + by / lb;
    const double bis = std::hypot(bisx, bisy);
    const double centre = radius / std::sin(angle / 2);
    const double cx = x1 + bisx / bis * centre, cy = y1 + bisy / bis * centre;
    cairo_line_to(cr, t1x, t1y);
    const double from = std::atan2(t1y - cy, t1x - cx), to = std::atan2(t2y - cy, t2x - cx);
    // The sign of the cross product tells which way the path turns, and so which direction gives
    // the short arc between the tangent points.
    cross > 0 ? cairo_arc_negative(cr, cx, cy, radius, from, to) : cairo_arc(cr, cx, cy, radius, from, to);
  });
}

void CGContextAddRect(CGContextRef c, CGRect r) {
  with(c, [&](cg::Context& context) { cairo_rectangle(context.cr, r.origin.x, r.origin.y, r.size.width, r.size.height); });
}

void CGContextAddRects(CGContextRef c, const CGRect rects[], size_t count) {
  for (size_t i = 0; rects != nullptr && i < count; ++i) CGContextAddRect(c, rects[i]);
}

void CGContextAddEllipseInRect(CGContextRef c, CGRect rect) {
  with(c, [&](cg::Context& context) { ellipse(context.cr, rect); });
}

void CGContextAddPath(CGContextRef c, CGPathRef path) {
  with(c, [&](cg::Context& context) { cg::appendPath(context.cr, path); });
}

void CGContextClosePath(CGContextRef c) {
  with(c, [](cg::Context& context) { cairo_close_path(context.cr); });
}

void CGContextReplacePathWithStrokedPath(CGContextRef c) { with(c, replaceWithStroke); }

bool CGContextIsPathEmpty(CGContextRef c) {
  return answer(c, true, [](cg::Context& context) {
    cairo_path_t* path = cairo_copy_path(context.cr);
    const bool empty = path->num_data == 0;
    cairo_path_destroy(path);
    return empty;
  });
}

CGRect CGContextGetPathBoundingBox(CGContextRef c) {
  return answer(c, CGRectNull, [&](cg::Context& context) {
    // Cairo reports zeros for an empty path, which would pass for a real rectangle at the origin.
    if (CGContextIsPathEmpty(c)) return CGRectNull;
    double x1, y1, x2, y2;
    cairo_path_extents(context.cr, &x1, &y1, &x2, &y2);
    return CGRectMake(x1, y1, x2 - x1, y2 - y1);
  });
}

CGPoint CGContextGetPathCurrentPoint(CGContextRef c) {
  return answer(c, CGPoint{0, 0}, [](cg::Context& context) {
    CGPoint point{0, 0};
    if (cairo_has_current_point(context.cr)) cairo_get_current_point(context.cr, &point.x, &point.y);
    return point;
  });
}

// Tests the current path without painting or consuming it. For the combined modes a hit in either
// the fill or the stroke is enough.
bool CGContextPathContainsPoint(CGContextRef c, CGPoint point, CGPathDrawingMode mode) {
  return answer(c, false, [&](cg::Context& context) {
    cairo_t* cr = context.cr;
    const cairo_fill_rule_t kept = cairo_get_fill_rule(cr);
    bool inside = false;
    if (mode != kCGPathStroke) {
      const bool evenOdd = mode == kCGPathEOFill || mode == kCGPathEOFillStroke;
      cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      inside = cairo_in_fill(cr, point.x, point.y) != 0;
    }
    // Relies on the enum order: stroke, fill-stroke and even-odd fill-stroke come after the two
    // fill modes.
    if (!inside && mode >= kCGPathStroke) inside = cairo_in_stroke(cr, point.x, point.y) != 0;
    // The fill rule was changed just for the test.
    cairo_set_fill_rule(cr, kept);
    return inside;
  });
}

void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode) {
  // An unknown mode paints nothing and leaves the path in place.
  if (mode < kCGPathFill || mode > kCGPathEOFillStroke) return;
  with(c, [&](cg::Context& context) { drawPath(context, mode); });
}

void CGContextFillPath(CGContextRef c) { CGContextDrawPath(c, kCGPathFill); }

void CGContextEOFillPath(CGContextRef c) { CGContextDrawPath(c, kCGPathEOFill); }

void CGContextStrokePath(CGContextRef c) { CGContextDrawPath(c, kCGPathStroke); }

void CGContextFillRect(CGContextRef c, CGRect r) {
  drawShape(c, kCGPathFill, [&](cairo_t* cr) { cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height); });
}

void CGContextFillRects(CGContextRef c, const CGRect rects[], size_t count) {
  // The rectangles form one path painted in one step, so alpha and shadow apply to them together
  // rather than to one after another.
  drawShape(c, kCGPathFill, [&](cairo_t* cr) {
    for (size_t i = 0; rects != nullptr && i < count; ++i)
      cairo_rectangle(cr, rects[i].origin.x, rects[i].origin.y, rects[i].size.width, rects[i].size.height);
  });
}

void CGContextStrokeRect(CGContextRef c, CGRect r) {
  drawShape(c, kCGPathStroke, [&](cairo_t* cr) { cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height); });
}

void CGContextStrokeRectWithWidth(CGContextRef c, CGRect rect, CGFloat width) {
  with(c, [&](cg::Context& context) {
    const double kept = cairo_get_line_width(context.cr);
    // A negative width becomes 0, which strokeThin then draws as one device pixel.
    cairo_set_line_width(context.cr, std::max(0.0, width));
    CGContextStrokeRect(c, rect);
    cairo_set_line_width(context.cr, kept);
  });
}

void CGContextFillEllipseInRect(CGContextRef c, CGRect rect) {
  drawShape(c, kCGPathFill, [&](cairo_t* cr) { ellipse(cr, rect); });
}

void CGContextStrokeEllipseInRect(CGContextRef c, CGRect rect) {
  drawShape(c, kCGPathStroke, [&](cairo_t* cr) { ellipse(cr, rect); });
}

void CGContextStrokeLineSegments(CGContextRef c, const CGPoint points[], size_t count) {
  drawShape(c, kCGPathStroke, [&](cairo_t* cr) {
    // Points are taken in pairs, and an odd one at the end is left out: five points give two
    // segments.
    for (size_t i = 0; points != nullptr && i + 1 < count; i += 2) {
      cairo_move_to(cr, points[i].x, points[i].y);
      cairo_line_to(cr, points[i + 1].x, points[i + 1].y);
    }
  });
}

// Goes around cg::paint, so alpha, shadow, blend mode and mask have no effect on clearing, while
// the cairo clip still limits it. The bitmap therefore has to be brought to the surface and back
// here as well. The current path is lost.
void CGContextClearRect(CGContextRef c, CGRect r) {
  with(c, [&](cg::Context& context) {
    if (context.bitmap) context.bitmap->toSurface();
    cairo_save(context.cr);
    cairo_new_path(context.cr);
    cairo_rectangle(context.cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_set_operator(context.cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(context.cr);
    cairo_restore(context.cr);
    if (context.bitmap) context.bitmap->fromSurface();
  });
}

void CGContextClip(CGContextRef c) { clip(c, CAIRO_FILL_RULE_WINDING); }

void CGContextEOClip(CGContextRef c) { clip(c, CAIRO_FILL_RULE_EVEN_ODD); }

void CGContextClipToRect(CGContextRef c, CGRect rect) { CGContextClipToRects(c, &rect, 1); }

void CGContextClipToRects(CGContextRef c, const CGRect rects[], size_t count) {
  if (rects == nullptr || count == 0) return;
  with(c, [&](cg::Context& context) {
    // Cairo clips with the current path and consumes it, so the caller's path is set aside and put
    // back afterwards. CGContextClipToMask relies on this too.
    cairo_path_t* kept = cairo_copy_path(context.cr);
    cairo_new_path(context.cr);
    for (size_t i = 0; i < count; ++i)
      cairo_rectangle(context.cr, rects[i].origin.x, rects[i].origin.y, rects[i].size.width, rects[i].size.height);
    // Under the winding rule, overlapping rectangles wound alike form their union; even-odd would
    // cut out the overlap.
    cairo_set_fill_rule(context.cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(context.cr);
    cairo_append_path(context.cr, kept);
    cairo_path_destroy(kept);
  });
}

CGRect CGContextGetClipBoundingBox(CGContextRef c) {
  return answer(c, CGRectNull, [](cg::Context& context) {
    double x1, y1, x2, y2;
    // The extents are in user space, so under a rotation they are the box around the clip and can
    // be larger than it.
    cairo_clip_extents(context.cr, &x1, &y1, &x2, &y2);
    return CGRectMake(x1, y1, x2 - x1, y2 - y1);
  });
}

}  // extern "C"
