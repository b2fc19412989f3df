/*
 * Renders the same sections either as an XML property list or as indented text, building the whole
 * result in one string. Sections, items and entries keep the order they were given in. Values go
 * through CleanText in both forms, and the XML form escapes them as well.
 */
#include "platform/tools/system_profiler/ProfileWriter.h"

#include "platform/tools/facts/TextFields.h"

namespace tools {

namespace {

// Cleaning comes first because XML forbids most control characters. Quotes need no escape, as the
// text stands between tags and not in attributes.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : CleanText(text)) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

std::string keyLine(const std::string& indent, const std::string& key) { return indent + "<key>" + escaped(key) + "</key>\n"; }

std::string stringLine(const std::string& indent, const std::string& value) {
  return indent + "<string>" + escaped(value) + "</string>\n";
}

}  // namespace

std::string PropertyListProfile(const std::vector<ProfileSection>& sections) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
  for (const auto& section : sections) {
    out += "\t<dict>\n" + keyLine("\t\t", "_dataType") + stringLine("\t\t", section.dataType) + keyLine("\t\t", "_items") +
           "\t\t<array>\n";
    for (const auto& item : section.items) {
      out += "\t\t\t<dict>\n" + keyLine("\t\t\t\t", "_name") + stringLine("\t\t\t\t", item.name);
      for (const auto& entry : item.entries) {
        out += keyLine("\t\t\t\t", entry.key);
        // The flag only chooses the tag; the value is not checked, so whoever sets it must supply
        // a whole number.
        out += entry.integer ? "\t\t\t\t<integer>" + escaped(entry.value) + "</integer>\n" : stringLine("\t\t\t\t", entry.value);
      }
      out += "\t\t\t</dict>\n";
    }
    out += "\t\t</array>\n\t</dict>\n";
  }
  return out + "</array>\n</plist>\n";
}

std::string TextProfile(const std::vector<ProfileSection>& sections) {
  std::string out;
  for (const auto& section : sections) {
    out += section.title + ":\n\n";
    for (const auto& item : section.items) {
      out += "    " + item.title + ":\n\n";
      // Only the value is cleaned, since titles and labels are expected to be plain text set by
      // the program.
      for (const auto& entry : item.entries) out += "      " + entry.label + ": " + CleanText(entry.value) + "\n";
      out += "\n";
    }
  }
  return out;
}

}  // namespace tools
