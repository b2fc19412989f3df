// A second process for the preferences tests: prints the description of each key's value in a domain,
// one line each ("<none>" for a key without value). Arguments: the domain, then the keys.
#include "platform/cf/CoreFoundation.h"
#include "platform/objc/Process.h"
#include "platform/objc/Strings.h"

#include <cstdio>

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  if (argc < 2) return 2;
  id domain = objc::string(argv[1]);
  for (int i = 2; i < argc; ++i) {
    CFPropertyListRef value =
        CFPreferencesCopyAppValue(reinterpret_cast<CFStringRef>(objc::string(argv[i])), reinterpret_cast<CFStringRef>(domain));
    std::string line = value == nullptr ? "<none>" : objc::text(reinterpret_cast<id>(const_cast<void*>(value)));
    if (value != nullptr) {
      CFStringRef kind = CFCopyTypeIDDescription(CFGetTypeID(value));
      line = objc::text(reinterpret_cast<id>(const_cast<CFOpaqueString*>(kind))) + " " + line;
      CFRelease(kind);
      CFRelease(value);
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
