/*
 * Finds the Carbon framework's bundle by its bundle identifier.
 */
#include "native/corefoundation/CarbonBundle.h"

namespace Carbon {

std::shared_ptr<CoreFoundation::CFBundle> Bundle() { return CoreFoundation::CFBundle::NewCFBundleFromID("com.apple.Carbon"); }

}  // namespace Carbon
