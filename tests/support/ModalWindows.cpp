/*
 * Puts its own functions in place of NSApplication's methods that begin and end a modal session;
 * each still calls the implementation it displaced. Between the two, a description of the window
 * is kept in a list under a mutex. A report reads only those stored strings, so it sends no
 * message to a window from a thread other than the main one.
 */
#include "tests/support/ModalWindows.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

std::mutex mutex;
std::vector<std::pair<void*, std::string>> up;  // each session and its window, innermost last
IMP platformBegin = nullptr;
IMP platformEnd = nullptr;

// The texts in `view` and the views inside it, each in quotes; those of every tab of a tab view,
// not only the tab shown.
void addTexts(id view, std::string& into) {
  std::string text;
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSTextField">()))
    text = objc::text(objc::send<id, "stringValue">(view));
  else if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSTextView">()))
    text = objc::text(objc::send<id, "string">(view));
  if (!text.empty()) into += " \"" + text + "\"";
  // The items of a tab view are not views, so each is asked for its view before going deeper.
  const bool tabs = objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSTabView">());
  id inside = tabs ? objc::send<id, "tabViewItems">(view) : objc::send<id, "subviews">(view);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(inside); i < n; ++i) {
    id each = objc::send<id, "objectAtIndex:">(inside, i);
    addTexts(tabs ? objc::send<id, "view">(each) : each, into);
  }
}

std::string describe(id window) {
  // A failure becomes the description, so that a window that cannot be read still gets its session
  // and its entry.
  try {
    std::string description = "\"" + objc::text(objc::send<id, "title">(window)) + "\" showing";
    addTexts(objc::send<id, "contentView">(window), description);
    return description;
  } catch (const std::exception& e) {
    return std::string("a window that cannot be described: ") + e.what();
  }
}

void* beginModalSession(id app, SEL selector, id window) {
  return objc::passOn<void*>([&] {
    std::string description = describe(window);
    void* session = objc::callImplementation<void*>(platformBegin, app, selector, window);
    // Locked only after the platform's call, so that a report does not wait for it.
    std::lock_guard lock(mutex);
    up.emplace_back(session, std::move(description));
    return session;
  });
}

void endModalSession(id app, SEL selector, void* session) {
  objc::passOn<bool>([&] {
    {
      // The entry goes while the session still exists: its pointer is the key, and could be used
      // again once the session has ended.
      std::lock_guard lock(mutex);
      std::erase_if(up, [session](const auto& entry) { return entry.first == session; });
    }
    objc::callImplementation<void>(platformEnd, app, selector, session);
    return true;
  });
}

}  // namespace

void watchModalWindows() {
  // A second replacement would store beginModalSession as the platform's own, and it would then
  // call itself without end.
  if (platformBegin != nullptr) return;
  Class application = objc::cls<"NSApplication">();
  platformBegin = objc::replaceMethod(application, "beginModalSessionForWindow:", objc::implementation(beginModalSession));
  platformEnd = objc::replaceMethod(application, "endModalSession:", objc::implementation(endModalSession));
}

std::string modalWindowsUp() {
  std::lock_guard lock(mutex);
  std::string lines;
  for (const auto& [session, description] : up) lines += "modal window up: " + description + "\n";
  return lines;
}

}  // namespace testing_support
