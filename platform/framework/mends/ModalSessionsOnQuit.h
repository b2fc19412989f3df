// Modal sessions nest, and stopModal ends only the innermost: a quitting program ends each one as it
// comes back to it.
#pragma once

namespace appkit {

// For every modal session; later calls do nothing.
void endEnclosingModalSessionsOnQuit();

}  // namespace appkit
