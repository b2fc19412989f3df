#include "platform/services/SharedLibrary.h"

#include <dlfcn.h>

namespace services {

// The library stays loaded for the life of the process: what it made (voices, contexts) may outlive
// any one user.
void* SharedLibrary::symbol(const char* name) {
  if (!opened_) {
    opened_ = true;
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  return handle_ == nullptr ? nullptr : dlsym(handle_, name);
}

}  // namespace services
