/*
 * Stops the engine and clears its process-wide state when a test ends, while the test's settings
 * and downloads folder still exist, because members are destroyed after this body.
 */
#include "tests/engine/FreshEngine.h"

#include "app/QelSmartPreferences.h"
#include "common/NotificationCenter.h"
#include "engine/GurkCoreInternal.h"
#include "platform/framework/files/FolderItem.h"

#include <system_error>

namespace engine_testing {

FreshEngine::~FreshEngine() {
  GurkCore::Shutdown();
  GurkCore::ReleaseWhenIdle();
  GurkCore::SetMessagePresenter(nullptr);
  GurkCore::HistoryWritable();
  GurkCore::CheckBegins();
  if (const auto& centre = NotificationCenter::m()) centre->RemoveAllDeliveredNotifications();
  if (auto support = QelSmartPreferences::AppSupportFolder("Gullrake", false)) {
    // A failed removal must not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(support->Path(), ignored);
  }
}

}  // namespace engine_testing
