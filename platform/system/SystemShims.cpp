/*
 * Runs the installers in sequence inside a function-local static's initializer, so concurrent
 * first callers wait until the last one has finished.
 */
#include "platform/system/SystemShims.h"

#include "platform/system/Installers.h"

namespace systemshims {

void install() {
  static const bool installed = [] {
    installWorkspace();
    installRunningApplications();
    installPasteboard();
    installDefaults();
    installBundle();
    installFileWrapper();
    installPrinter();
    installDirectoryService();
    installURLResources();
    return true;
  }();
  (void)installed;
}

}  // namespace systemshims
