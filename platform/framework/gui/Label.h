// A static text over a non-editable, non-selectable NSTextField without border or background.
#pragma once

#include "platform/framework/runtime/Color.h"
#include "platform/framework/gui/RectControl.h"

#include <string>

class Label : public RectControl {
 public:
  enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

  explicit Label(const std::string& text = "");
  std::string typeName() const override { return "Label"; }

  std::string Text() const;
  void Text(const std::string& text);
  int TextAlign() const { return align_; }
  void TextAlign(int alignment);
  bool Bold() const { return bold_; }
  void Bold(bool bold);
  double TextSize() const { return size_; }
  // 0 is the system's size.
  void TextSize(double size);
  Color TextColor() const { return color_; }
  void TextColor(Color color);
  // A multiline label wraps its text by words at its width; TextHeight is the height the text then
  // needs there.
  bool Multiline() const { return multiline_; }
  void Multiline(bool multiline);
  int TextHeight() const;

 private:
  void applyFont();

  int align_ = AlignDefault;
  bool bold_ = false;
  double size_ = 0;
  Color color_;
  bool multiline_ = false;
};
