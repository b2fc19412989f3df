// Stands for the running program in the installer's tests: with the bundle, the unpacked new
// application folder and its executable's name as arguments, it arms an installer, runs the
// program's last step and ends, which lets the replacement script go ahead.
#include "platform/framework/ApplicationBundle.h"
#include "platform/framework/FolderItem.h"
#include "platform/objc/Process.h"
#include "update/UpdateInitiater.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: update_install_helper BUNDLE NEW_FOLDER EXECUTABLE\n");
    return 2;
  }
  objc::initialiseProcess(argc, argv);
  System::SetBundleFolder(argv[1]);
  auto initiater = std::make_shared<Tide::UpdateInitiater>();
  initiater->ReplacementAppFolder = std::make_shared<FolderItem>(argv[2]);
  initiater->ReplacementExecutableName = argv[3];
  Tide::StartUpdate(initiater);
  const bool armed = Tide::PendingInitiater() != nullptr;
  Tide::InstallPendingUpdate();
  return armed ? 0 : 1;
}
