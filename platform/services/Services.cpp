/*
 * Runs the installers of the media, speech and network classes in turn, keeping no state itself.
 */
#include "platform/services/Services.h"

#include "platform/services/MediaAsset.h"
#include "platform/services/NetServices.h"
#include "platform/services/SpeechSynthesizer.h"

namespace services {

void install() {
  installMediaClasses();
  installSpeechSynthesizer();
  installNetServices();
}

}  // namespace services
