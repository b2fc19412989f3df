// Announcements to the user through the system's user-notification centre.
#pragma once

#include "common/MyNotificationCenter.h"

#include <memory>
#include <string>

namespace NotificationCenter {

// The process's centre: nullptr until Register, then kept for the life of the process.
std::shared_ptr<MyNotificationCenter>& m();

// Makes a new centre and keeps it in m, in place of any earlier one. Run once at start-up.
void Register();
// Delivers at once a notification with each text that is not empty; a non-empty action-button
// title also shows the action button. NilObjectException before Register.
void Notify(const std::string& title, const std::string& subtitle, const std::string& informativeText,
            const std::string& actionButtonTitle, const std::string& otherButtonTitle);

}  // namespace NotificationCenter
