// The application's own bundle.
#pragma once

#include <memory>

class Application;
class FolderItem;

namespace ApplicationExtensions {

// The folder of the main bundle; the application (which may be nullptr) is not consulted.
std::shared_ptr<FolderItem> ApplicationBundle(const std::shared_ptr<Application>& application);

}  // namespace ApplicationExtensions
