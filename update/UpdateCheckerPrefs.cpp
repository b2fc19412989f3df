#include "common/Helpers.h"
#include "platform/framework/files/BinaryStream.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/files/TextInputStream.h"
#include "update/Information.h"
#include "update/UpdateChecker.h"

#include <strings.h>

#include <algorithm>

namespace Tide {

namespace {

constexpr char kIgnoreVersionsPref[] = "IgnoreVersionsPref";

}  // namespace

void UpdateChecker::LoadPrefs() {
  if (!PrefFile || !PrefFile->Exists()) return;
  try {
    const auto stream = TextInputStream::Open(*PrefFile);
    if (!stream) throw IOException("The preferences file cannot be read");
    const JSONItem prefs(stream->ReadAll());
    if (prefs.IsArray()) throw JSONException("The preferences hold no JSON object");
    if (prefs.HasName(kIgnoreVersionsPref)) {
      const auto list = prefs.Child(kIgnoreVersionsPref);
      if (!list->IsArray()) throw JSONException("IgnoreVersionsPref is no JSON array");
      IgnoreVersionsPref = JSONToStringArray(*list);
    }
  } catch (const RuntimeException& error) {
    IgnoreVersionsPref.clear();
    const std::string aside = PrefFile->Name() + ".corrupt";
    if (const auto older = PrefFile->Parent()->Child(aside)) older->Delete();  // the latest damaged copy is kept
    FolderItem(PrefFile->Path()).Name(aside);  // PrefFile keeps naming the place of a new file
    Helpers::Log("Tide.UpdateChecker: the preferences file was set aside as " + aside, error, Helpers::kError);
  }
}

void UpdateChecker::SavePrefs() {
  if (!PrefFile) return;
  JSONItem prefs;
  prefs.SetValue(kIgnoreVersionsPref, JSONValue(StringArrayToJSON(IgnoreVersionsPref)));
  prefs.SetCompact(false);
  const auto stream = BinaryStream::Create(*PrefFile, true);
  stream->Write(prefs.ToString());
  stream->Close();
}

void UpdateChecker::SavePrefsLogged() {
  try {
    SavePrefs();
  } catch (const RuntimeException& error) {
    Helpers::Log("Tide.UpdateChecker: the preferences file cannot be written", error, Helpers::kError);
  }
}

std::vector<std::string> UpdateChecker::JSONToStringArray(const JSONItem& data) {
  std::vector<std::string> texts;
  for (int i = 0; i < data.Count(); ++i) {
    const JSONValue element = data.ValueAt(i);
    texts.push_back(element.Type() == JSONValue::Kind::Item ? element.ItemValue()->ToString()
                                                            : Properties::FromJSON(element).StringValue());
  }
  return texts;
}

std::shared_ptr<JSONItem> UpdateChecker::StringArrayToJSON(const std::vector<std::string>& texts) {
  auto array = std::make_shared<JSONItem>("[]");
  for (const auto& text : texts) array->Append(text);
  return array;
}

void UpdateChecker::IgnoreVersion(const std::string& version) {
  if (version.empty()) return;
  const bool known = std::any_of(IgnoreVersionsPref.begin(), IgnoreVersionsPref.end(), [&](const auto& skipped) {
    return strcasecmp(skipped.c_str(), version.c_str()) == 0;
  });
  if (known) return;
  IgnoreVersionsPref.push_back(version);
  SavePrefsLogged();
}

void UpdateChecker::ResetIgnored() {
  IgnoreVersionsPref.clear();
  SavePrefsLogged();
}

}  // namespace Tide
