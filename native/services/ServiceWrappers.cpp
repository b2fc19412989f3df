/*
 * Installs the media, speech and network-service classes, then the foundation wrappers, then this
 * group's own wrappers.
 */
#include "native/services/ServiceWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/services/AVAsset.h"
#include "native/services/AVAssetTrack.h"
#include "native/services/AVMetadataItem.h"
#include "native/services/NSNetService.h"
#include "native/services/NSNetServiceBrowser.h"
#include "native/services/NSSpeechSynthesizer.h"
#include "platform/services/Services.h"

namespace Cocoa {

void RegisterServiceWrappers() {
  // A local static's initialiser runs on the first call, and concurrent first callers wait for it.
  // If it throws, the next call runs it again from the start.
  static const bool registered = [] {
    services::install();
    RegisterFoundationWrappers();
    RegisterWrapper<AVAsset>("AVAsset");
    RegisterWrapper<AVAssetTrack>("AVAssetTrack");
    RegisterWrapper<AVMetadataItem>("AVMetadataItem");
    RegisterWrapper<NSNetService>("NSNetService");
    RegisterWrapper<NSNetServiceBrowser>("NSNetServiceBrowser");
    RegisterWrapper<NSSpeechSynthesizer>("NSSpeechSynthesizer");
    return true;
  }();
  (void)registered;
}

}  // namespace Cocoa
