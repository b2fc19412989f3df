// The idle benchmark's yardstick: a GNUstep application with nothing of the program's own, one
// titled window and the same GNUstep libraries and registered defaults (no app-icon window, the
// program's menu style), run by [NSApp run] until it is ended by a signal.
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/Process.h"

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  id yes = objc::send<id, "numberWithBool:">(objc::cls<"NSNumber">(), appkit::yes);
  id keys[] = {objc::string("GSSuppressAppIcon"), objc::string("NSMenuInterfaceStyle")};
  id values[] = {yes, objc::string("NSWindows95InterfaceStyle")};
  id defaults = objc::send<id, "dictionaryWithObjects:forKeys:count:">(objc::cls<"NSDictionary">(), values, keys, 2UL);
  objc::send<void, "registerDefaults:">(objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()), defaults);

  id app = objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
  id window = objc::send<id, "initWithContentRect:styleMask:backing:defer:">(
      appkit::alloc<"NSWindow">(), appkit::Rect{{100, 100}, {300, 200}}, appkit::kTitled, appkit::kBackingBuffered,
      appkit::no);
  objc::send<void, "setTitle:">(window, objc::string("Idle bench"));
  objc::send<void, "makeKeyAndOrderFront:">(window, static_cast<id>(nullptr));
  objc::send<void, "run">(app);
  return 0;
}
