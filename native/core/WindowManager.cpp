/*
 * Answers whether a window may go full screen by testing one bit of its native collection
 * behaviour; below the gated release the answer is false before the window is looked at.
 */
#include "native/core/WindowManager.h"

#include "native/core/SystemVersion.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"

#include <cstdint>

namespace WindowManager {

namespace {
constexpr std::uint64_t fullScreenPrimary = 128;
}

bool FullScreenAllowed(const std::shared_ptr<Window>& window) {
  if (!Carbon::IsLion()) return false;
  if (window == nullptr) throw NilObjectException();
  return (objc::send<std::uint64_t, "collectionBehavior">(window->Handle()) & fullScreenPrimary) != 0;
}

}  // namespace WindowManager
