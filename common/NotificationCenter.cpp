/*
 * Keeps one notification centre for the process and sends announcements through it. Register must
 * run before Notify, which builds the notification from its non-empty texts and then hands it to
 * the centre held in m.
 */
#include "common/NotificationCenter.h"

#include "platform/framework/runtime/Exceptions.h"

namespace NotificationCenter {

// Returns a reference to the pointer itself, so Register can replace the centre by assignment and
// later calls see the new one.
std::shared_ptr<MyNotificationCenter>& m() {
  // Never destroyed: the centre serves until the process ends.
  static auto* centre = new std::shared_ptr<MyNotificationCenter>;
  return *centre;
}

void Register() { m() = Cocoa::NSUserNotificationCenter::Create<MyNotificationCenter>(); }

void Notify(const std::string& title, const std::string& subtitle, const std::string& informativeText,
            const std::string& actionButtonTitle, const std::string& otherButtonTitle) {
  auto notification = std::make_shared<Cocoa::NSUserNotification>();
  if (!title.empty()) notification->Title(title);
  if (!subtitle.empty()) notification->Subtitle(subtitle);
  if (!informativeText.empty()) notification->InformativeText(informativeText);
  // The button is switched on together with its title, so an empty title leaves both untouched.
  if (!actionButtonTitle.empty()) {
    notification->ActionButtonTitle(actionButtonTitle);
    notification->HasActionButton(true);
  }
  if (!otherButtonTitle.empty()) notification->otherButtonTitle(otherButtonTitle);
  // Without this test the next line would call through a null pointer.
  if (m() == nullptr) throw NilObjectException("NotificationCenter.Notify: the centre is not registered");
  m()->DeliverNotification(notification);
}

}  // namespace NotificationCenter
