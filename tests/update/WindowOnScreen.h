// A window of the program as the X server shows it, read through a connection of the test's own:
// where its content lies on the screen and the pixels there, so that a test sees what a person sees
// rather than what the window would draw if asked.
#pragma once

#include "platform/framework/runtime/Color.h"

#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace update_testing {

// Where the content (of height `contentHeight`) of the X window `window` is on the root window once
// the window manager has placed it and it stays put: at the bottom of the X window, below the menu
// bar. `steady` tells whether it came to stay within 10 s.
std::pair<int, int> ContentOrigin(_XDisplay* display, unsigned long window, int contentHeight, bool* steady = nullptr);

class WindowOnScreen {
 public:
  WindowOnScreen(std::string title, int contentHeight);
  ~WindowOnScreen();
  WindowOnScreen(const WindowOnScreen&) = delete;
  WindowOnScreen& operator=(const WindowOnScreen&) = delete;

  // The pixels of the rectangle at (x, y) of the content, row by row; none while the window is not
  // on the screen.
  std::vector<Color> Pixels(int x, int y, int width, int height);
  // The whole screen as a PNG in the sandbox.
  void Screenshot(const std::string& name);

 private:
  std::string title_;
  int contentHeight_;
  _XDisplay* display_;
};

// Whether a pixel is text-dark: each channel below 0x50.
bool Dark(const Color& pixel);
// The rows of `pixels` (row by row, `width` a row) from the first to the last that holds a dark
// pixel: the height of a text drawn there; 0 for none.
int InkHeight(const std::vector<Color>& pixels, int width);

}  // namespace update_testing
