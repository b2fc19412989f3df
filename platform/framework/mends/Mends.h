// The toolkit's mends to GNUstep, the methods of its classes we replace where GNUstep behaves
// otherwise than a Linux desktop (or the program) expects, all listed in Mends.cpp. Each mend is
// taken once per process; the parts that work without the application (a window, a dialog or a menu
// made by a test, a native wrapper) also take theirs as they are first used.
#pragma once

namespace mends {

// Switches every mend on; the application calls it as it starts. Later calls do nothing.
void install();

}  // namespace mends
