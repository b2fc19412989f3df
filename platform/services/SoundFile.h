// Sound files of 16-bit mono PCM samples.
#pragma once

#include <filesystem>
#include <vector>

namespace services {

enum class SoundFormat { WAV, AIFF };

// Writes the whole file (through a temporary sibling); false when it cannot.
bool WriteSoundFile(const std::filesystem::path& file, const std::vector<short>& samples, int sampleRate,
                    SoundFormat format);

}  // namespace services
