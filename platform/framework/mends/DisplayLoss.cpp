/*
 * Installs an Xlib I/O error handler that reports the lost display and ends the process without
 * returning to Xlib.
 */
#include "platform/framework/mends/DisplayLoss.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace appkit {

namespace {

int lost(Display* display) {
  std::fprintf(stderr, "%s lost its display %s (the X server went away): it ends now.\n",
               program_invocation_short_name, DisplayString(display));
  // _exit does not flush stdio buffers.
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

void endOnDisplayLoss() { XSetIOErrorHandler(lost); }

}  // namespace appkit
