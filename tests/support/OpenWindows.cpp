/*
 * Gathers the framework's windows before closing the first, so that windows leaving the list
 * cannot shift the indexes still to visit.
 */
#include "tests/support/OpenWindows.h"

#include "platform/framework/gui/Window.h"

#include <memory>
#include <vector>

namespace testing_support {

void closeOpenWindows() {
  std::vector<std::shared_ptr<Window>> open;
  for (int index = 0; index < WindowCount(); ++index) open.push_back(WindowAt(index));
  for (const auto& window : open) window->Close();
}

}  // namespace testing_support
