/*
 * Forwards update checks to the update window through two lambdas, set up on first use.
 */
#include "update/UpdateWindowLink.h"

#include "update/TideUpdateWindow.h"

namespace Tide {

UpdateWindowLink& UpdateWindowLink::Current() {
  static UpdateWindowLink link{
      [] { return TideUpdateWindow::IsOpenNow(); },
      [](const std::shared_ptr<UpdateChecker>& checker, const std::vector<std::shared_ptr<UpdateInformation>>& updates) {
        // Passes on a copy, so the caller's const list keeps its order.
        auto offered = updates;
        TideUpdateWindow::Implicit()->ChooseUpdate(checker, offered);
      }};
  return link;
}

}  // namespace Tide
