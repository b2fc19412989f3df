// The classes of this library, registered under the platform's names.
#pragma once

namespace services {

// Installs the media classes, the speech synthesizer and the network services; later calls do nothing.
void install();

}  // namespace services
