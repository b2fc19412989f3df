/*
 * Records figures as a list of moves, lines, curves and closes, and answers questions about them.
 * The building functions transform their points first and append elements, keeping the start of
 * the figure and the current point up to date. A list that isn't empty begins with a move, which
 * the queries rely on. Equality, bounds and the rectangle test read the list directly, while
 * drawing and hit testing replay it into a cairo context.
 */
#include "platform/cg/CGPath.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/Objects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class Kind { move, line, quad, curve, close };

// A kind uses the first pointCount(kind) points, its end point last. The others stay zero, so
// equality can compare all three without regard to the kind. Coordinates must match exactly.
struct Element {
  Kind kind;
  CGPoint points[3];

  bool operator==(const Element& other) const {
    if (kind != other.kind) return false;
    for (int i = 0; i < 3; ++i)
      if (points[i].x != other.points[i].x || points[i].y != other.points[i].y) return false;
    return true;
  }
};

struct Path {
  std::vector<Element> elements;
  CGPoint start{0, 0};
  CGPoint current{0, 0};
};

Path* pathOf(CGPathRef path) { return cg::stateOf<Path, cf::pathClassName>(path); }

// A NULL matrix stands for the identity.
CGPoint apply(const CGAffineTransform* m, CGFloat x, CGFloat y) {
  return m == nullptr ? CGPoint{x, y} : CGPointApplyAffineTransform({x, y}, *m);
}

void add(CGMutablePathRef path, Kind kind, CGPoint a, CGPoint b = {}, CGPoint c = {}) {
  Path* state = pathOf(path);
  if (state == nullptr) return;
  // A figure must begin with a move, so a line to (5, 5) on an empty path is stored as a move to
  // (0, 0) and then the line. The inner call passes Kind::move and so goes no deeper.
  if (kind != Kind::move && state->elements.empty()) add(path, Kind::move, state->current);
  state->elements.push_back({kind, {a, b, c}});
  if (kind == Kind::move) state->start = a;
  // The current point is the element's end: the second point of a quad, the third of a curve,
  // otherwise the first.
  state->current = kind == Kind::quad ? b : kind == Kind::curve ? c : a;
}

int pointCount(Kind kind) { return kind == Kind::quad ? 2 : kind == Kind::curve ? 3 : kind == Kind::close ? 0 : 1; }

void replay(cairo_t* context, const Path& path) {
  CGPoint last{0, 0};
  for (const Element& e : path.elements) {
    const CGPoint* p = e.points;
    switch (e.kind) {
      case Kind::move: cairo_move_to(context, p[0].x, p[0].y); break;
      case Kind::line: cairo_line_to(context, p[0].x, p[0].y); break;
      case Kind::quad:
        // Cairo has only cubic curves. Each cubic control point lies two thirds of the way from an
        // end to the quadratic one: from (0, 0) with control (3, 3) to (6, 0) they are (2, 2) and
        // (4, 2), and the shape is the same.
        cairo_curve_to(context, last.x + 2.0 / 3 * (p[0].x - last.x), last.y + 2.0 / 3 * (p[0].y - last.y),
                       p[1].x + 2.0 / 3 * (p[0].x - p[1].x), p[1].y + 2.0 / 3 * (p[0].y - p[1].y), p[1].x, p[1].y);
        break;
      case Kind::curve: cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
      case Kind::close: cairo_close_path(context); break;
    }
    if (e.kind != Kind::close) last = p[pointCount(e.kind) - 1];
  }
}

}  // namespace

namespace cg {

// The context's current path is added to, not replaced, and its matrix applies as the points go
// in.
void appendPath(cairo_t* context, CGPathRef path) {
  if (const Path* state = pathOf(path)) replay(context, *state);
}

}  // namespace cg

extern "C" {

CFTypeID CGPathGetTypeID(void) { return cf::kPathTypeId; }

CGMutablePathRef CGPathCreateMutable(void) { return cg::make<CGMutablePathRef, cf::pathClassName>(new Path); }

// Copies the elements and both points, so later changes to either path leave the other alone.
CGPathRef CGPathCreateCopy(CGPathRef path) {
  const Path* state = pathOf(path);
  return state == nullptr ? nullptr : cg::make<CGPathRef, cf::pathClassName>(new Path(*state));
}

void CGPathMoveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
  add(path, Kind::move, apply(m, x, y));
}

void CGPathAddLineToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
  add(path, Kind::line, apply(m, x, y));
}

void CGPathAddQuadCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cpx, CGFloat cpy, CGFloat x,
                               CGFloat y) {
  add(path, Kind::quad, apply(m, cpx, cpy), apply(m, x, y));
}

void CGPathAddCurveToPoint(CGMutablePathRef path, const CGAffineTransform* m, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x,
                           CGFloat cp2y, CGFloat x, CGFloat y) {
  add(path, Kind::curve, apply(m, cp1x, cp1y), apply(m, cp2x, cp2y), apply(m, x, y));
}

// Each corner is transformed by itself, so a rotating or skewing matrix gives a slanted figure
// rather than its bounds. A negative width or height is kept and reverses the direction.
void CGPathAddRect(CGMutablePathRef path, const CGAffineTransform* m, CGRect r) {
  const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  add(path, Kind::move, apply(m, x, y));
  add(path, Kind::line, apply(m, x + w, y));
  add(path, Kind::line, apply(m, x + w, y + h));
  add(path, Kind::line, apply(m, x, y + h));
  CGPathCloseSubpath(path);
}

void CGPathCloseSubpath(CGMutablePathRef path) {
  Path* state = pathOf(path);
  if (state == nullptr || state->elements.empty()) return;
  // Pushed directly rather than through add, which would set the current point to the close's
  // unused zero point instead of the figure's start.
  state->elements.push_back({Kind::close, {}});
  state->current = state->start;
}

// Two NULLs are equal, as is a path with itself; NULL and a path are not. Only the elements are
// compared.
bool CGPathEqualToPath(CGPathRef first, CGPathRef second) {
  if (first == second) return true;
  const Path* a = pathOf(first);
  const Path* b = pathOf(second);
  return a != nullptr && b != nullptr && a->elements == b->elements;
}

CGRect CGPathGetBoundingBox(CGPathRef path) {
  const Path* state = pathOf(path);
  if (state == nullptr || state->elements.empty()) return CGRectNull;
  // The infinities never reach the result: a list that isn't empty holds at least its first move,
  // and that sets all four. A lone move gives a rectangle of zero size at its point.
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const Element& e : state->elements) {
    for (int i = 0; i < pointCount(e.kind); ++i) {
      minX = std::min(minX, e.points[i].x);
      minY = std::min(minY, e.points[i].y);
      maxX = std::max(maxX, e.points[i].x);
      maxY = std::max(maxY, e.points[i].y);
    }
  }
  return {{minX, minY}, {maxX - minX, maxY - minY}};
}

CGPoint CGPathGetCurrentPoint(CGPathRef path) {
  const Path* state = pathOf(path);
  return state == nullptr || state->elements.empty() ? CGPoint{0, 0} : state->current;
}

bool CGPathIsEmpty(CGPathRef path) {
  const Path* state = pathOf(path);
  return state == nullptr || state->elements.empty();
}

// Collects the corners of a single figure, then checks its sides. Any element after the close, a
// second move or a curve makes it false, and `rect` is written only on success.
bool CGPathIsRect(CGPathRef path, CGRect* rect) {
  const Path* state = pathOf(path);
  if (state == nullptr) return false;
  std::vector<CGPoint> corners;
  bool closed = false;
  for (const Element& e : state->elements) {
    if (closed) return false;
    if (e.kind == Kind::close) closed = true;
    else if ((e.kind == Kind::move) != corners.empty() || e.kind == Kind::quad || e.kind == Kind::curve) return false;
    else corners.push_back(e.points[0]);
  }
  // A figure may return to its first corner by a line before closing; that repeated corner is
  // dropped.
  if (corners.size() == 5 && corners[4].x == corners[0].x && corners[4].y == corners[0].y) corners.pop_back();
  if (!closed || corners.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    const CGPoint& a = corners[i];
    const CGPoint& b = corners[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
  }
  // One of the first two sides must change x and the other keep it. The corners (0, 0), (5, 0),
  // (2, 0) run along one line and are refused.
  const bool alternates = (corners[0].x == corners[1].x) != (corners[1].x == corners[2].x);
  if (!alternates) return false;
  const double minX = std::min({corners[0].x, corners[1].x, corners[2].x});
  const double minY = std::min({corners[0].y, corners[1].y, corners[2].y});
  const double maxX = std::max({corners[0].x, corners[1].x, corners[2].x});
  const double maxY = std::max({corners[0].y, corners[1].y, corners[2].y});
  // Built from minima and maxima, so the size is never negative, whichever corner the figure
  // starts at and whichever way it runs.
  if (rect != nullptr) *rect = {{minX, minY}, {maxX - minX, maxY - minY}};
  return true;
}

bool CGPathContainsPoint(CGPathRef path, const CGAffineTransform* m, CGPoint point, bool eoFill) {
  const Path* state = pathOf(path);
  if (state == nullptr) return false;
  // Cairo needs a target for a context, but the fill test isn't limited to the surface, so one
  // pixel is enough.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* context = cairo_create(surface);
  if (m != nullptr) {
    cairo_matrix_t matrix{m->a, m->b, m->c, m->d, m->tx, m->ty};
    cairo_transform(context, &matrix);
  }
  replay(context, *state);
  cairo_set_fill_rule(context, eoFill ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  // The points took the matrix when they were replayed, and cairo keeps them transformed.
  // Resetting it now leaves `point` untransformed; with the matrix still set, it would be
  // transformed as well.
  cairo_identity_matrix(context);
  const bool inside = cairo_in_fill(context, point.x, point.y) != 0;
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  return inside;
}

CGPathRef CGPathRetain(CGPathRef path) { return cg::retainedFor(path); }

void CGPathRelease(CGPathRef path) {
  if (path != nullptr) CFRelease(path);
}

}  // extern "C"
