// The stand-ins of this folder, each adding its methods and classes to the runtime.
#pragma once

namespace systemshims {

void installWorkspace();
void installRunningApplications();
void installPasteboard();
void installDefaults();
void installBundle();
void installFileWrapper();
void installPrinter();
void installDirectoryService();
void installURLResources();

}  // namespace systemshims
