#include "ui/history/ItemLinks.h"

#include "engine/GurkCore.h"
#include "native/core/StringExtension.h"
#include "platform/framework/runtime/Dictionary.h"

namespace {

// The value when it is a text; other kinds (numbers, dates, nested entries) hold no link.
std::string textOf(const Variant& value) { return value.Type() == Variant::TypeString ? value.StringValue() : ""; }

}  // namespace

bool ItemLinks::IsWebAddress(const std::string& text) {
  return StringExtension::StartsWith(text, "http://") || StringExtension::StartsWith(text, "https://");
}

ItemLinks ItemLinks::Of(const Dictionary& entry) {
  ItemLinks links;
  for (const Variant& key : entry.Keys()) {
    const std::string text = textOf(entry.Value(key));
    if (StringExtension::StartsWith(text, "magnet:")) {
      links.magnet = text;
    } else if (IsWebAddress(text)) {
      bool torrent = StringExtension::EndsWith(text, ".torrent") ||
                     StringExtension::EndsWith(GurkCore::FileNameFromURL(text), ".torrent");
      (torrent ? links.file : links.web) = text;
    }
  }
  if (entry.HasKey("enclosure")) {
    const std::string enclosure = textOf(entry.Value("enclosure"));
    if (!StringExtension::StartsWith(enclosure, "magnet:")) links.file = enclosure;
  }
  return links;
}
