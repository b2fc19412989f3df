/*
 * Forwards a dock tile's properties to the native object through sendIfAnswered, so a tile lacking
 * a message is left alone and an empty value comes back. The badge exists once, as the native
 * label text: the numeric accessors convert to and from that text and keep no number of their own.
 */
#include "native/appkit/NSDockTile.h"

#include "native/appkit/Wrapping.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

#include <cmath>

namespace Cocoa {

namespace {

// Toward zero; 0 for a number no Integer holds.
std::int64_t truncated(double value) {
  // The limit lies just under 2^63, about 9.223e18, because casting a double outside the integer's
  // range is undefined in C++. NaN fails the comparison as well and gives 0. So -3.7 becomes -3
  // and 1e19 becomes 0.
  constexpr double limit = 9.2e18;
  return std::fabs(value) < limit ? static_cast<std::int64_t>(std::trunc(value)) : 0;
}

}  // namespace

NSDockTile::NSDockTile() : NSObject(Initialize(Allocate("NSDockTile")), true) {}

void NSDockTile::Display() { sendIfAnswered<void, "display">(Id()); }

std::string NSDockTile::BadgeLabel() const { return objc::text(sendIfAnswered<::id, "badgeLabel">(Id())); }

void NSDockTile::BadgeLabel(const std::string& label) {
  sendIfAnswered<void, "setBadgeLabel:">(Id(), objc::string(label));
}

std::int64_t NSDockTile::BadgeValue() const { return truncated(Val(BadgeLabel())); }

void NSDockTile::BadgeValue(std::int64_t value) { BadgeLabel(Str(value)); }

::id NSDockTile::ContentView() const { return sendIfAnswered<::id, "contentView">(Id()); }

void NSDockTile::ContentView(::id view) { sendIfAnswered<void, "setContentView:">(Id(), view); }

::id NSDockTile::Owner() const { return sendIfAnswered<::id, "owner">(Id()); }

bool NSDockTile::ShowsApplicationBadge() const {
  return sendIfAnswered<BOOL, "showsApplicationBadge">(Id()) != 0;
}

void NSDockTile::ShowsApplicationBadge(bool shows) {
  sendIfAnswered<void, "setShowsApplicationBadge:">(Id(), static_cast<BOOL>(shows));
}

NSSize NSDockTile::Size() const { return sendIfAnswered<NSSize, "size">(Id()); }

}  // namespace Cocoa
