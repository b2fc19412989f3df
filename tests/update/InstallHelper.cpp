// Stands for the running program in the installer's tests: with the bundle, the unpacked new
// application folder and its executable's name as arguments, it arms an installer, runs the
// program's last step and ends, which lets the replacement script go ahead. A fourth argument names
// the instance lock it holds meanwhile, as the program does.
#include "app/InstanceLock.h"
#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Process.h"
#include "update/UpdateInitiater.h"

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: update_install_helper BUNDLE NEW_FOLDER EXECUTABLE [INSTANCE_LOCK]\n");
    return 2;
  }
  objc::initialiseProcess(argc, argv);
  std::optional<InstanceLock> instance;
  if (argc == 5) instance.emplace(argv[4]);
  System::SetBundleFolder(argv[1]);
  auto initiater = std::make_shared<Tide::UpdateInitiater>();
  initiater->ReplacementAppFolder = std::make_shared<FolderItem>(argv[2]);
  initiater->ReplacementExecutableName = argv[3];
  Tide::StartUpdate(initiater);
  const bool armed = Tide::PendingInitiater() != nullptr;
  Tide::InstallPendingUpdate();
  return armed ? 0 : 1;
}
