/*
 * Builds a complete WAV or AIFF image in memory, then puts it on disk under a temporary name and
 * renames it. The two builders differ in byte order and headers but take the same mono 16-bit
 * samples.
 */
#include "platform/services/SoundFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace services {

namespace {

void little(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void big(std::string& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string wav(const std::vector<short>& samples, int rate) {
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // Counts what follows these 8 bytes: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  little(out, 36 + data, 4);
  out += "WAVEfmt ";
  little(out, 16, 4);
  little(out, 1, 2);         // PCM
  little(out, 1, 2);         // mono
  little(out, rate, 4);
  little(out, rate * 2, 4);  // bytes per second
  little(out, 2, 2);         // bytes per frame
  little(out, 16, 2);
  out += "data";
  little(out, data, 4);
  for (short s : samples) little(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

// The sample rate as an 80-bit IEEE extended number, as AIFF writes it.
void extended(std::string& out, int rate) {
  int exponent = 0;
  const double mantissa = std::frexp(static_cast<double>(rate), &exponent);
  // For 22050, frexp gives 0.6729 and 15, so the exponent field is 16397 and the mantissa begins
  // with the bytes AC 44.
  big(out, static_cast<std::uint64_t>(16382 + exponent), 2);
  big(out, static_cast<std::uint64_t>(std::ldexp(mantissa, 64)), 8);
}

std::string aiff(const std::vector<short>& samples, int rate) {
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "FORM";
  // "AIFF" is 4 bytes, COMM 8 + 18, SSND 8 + 8 before its samples.
  big(out, 4 + 26 + 16 + data, 4);
  out += "AIFFCOMM";
  big(out, 18, 4);
  big(out, 1, 2);
  big(out, samples.size(), 4);
  big(out, 16, 2);
  extended(out, rate);
  out += "SSND";
  big(out, 8 + data, 4);
  big(out, 0, 8);  // offset and block size
  for (short s : samples) big(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace

bool WriteSoundFile(const std::filesystem::path& file, const std::vector<short>& samples, int sampleRate,
                    SoundFormat format) {
  const std::string bytes = format == SoundFormat::WAV ? wav(samples, sampleRate) : aiff(samples, sampleRate);
  std::filesystem::path temporary = file;
  // A sibling stays on the same file system, so the rename can replace the target in one step.
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) return false;
  }
  std::error_code failed;
  std::filesystem::rename(temporary, file, failed);
  if (!failed) return true;
  std::filesystem::remove(temporary, failed);
  return false;
}

}  // namespace services
