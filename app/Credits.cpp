/*
 * The credits text is read from the bundle once and kept in a static, with a separate flag because
 * an empty text is a valid result.
 */
#include "app/Credits.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/TextInputStream.h"

std::string Credits() {
  static std::string permaText;
  static bool loaded = false;
  if (loaded) return permaText;
  // Set before the attempt, so the early returns below are final too.
  loaded = true;
  auto resources = GetFolderItem(System::ResourcesFolder().string());
  if (!resources) return permaText;
  auto stream = resources->Child("Credits.rtf")->OpenAsTextFile();
  if (!stream) return permaText;
  permaText = stream->ReadAll();
  stream->Close();
  return permaText;
}
