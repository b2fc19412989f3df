// Drawing of the framework over a cairo context (a picture's, or a view's while it paints), with a
// top-left origin in points. Whole-number coordinates name pixels: DrawLine and DrawRect cover exactly
// the pixels they name.
#pragma once

#include "platform/framework/runtime/Color.h"

#include <memory>
#include <string>

class Picture;
typedef struct _cairo cairo_t;

class Graphics {
 public:
  // Draws on `context` (holding a reference to it) within width x height; the context's state is restored at the end.
  Graphics(cairo_t* context, int width, int height);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  Color ForeColor;
  int PenWidth = 1;
  std::string TextFont = "System";
  double TextSize = 0;  // 0: the default size
  bool Bold = false;
  bool Italic = false;
  bool AntiAlias = true;

  void FillRect(double x, double y, double width, double height);
  void DrawRect(double x, double y, double width, double height);
  void DrawLine(double x1, double y1, double x2, double y2);
  void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight);
  void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight);
  void FillOval(double x, double y, double width, double height);
  // Draws the source rectangle (all of the picture when its size is negative) scaled into the target.
  void DrawPicture(const Picture& picture, double x, double y, double width = -1, double height = -1,
                   double sourceX = 0, double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1);
  // Draws `text` with its baseline at y; with a wrap width, in lines no wider than it.
  void DrawString(const std::string& text, double x, double y, double wrapWidth = 0);
  double StringWidth(const std::string& text);
  double StringHeight(const std::string& text, double wrapWidth);
  double TextAscent();
  double TextHeight();

  // A graphics for the rectangle (x, y, width, height): its origin there, clipped to it.
  std::unique_ptr<Graphics> Clip(double x, double y, double width, double height);

  cairo_t* Handle() const { return context_; }

 private:
  void prepare();
  void prepareText();

  cairo_t* context_;
  int width_, height_;
};
