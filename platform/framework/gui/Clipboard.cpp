/*
 * Reads and writes plain text on the general pasteboard; each access goes through pasteboard(),
 * which first waits for a server that is still starting.
 */
#include "platform/framework/gui/Clipboard.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/bus/SessionServers.h"

extern "C" id NSStringPboardType;

namespace {

// A use while the server is being started waits for it rather than starting another.
id pasteboard() {
  SessionServers::AwaitPasteboard();
  return objc::send<id, "generalPasteboard">(objc::cls<"NSPasteboard">());
}

id textTypes() { return objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), NSStringPboardType); }

}  // namespace

bool Clipboard::TextAvailable() const {
  return objc::send<id, "availableTypeFromArray:">(pasteboard(), textTypes()) != nullptr;
}

std::string Clipboard::Text() const {
  return objc::text(objc::send<id, "stringForType:">(pasteboard(), NSStringPboardType));
}

void Clipboard::Text(const std::string& text) {
  // Declaring comes first: it drops the earlier contents and names the type that the next call
  // fills. The nil owner fits because the text is supplied at once, not on request.
  objc::send<int, "declareTypes:owner:">(pasteboard(), textTypes(), static_cast<id>(nullptr));
  objc::send<BOOL, "setString:forType:">(pasteboard(), objc::string(text), NSStringPboardType);
}
