// A suite declared with its own display really runs each test process on an X server of its own,
// under a window manager as the shared display is.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The value `name` had when the process started, before the test main changed anything.
std::string startingValue(const std::string& name) {
  std::ifstream file("/proc/self/environ", std::ios::binary);
  const std::string key = name + "=";
  for (std::string entry; std::getline(file, entry, '\0');)
    if (entry.compare(0, key.size(), key) == 0) return entry.substr(key.size());
  return {};
}

TEST(OwnDisplay, TheProcessTalksToAServerOtherThanTheSharedOne) {
  const char* display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  EXPECT_NE(display, startingValue("DISPLAY"));
  Display* connection = XOpenDisplay(nullptr);
  ASSERT_NE(connection, nullptr) << display;
  XCloseDisplay(connection);
}

// The window `holder` names in its _NET_SUPPORTING_WM_CHECK property, or None.
Window checkWindow(Display* connection, Window holder) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
  Window named = None;
  if (XGetWindowProperty(connection, holder, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      count == 1 && format == 32)
    named = *reinterpret_cast<Window*>(data);
  if (data != nullptr) XFree(data);
  return named;
}

// A window manager by the desktop's convention: the root names a window that names itself.
TEST(OwnDisplay, BothDisplaysHaveAWindowManager) {
  for (const std::string& display : {std::string(std::getenv("DISPLAY")), startingValue("DISPLAY")}) {
    Display* connection = XOpenDisplay(display.c_str());
    ASSERT_NE(connection, nullptr) << display;
    const Window manager = checkWindow(connection, DefaultRootWindow(connection));
    ASSERT_NE(manager, None) << display;
    EXPECT_EQ(checkWindow(connection, manager), manager) << display;
    XCloseDisplay(connection);
  }
}

}  // namespace
