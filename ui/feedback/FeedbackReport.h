// The texts of a feedback report, built from the form, the machine facts and the error alone. Report
// pieces are light markup (<h1>, <h2>, <b> and the line break <br/>) made plain by RemoveTags; every
// text that comes from the user, the system or an error goes in as literal text, so a "<" or "&" in
// it reads in the report as it was typed.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace FeedbackReport {

struct MachineFacts {
  std::string operatingSystem;
  std::string cpuSpeed;
  std::string cpuType;  // trimmed in the report
  double memoryBytes = 0;
  std::string machineModel;
  std::string osVersion;  // as the version tool printed it, line end included
  int screenWidth = 0, screenHeight = 0;
  double scalingFactor = 1;
};

struct ErrorFacts {
  std::string type;  // the error's kind in words, "" when it has none
  int errorNumber = 0;
  std::string message, reason;
  std::string location;  // "" for none
  std::vector<std::string> frames;
  std::deque<std::string> log;  // whole log lines, oldest first
};

struct Form {
  std::string type;  // the chosen type's text
  int typeIndex = 0;  // 0 feedback (sends the rating), 1 support request, 2 bug report
  bool sendSystemProfile = true;
  std::int64_t rating = 0;
  std::string email, description;
};

// Text escaped to read literally in the markup.
std::string Literal(const std::string& text);
// The markup made plain text.
std::string PlainText(const std::string& markup);

// The machine-information section.
std::string MachineInfo(const MachineFacts& facts);
// The settings section; the setting's text form ("True", "False").
std::string SettingsInfo(const std::string& automaticUpdates);
// The error section with its stack and log sections; each log line loses its level tag. URLs in
// the message, the reason and the log lines lose user-info, query and fragment.
std::string ErrorInfo(const ErrorFacts& error);

// The heading: type, product, version and the build's date ("YYYY-MM-DDTHH:MM:SS").
std::string Heading(const std::string& type, const std::string& version, const std::string& buildDate);
// The whole report in markup: heading, the machine section when the form sends the profile, the
// settings, the rating (feedback only), the e-mail address and description when not blank, the error.
std::string Body(const Form& form, const std::string& heading, const std::string& infoSystem,
                 const std::string& infoSettings, const std::string& infoError);
std::string Subject(const std::string& version, const std::string& type);

// Whether the text is one plain mail address (local part, "@", domain), fit to stand in a mail link.
bool ValidAddress(const std::string& address);
// "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body percent-encoded as
// UTF-8 with line ends as %0D%0A. The address must be valid.
std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);

}  // namespace FeedbackReport
