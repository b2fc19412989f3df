// The installer of a downloaded update, kept until the program quits; and the two functions that
// keep it.
#pragma once

#include <memory>

namespace Tide {

class UpdateInitiater {
 public:
  virtual ~UpdateInitiater() = default;
  // Forgets the unpacked update, so that nothing is installed.
  virtual void Cancel() {}
};

// The pending installer; nil when no update waits.
std::shared_ptr<UpdateInitiater>& PendingInitiater();
// Keeps `initiater` as the pending installer, releasing any held before.
void StartUpdate(std::shared_ptr<UpdateInitiater> initiater);
// Cancels and drops the pending installer, if any.
void CancelUpdate();

}  // namespace Tide
