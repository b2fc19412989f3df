/*
 * Turns machine facts, settings, an error and the form's entries into marked-up sections, joins
 * them into one body and packs a subject and body into a mail link. MachineInfo, SettingsInfo and
 * ErrorInfo escape their values as they build, so Body joins their results as they are and escapes
 * just the heading, address and description it adds itself. Escaping a finished section again
 * would make its tags visible as text. The functions share no state; the caller passes each result
 * on to the next.
 */
#include "ui/feedback/FeedbackReport.h"

#include "common/Helpers.h"
#include "common/RegExExtensions.h"
#include "common/TextExtensions.h"
#include "native/core/StringExtension.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace FeedbackReport {

namespace {

constexpr const char* kBreak = "<br/>";

std::string section(const std::string& name) { return "<h2>_______ " + name + " _______</h2>"; }

// The value is escaped but the label is not, so a label must be fixed text without markup
// characters.
std::string labelled(const std::string& label, const std::string& value) {
  return "<b>" + label + ":</b> " + Literal(value) + kBreak;
}

// A log line without the level tag it starts with ("<runtime>   [..."), its URLs redacted, the rest
// literal.
std::string logLine(const std::string& line) {
  // At most one tag is dropped, and only at the very start of the line. Redaction comes before
  // escaping, because escaping would rewrite an "&" inside a URL before the URL is looked for.
  for (const char* tag : {"<debug>", "<notice>", "<error>", "<runtime>", "<unknown>"})
    if (line.starts_with(tag)) return Literal(Helpers::WithURLsRedacted(line.substr(std::strlen(tag))));
  return Literal(Helpers::WithURLsRedacted(line));
}

// The lines must already be escaped. An empty list gives no heading either, so the report has no
// bare "Stack" or "Log Messages" title.
std::string listSection(const std::string& name, const std::vector<std::string>& lines) {
  if (lines.empty()) return "";
  std::string text = kBreak + section(name) + kBreak;
  for (const auto& line : lines) text += line + kBreak;
  return text;
}

}  // namespace

std::string Literal(const std::string& text) { return EscapeMarkup(text); }

std::string PlainText(const std::string& markup) { return RegExExtensions::RemoveTags(markup); }

std::string MachineInfo(const MachineFacts& facts) {
  // Fractions are cut off. A negative or NaN size fails the comparison below and becomes 0, since
  // converting a negative or NaN double to an unsigned integer is undefined.
  const double bytes = std::trunc(facts.memoryBytes);
  return section("Machine Info") + kBreak + labelled("Operating System", facts.operatingSystem) +
         labelled("CPU Speed", facts.cpuSpeed) + labelled("CPU Type", Trim(facts.cpuType)) +
         labelled("RAM Size", StringExtension::FormatSize(bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0, true)) +
         labelled("Machine Model", facts.machineModel) + labelled("OS Version", facts.osVersion) +
         labelled("Screen Width", std::to_string(facts.screenWidth)) +
         labelled("Screen Height", std::to_string(facts.screenHeight)) +
         labelled("Retina", facts.scalingFactor >= 2.0 ? "True" : "False") + kBreak;
}

std::string SettingsInfo(const std::string& automaticUpdates) {
  return section("Settings") + kBreak + labelled("Automatic Updates", automaticUpdates) + kBreak;
}

std::string ErrorInfo(const ErrorFacts& error) {
  std::string text = section("Error Message") + kBreak + labelled("Runtime Exception", error.type) +
                     labelled("Error", std::to_string(error.errorNumber)) +
                     labelled("Message", Helpers::WithURLsRedacted(error.message)) +
                     labelled("Reason", Helpers::WithURLsRedacted(error.reason));
  // No break follows the location, because listSection starts with one of its own.
  if (!error.location.empty()) text += "<b>Location:</b> " + Literal(error.location);
  std::vector<std::string> frames, lines;
  for (const auto& frame : error.frames) frames.push_back(Literal(frame));
  for (const auto& line : error.log) lines.push_back(logLine(line));
  return text + listSection("Stack", frames) + listSection("Log Messages", lines);
}

std::string Heading(const std::string& type, const std::string& version, const std::string& buildDate) {
  return type + " Gullrake " + version + " / " + buildDate;
}

std::string Body(const Form& form, const std::string& heading, const std::string& infoSystem,
                 const std::string& infoSettings, const std::string& infoError) {
  std::string body = "<h1>" + Literal(heading) + "</h1>" + kBreak;
  if (form.sendSystemProfile) body += infoSystem;
  body += infoSettings;
  if (form.typeIndex == 0) body += section("User Rating") + kBreak + std::to_string(form.rating) + " Stars" + kBreak;
  if (std::string email = Trim(form.email); !email.empty())
    body += section("eMail Address") + kBreak + Literal(email) + kBreak;
  if (!Trim(form.description).empty()) {
    // Tags typed into it are removed (a typed line break is a line end); what is left is sent as typed.
    const std::string typed = RegExExtensions::StripTags(ReplaceAll(form.description, "\r\n", "\n"));
    // Escaping must come before line ends become breaks, or the break tags themselves would be
    // escaped and read as text. "one\r\ntwo" arrives here as "one\ntwo" and leaves as two lines
    // joined by a break tag.
    std::string lines = ReplaceAll(Literal(typed), "\n", kBreak);
    // By now the line feeds are tags, so Trim takes spaces at the ends but leaves typed blank
    // lines there.
    body += section("Description") + kBreak + Trim(lines) + kBreak + kBreak;
  }
  return body + infoError;
}

std::string Subject(const std::string& version, const std::string& type) {
  return "Gullrake v" + version + " - " + type;
}

bool ValidAddress(const std::string& address) {
  // The allowed characters leave out "?", "&" and "%", because MailLink inserts the address
  // unencoded and these would change the link's meaning. The dotted part may be absent: "me@host"
  // passes, while "me@host..org", "me@" and an empty text fail.
  return RegExExtensions::MatchWhole(address, "[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*") != nullptr;
}

std::string MailLink(const std::string& address, const std::string& subject, const std::string& body) {
  // Subject and body are encoded separately, so an "&" typed in either stays text and does not
  // start another field of the link.
  return "mailto:" + address + "?subject=" + TextExtensions::URLEncode(subject) +
         "&body=" + TextExtensions::URLEncode(body);
}

}  // namespace FeedbackReport
