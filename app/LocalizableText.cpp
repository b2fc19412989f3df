/*
 * Resolves a text anew on each call; nothing is cached here.
 */
#include "app/LocalizableText.h"

#include "platform/framework/files/LocalizedText.h"

std::string LocalizableText::operator()(const std::string& language) const {
  return System::GetLocalizedString(key_, english_, language);
}
