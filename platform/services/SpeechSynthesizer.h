// NSSpeechSynthesizer over libespeak-ng in place of GNUstep's, which waits for a speech server
// that cannot start here. Speech is synthesised at once into memory; speaking to a file URL
// writes it as 16-bit mono PCM (AIFF for ".aif"/".aiff", else WAV), and the delegate then
// receives the word, phoneme and mark callbacks and the end, one per run-loop pass on the main
// thread, which pausing and stopping interrupt. Speaking aloud needs a sound card: without one
// it answers NO at once. Voices are espeak-ng's, named "org.espeak-ng.voice." and the voice's
// identifier with "." for "/"; rate is in words per minute, volume from 0 to 1.
#pragma once

namespace services {

// Puts the espeak-ng synthesizer in place of GNUstep's; later calls do nothing.
void installSpeechSynthesizer();

}  // namespace services
