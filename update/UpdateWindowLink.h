// How the checker reaches the update window: whether one is open, and handing it the offered
// versions. The update window installs itself here; without it, offered versions only set the
// check's result.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Tide {

class UpdateChecker;
class UpdateInformation;

struct UpdateWindowLink {
  std::function<bool()> IsOpen;
  // Opens the update window (or takes the open one) and shows it the versions, in their order.
  std::function<void(const std::shared_ptr<UpdateChecker>& checker,
                     const std::vector<std::shared_ptr<UpdateInformation>>& updates)>
      ChooseUpdate;

  // The process's one link.
  static UpdateWindowLink& Current();
};

}  // namespace Tide
