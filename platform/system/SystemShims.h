// Methods and classes GNUstep lacks or answers wrongly for bundles, file wrappers, the workspace,
// running applications, pasteboards, user defaults, printers, directory services and URL resources, put in place
// so the wrappers send exactly what they send on the original platform.
#pragma once

namespace systemshims {

// Installs every stand-in once; later calls do nothing.
void install();

}  // namespace systemshims
