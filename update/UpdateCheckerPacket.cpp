#include "platform/framework/runtime/Crypto.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "update/TideLocale.h"
#include "update/UpdateChecker.h"

#include <array>

namespace Tide {

namespace {

constexpr char kMarker[] = "TIDE ";

// The text with every line end (CR LF, CR or LF) written as `lineEnd`.
std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      result += lineEnd;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace

void UpdateChecker::SeparatePacket(const std::string& packet, std::string& firstLine, std::string& rest) {
  const auto end = packet.find_first_of("\r\n");
  if (end == std::string::npos) {
    firstLine = packet;
    rest.clear();
    return;
  }
  firstLine = packet.substr(0, end);
  const bool crlf = packet[end] == '\r' && end + 1 < packet.size() && packet[end + 1] == '\n';
  rest = packet.substr(end + (crlf ? 2 : 1));
}

bool UpdateChecker::ProcessRaw(const std::string& raw) {
  if (raw.empty()) return HandleError(TideLocale::kErrorNoUpdateData());
  std::string firstLine;
  std::string data;
  SeparatePacket(raw, firstLine, data);
  if (firstLine.compare(0, sizeof kMarker - 1, kMarker) != 0)
    return HandleError(TideLocale::kErrorIncorrectPacketMarker());
  std::string signature;
  bool verified = TryDecodeHex(Trim(firstLine.substr(sizeof kMarker - 1)), signature);
  if (verified) {
    const std::array<std::string, 4> variants = {data, withLineEnds(data, "\n"), withLineEnds(data, "\r"),
                                                 withLineEnds(data, "\r\n")};
    verified = false;
    for (const auto& variant : variants) {
      if ((verified = Crypto::RSAVerifySignature(variant, signature, ServerPublicRSAKey))) break;
    }
  }
  if (!verified) return HandleError(TideLocale::kErrorIncorrectPacketSignature());
  return !ProcessUpdateData(data);
}

}  // namespace Tide
