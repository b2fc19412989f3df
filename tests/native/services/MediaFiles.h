// Small media files written by the tests themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace media_test {

// A mono 16-bit PCM WAV file of `frames` silent frames with a LIST/INFO chunk of (id, text) pairs
// such as {"INAM", "Title"}.
void writeWav(const std::filesystem::path& file, int rate, int frames,
              const std::vector<std::pair<std::string, std::string>>& info);

// An MPEG audio file of silent frames behind an ID3v2.3 tag with text frames such as
// {"TIT2", "Title"} and, when `cover` is not empty, an attached PNG picture.
void writeMp3(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& frames,
              const std::string& cover);

// The PNG bytes of a width × height picture.
std::string pngBytes(int width, int height);

}  // namespace media_test
