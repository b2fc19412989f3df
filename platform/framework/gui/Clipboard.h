// The clipboard's text over the general NSPasteboard (served by gpbs).
#pragma once

#include <string>

class Clipboard {
 public:
  bool TextAvailable() const;
  // "" when the clipboard holds no text.
  std::string Text() const;
  void Text(const std::string& text);
};
