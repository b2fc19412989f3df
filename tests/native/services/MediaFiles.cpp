/*
 * Assembles WAV and MP3 files in memory as strings and writes each out in one go, while PNG bytes
 * come from saving a Picture and reading the file back. Inner chunks are built before outer ones,
 * because a header states the size of what follows it. WAV numbers go out least significant byte
 * first, ID3 frame sizes most significant byte first.
 */
#include "tests/native/services/MediaFiles.h"

#include "platform/framework/gui/Picture.h"
#include "tests/support/Sandbox.h"

#include <fstream>

namespace media_test {

namespace {

void little(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void big(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The size counts the body without the 10-byte frame header. In ID3v2.3 it is a plain big-endian
// number, unlike the size of the whole tag.
std::string id3Frame(const std::string& id, const std::string& body) {
  std::string frame = id;
  big(frame, static_cast<std::uint32_t>(body.size()), 4);
  frame += std::string(2, '\0');
  return frame + body;
}

}  // namespace

void writeWav(const std::filesystem::path& file, int rate, int frames,
              const std::vector<std::pair<std::string, std::string>>& info) {
  std::string list = "INFO";
  for (const auto& [id, text] : info) {
    std::string value = text + '\0';
    // Chunks start at even offsets, but the stored size leaves the padding out: "Song" stores 5
    // and takes 6 bytes.
    if (value.size() % 2 != 0) value += '\0';
    list += id;
    little(list, static_cast<std::uint32_t>(text.size() + 1), 4);
    list += value;
  }
  std::string body = "WAVEfmt ";
  little(body, 16, 4);
  little(body, 1, 2);
  little(body, 1, 2);
  little(body, static_cast<std::uint32_t>(rate), 4);
  // Bytes per second: one channel of two-byte samples, so a rate of 8000 gives 16000.
  little(body, static_cast<std::uint32_t>(rate * 2), 4);
  little(body, 2, 2);
  little(body, 16, 2);
  body += "LIST";
  little(body, static_cast<std::uint32_t>(list.size()), 4);
  body += list;
  body += "data";
  little(body, static_cast<std::uint32_t>(frames * 2), 4);
  body += std::string(static_cast<std::size_t>(frames) * 2, '\0');
  std::string riff = "RIFF";
  // Counts from "WAVE" on, without the 8 bytes of "RIFF" and this size.
  little(riff, static_cast<std::uint32_t>(body.size()), 4);
  write(file, riff + body);
}

void writeMp3(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& frames,
              const std::string& cover) {
  std::string tag;
  for (const auto& [id, text] : frames) tag += id3Frame(id, std::string(1, '\0') + text);
  // The literal contains NULs, so its length is passed: encoding 1, type name 9, NUL 1, picture
  // type 1, "Cover" 5, NUL 1, together 18.
  if (!cover.empty()) tag += id3Frame("APIC", std::string("\0image/png\0\3Cover\0", 18).append(cover));
  std::string out = "ID3";
  out += '\3';
  out += '\0';
  out += '\0';
  const auto size = static_cast<std::uint32_t>(tag.size());
  // Seven bits go into each byte: a tag of 300 bytes gives 0, 0, 2, 44.
  for (int shift : {21, 14, 7, 0}) out.push_back(static_cast<char>((size >> shift) & 0x7f));  // sync-safe
  out += tag;
  // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417-byte frames.
  for (int i = 0; i < 40; ++i) {
    std::string frame = "\xFF\xFB\x90\x64";
    frame += std::string(413, '\0');
    out += frame;
  }
  write(file, out);
}

// Needs a current Sandbox, which holds the intermediate file.
std::string pngBytes(int width, int height) {
  const auto file = testing_support::Sandbox::current().makeFolder("png") / "picture.png";
  Picture picture(width, height);
  picture.Save(file);
  return testing_support::readFile(file);
}

}  // namespace media_test
