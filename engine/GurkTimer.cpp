#include "engine/GurkTimer.h"

#include "engine/GurkCore.h"
#include "platform/objc/CallbackGuard.h"

GurkTimer::GurkTimer() {
  Action = [] { objc::guard([] { GurkCore::CheckNow(); }); };
}
