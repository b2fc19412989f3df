#include "update/UpdateInitiater.h"

#include <utility>

namespace Tide {

std::shared_ptr<UpdateInitiater>& PendingInitiater() {
  static std::shared_ptr<UpdateInitiater> initiater;
  return initiater;
}

void StartUpdate(std::shared_ptr<UpdateInitiater> initiater) { PendingInitiater() = std::move(initiater); }

void CancelUpdate() {
  auto& pending = PendingInitiater();
  if (!pending) return;
  pending->Cancel();
  pending.reset();
}

}  // namespace Tide
