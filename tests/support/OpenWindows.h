// Closes the framework windows a test opened and left open, as the user would close them: a window
// still open counts in the next test's windows.
#pragma once

namespace testing_support {

void closeOpenWindows();

}  // namespace testing_support
