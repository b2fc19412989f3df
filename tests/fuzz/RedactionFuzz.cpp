// Addresses in log lines and messages lose their password, query and fragment.
// Input: the text of an address after "scheme://user:" and before "@host"; the password is fixed.
#include "common/Helpers.h"
#include "platform/framework/runtime/RedactURL.h"
#include "tests/fuzz/Fuzzing.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kPassword = "pw7Qx3secret";

bool holdsPassword(const std::string& text) { return text.find(kPassword) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Helpers::SetExperimentalMode(true);
  const std::string input = fuzzing::bytes(data, size);
  // A user name and a path as they may stand in an address: no blank, control, quote or delimiter
  // of the authority.
  const std::size_t split = input.find('\n');
  const std::string user = input.substr(0, split), rest = split == std::string::npos ? "" : input.substr(split + 1);
  const auto plain = [](const std::string& text, const char* delimiters) {
    return std::ranges::none_of(text, [&](char c) {
      return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || std::strchr(delimiters, c) != nullptr;
    });
  };
  const bool plainUser = !user.empty() && plain(user, "\"<>/?#@:");
  const std::string url = "https://" + user + ":" + kPassword + "@host.example/" + rest;
  const std::string redacted = RedactURL(url);
  if (plainUser && !holdsPassword(user + rest)) fuzzing::require(!holdsPassword(redacted), "RedactURL drops the password");
  Helpers::Log("fetching " + url + " failed", 0);
  const std::string& line = Helpers::LogMessages().back();
  const bool plainRest = plain(rest, "\"<>");
  if (plainUser && plainRest && !holdsPassword(user + rest)) fuzzing::require(!holdsPassword(line), "the log drops the password");
  return 0;
}
