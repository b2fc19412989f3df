// Text drawn into a context with the font, size and text matrix set on it.
#include "platform/cg/CGFont.h"
#include "platform/cg/ContextState.h"

#include <string>

namespace {

using cg::with;

// The bytes as valid UTF-8: each byte outside a well-formed sequence becomes U+FFFD.
std::string validUtf8(const char* bytes, size_t length) {
  // Cairo puts the whole context into a lasting error state when given malformed UTF-8, so text is
  // repaired before it is shown.
  std::string out;
  out.reserve(length);
  size_t i = 0;
  while (i < length) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Rejects sequences cut off by the end of the text, the leads C0 and C1, which could only
    // encode ASCII in two bytes, and leads beyond U+10FFFF.
    bool valid = size > 0 && i + size <= length && !(lead == 0xC0 || lead == 0xC1 || lead > 0xF4);
    for (size_t k = 1; valid && k < size; ++k) valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    if (valid && size == 3) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      // After E0 a low second byte is an overlong form; after ED a high one is a surrogate.
      valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
    }
    if (valid && size == 4) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      // The same for four bytes: overlong after F0, beyond U+10FFFF after F4.
      valid = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
    }
    if (valid) {
      out.append(bytes + i, size);
      i += size;
    } else {
      out += "\xEF\xBF\xBD";
      // Advances by one byte, so the rest is examined afresh: E2 82 41 gives two replacement
      // characters and then A.
      ++i;
    }
  }
  return out;
}

}  // namespace

extern "C" {

void CGContextSetFont(CGContextRef c, CGFontRef font) {
  // A font without a cairo face is ignored, and the earlier one stays set.
  if (cg::cairoFaceOf(font) == nullptr) return;
  with(c, [&](cg::Context& context) { context.state().font = cg::Retained(font); });
}

void CGContextSetFontSize(CGContextRef c, CGFloat size) {
  with(c, [&](cg::Context& context) { context.state().fontSize = size; });
}

void CGContextSetTextMatrix(CGContextRef c, CGAffineTransform transform) {
  // The text matrix is kept on the context rather than in the graphics state, so pushing or
  // popping states leaves it alone.
  with(c, [&](cg::Context& context) { context.textMatrix = transform; });
}

CGAffineTransform CGContextGetTextMatrix(CGContextRef c) {
  cg::Context* context = cg::contextOf(c);
  return context == nullptr ? CGAffineTransformIdentity : context->textMatrix;
}

void CGContextSetTextPosition(CGContextRef c, CGFloat x, CGFloat y) {
  with(c, [&](cg::Context& context) {
    context.textMatrix.tx = x;
    context.textMatrix.ty = y;
  });
}

CGPoint CGContextGetTextPosition(CGContextRef c) {
  const CGAffineTransform t = CGContextGetTextMatrix(c);
  return {t.tx, t.ty};
}

void CGContextShowText(CGContextRef c, const char* bytes, size_t length) {
  with(c, [&](cg::Context& context) {
    cairo_font_face_t* face = cg::cairoFaceOf(context.state().font.get());
    const double size = context.state().fontSize;
    // Returning here leaves the text position unmoved.
    if (face == nullptr || bytes == nullptr || length == 0 || size == 0) return;
    const std::string text = validUtf8(bytes, length);
    cairo_t* cr = context.cr;
    const CGAffineTransform& t = context.textMatrix;
    // Glyphs come from cairo with y down: flip them into the text space, then the text matrix.
    const CGAffineTransform font = CGAffineTransformConcat({size, 0, 0, -size, 0, 0}, {t.a, t.b, t.c, t.d, 0, 0});
    // Cairo cannot use a font matrix that has no inverse.
    if (font.a * font.d - font.b * font.c == 0) return;
    const cairo_matrix_t fontMatrix = cg::matrixOf(font);
    double endX = t.tx, endY = t.ty;
    cg::paint(context, [&] {
      cairo_save(cr);
      cairo_set_font_face(cr, face);
      cairo_set_font_matrix(cr, &fontMatrix);
      cairo_font_options_t* options = cairo_font_options_create();
      cairo_font_options_set_antialias(options, context.state().shouldSmoothFonts ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_GRAY);
      cairo_set_font_options(cr, options);
      cairo_font_options_destroy(options);
      cg::setSource(context, context.state().fill);
      cairo_new_path(cr);
      // The text position enters here and was left out of the font matrix, so it is applied once.
      cairo_move_to(cr, t.tx, t.ty);
      cairo_show_text(cr, text.c_str());
      // Showing text moves the current point past the last glyph. It must be read before the path
      // is cleared.
      cairo_get_current_point(cr, &endX, &endY);
      cairo_new_path(cr);
      cairo_restore(cr);
    });
    // The next call continues where this text ended.
    context.textMatrix.tx = endX;
    context.textMatrix.ty = endY;
  });
}

}  // extern "C"
