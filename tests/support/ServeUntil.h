// Waiting in a test for what the event loop delivers.
#pragma once

#include <functional>

namespace testing_support {

// Runs the event loop until `done` answers true (true) or `seconds` have passed (false).
bool serveUntil(const std::function<bool()>& done, int seconds = 5);

}  // namespace testing_support
