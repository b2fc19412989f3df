// The report's texts without a window: the System tab, the error section, the mail body and the
// mail link, which decodes back to exactly the subject and body built.
#include "ui/feedback/FeedbackReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace FeedbackReport;

MachineFacts sampleFacts() {
  MachineFacts facts;
  facts.operatingSystem = "Debian GNU/Linux 12 (bookworm), Linux 6.1.0, GNUstep 1.28.0";
  facts.cpuSpeed = "2.4 GHz";
  facts.cpuType = "  Intel(R) Core(TM) i5 <rev 3> \n";
  facts.memoryBytes = 16706437120.9;
  facts.machineModel = "Standard PC (Q35 + ICH9, 2009)";
  facts.osVersion = "12.5\n";
  facts.screenWidth = 1280;
  facts.screenHeight = 800;
  facts.scalingFactor = 1.0;
  return facts;
}

TEST(FeedbackReport, TheSystemTabListsTheMachineThenTheSettings) {
  EXPECT_EQ(PlainText(MachineInfo(sampleFacts()) + SettingsInfo("False")),
            "_______ Machine Info _______\n"
            "Operating System: Debian GNU/Linux 12 (bookworm), Linux 6.1.0, GNUstep 1.28.0\n"
            "CPU Speed: 2.4 GHz\n"
            "CPU Type: Intel(R) Core(TM) i5 <rev 3>\n"
            "RAM Size: 15.56 GB\n"
            "Machine Model: Standard PC (Q35 + ICH9, 2009)\n"
            "OS Version: 12.5\n"
            "\n"  // the version tool's own line end
            "Screen Width: 1280\n"
            "Screen Height: 800\n"
            "Retina: False\n"
            "\n"
            "_______ Settings _______\n"
            "Automatic Updates: False");
}

TEST(FeedbackReport, MachineValuesAtTheirLimits) {
  struct Case {
    double scale, memory;
    const char* retina;
    const char* ram;
  };
  for (const Case& c : {Case{2.0, 0, "Retina: True", "RAM Size: Zero KB"}, Case{1.99, 1023.9, "Retina: False", "RAM Size: 1023 bytes"},
                        Case{3.0, -5, "Retina: True", "RAM Size: Zero KB"}}) {
    MachineFacts facts;
    facts.scalingFactor = c.scale;
    facts.memoryBytes = c.memory;
    const std::string text = PlainText(MachineInfo(facts)) + "\n";
    EXPECT_NE(text.find(std::string("\n") + c.retina + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\n") + c.ram + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nCPU Speed: \nCPU Type: \n"), std::string::npos) << "unknown facts keep their labels";
  }
}

ErrorFacts sampleError() {
  ErrorFacts error;
  error.type = "Nil Object Exception";
  error.errorNumber = 42;
  error.message = "x < 5 && y > 2";
  error.reason = "the feed went away";
  error.location = "Unknown (caught at app level)";
  error.frames = {"GurkSocket.ProcessPage(String)", "App.Event_Open()"};
  error.log = {"<debug>   [2026-12-17T10:00:00] GurkCore.CheckNow :: Checking 2 feeds",
               "<runtime>   [2026-12-17T10:00:01] (42) the feed went away ::: Unknown (caught at app level)"};
  return error;
}

TEST(FeedbackReport, TheErrorSectionWithItsStackAndLog) {
  EXPECT_EQ(PlainText(ErrorInfo(sampleError())),
            "_______ Error Message _______\n"
            "Runtime Exception: Nil Object Exception\n"
            "Error: 42\n"
            "Message: x < 5 && y > 2\n"
            "Reason: the feed went away\n"
            "Location: Unknown (caught at app level)\n"
            "_______ Stack _______\n"
            "GurkSocket.ProcessPage(String)\n"
            "App.Event_Open()\n"
            "\n"
            "_______ Log Messages _______\n"
            "   [2026-12-17T10:00:00] GurkCore.CheckNow :: Checking 2 feeds\n"
            "   [2026-12-17T10:00:01] (42) the feed went away ::: Unknown (caught at app level)");
}

TEST(FeedbackReport, ErrorSectionsThatAreLeftOut) {
  struct Case {
    const char* name;
    void (*change)(ErrorFacts&);
    const char* expected;
  };
  const Case cases[] = {
      {"no location: an empty line before the stack",
       [](ErrorFacts& e) { e.location.clear(), e.log.clear(); },
       "Reason: the feed went away\n\n_______ Stack _______\nGurkSocket.ProcessPage(String)\nApp.Event_Open()"},
      {"no readable frames: no stack",
       [](ErrorFacts& e) { e.frames.clear(), e.log.resize(1); },
       "Location: Unknown (caught at app level)\n_______ Log Messages _______\n"
       "   [2026-12-17T10:00:00] GurkCore.CheckNow :: Checking 2 feeds"},
      {"neither: the location ends it",
       [](ErrorFacts& e) { e.frames.clear(), e.log.clear(); },
       "Reason: the feed went away\nLocation: Unknown (caught at app level)"},
      {"an unknown kind and a line without a tag",
       [](ErrorFacts& e) { e.type.clear(), e.frames.clear(), e.log = {"<b>not a level</b> <3"}; },
       "Location: Unknown (caught at app level)\n_______ Log Messages _______\n<b>not a level</b> <3"},
  };
  for (const Case& c : cases) {
    ErrorFacts error = sampleError();
    c.change(error);
    const std::string text = PlainText(ErrorInfo(error));
    EXPECT_TRUE(text.size() >= std::string(c.expected).size() &&
                text.compare(text.size() - std::string(c.expected).size(), std::string::npos, c.expected) == 0)
        << c.name << ":\n" << text;
    if (error.type.empty()) {
      EXPECT_NE(text.find("Runtime Exception: \n"), std::string::npos) << text;
    }
  }
}

TEST(FeedbackReport, URLsInTheErrorAndLogLoseTheirSecrets) {
  ErrorFacts error = sampleError();
  error.message = "cannot read https://me:secret@example.org/feed?token=t1";
  error.reason = error.message;
  error.log = {"<debug>   [2026-12-17T10:00:00] fetching https://example.org/feed?token=t1"};
  const std::string text = PlainText(ErrorInfo(error));
  EXPECT_EQ(text.find("secret"), std::string::npos) << text;
  EXPECT_EQ(text.find("t1"), std::string::npos) << text;
  EXPECT_NE(text.find("Message: cannot read https://example.org/feed\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   [2026-12-17T10:00:00] fetching https://example.org/feed"), std::string::npos) << text;
}

Form sampleForm() {
  Form form;
  form.type = "Feedback";
  form.rating = 4;
  form.email = "  someone@example.org \t";
  form.description = "  \nIt <b>works</b> & so\n\nthe x<5 case #1 ?\n";
  return form;
}

TEST(FeedbackReport, TheBodyHoldsTheFormsSections) {
  const std::string heading = Heading("Feedback", "2.1", "2026-12-17T09:30:00");
  EXPECT_EQ(heading, "Feedback Gullrake 2.1 / 2026-12-17T09:30:00");
  const std::string system = MachineInfo(sampleFacts()), settings = SettingsInfo("True");
  EXPECT_EQ(PlainText(Body(sampleForm(), heading, system, settings, "")),
            "Feedback Gullrake 2.1 / 2026-12-17T09:30:00\n" + PlainText(system) + "\n\n" + PlainText(settings) +
                "\n\n"
                "_______ User Rating _______\n"
                "4 Stars\n"
                "_______ eMail Address _______\n"
                "someone@example.org\n"
                "_______ Description _______\n"
                "\nIt works & so\n\nthe x<5 case #1 ?");
}

TEST(FeedbackReport, WhatEachFormChoiceLeavesOut) {
  const std::string system = MachineInfo(sampleFacts()), settings = SettingsInfo("False");
  struct Case {
    const char* name;
    void (*change)(Form&);
    const char* present;
    const char* absent;
  };
  const Case cases[] = {
      {"feedback never rated: 0 stars", [](Form& f) { f.rating = 0; }, "_______ User Rating _______\n0 Stars\n", ""},
      {"a support request: no rating", [](Form& f) { f.typeIndex = 1, f.type = "Support Request"; }, "", "User Rating"},
      {"a bug report: no rating", [](Form& f) { f.typeIndex = 2, f.type = "Bug-Report"; }, "", "Stars"},
      {"a blank e-mail", [](Form& f) { f.email = " \t "; }, "", "eMail Address"},
      {"a blank description", [](Form& f) { f.description = " \n \n"; }, "", "Description"},
      {"no profile: no machine section, settings kept", [](Form& f) { f.sendSystemProfile = false; },
       "_______ Settings _______", "Machine Info"},
      {"a typed <br> is a line end", [](Form& f) { f.description = "one<br>two"; }, "one\ntwo", "<br>"},
      {"typed tags are removed, a lone < stays", [](Form& f) { f.description = "a <i>b</i> <!-- c --> x<5"; },
       "a b  x<5", "<i>"},
  };
  for (const Case& c : cases) {
    Form form = sampleForm();
    c.change(form);
    const std::string text = PlainText(Body(form, "heading", system, settings, ""));
    EXPECT_NE(text.find(c.present), std::string::npos) << c.name << ":\n" << text;
    if (*c.absent != '\0') {
      EXPECT_EQ(text.find(c.absent), std::string::npos) << c.name << ":\n" << text;
    }
  }
}

TEST(FeedbackReport, TheErrorComesLast) {
  const std::string text =
      PlainText(Body(sampleForm(), "heading", "", SettingsInfo("False"), ErrorInfo(sampleError())));
  EXPECT_LT(text.find("_______ Description _______"), text.find("_______ Error Message _______"));
  EXPECT_EQ(text.substr(text.rfind('\n') + 1),
            "   [2026-12-17T10:00:01] (42) the feed went away ::: Unknown (caught at app level)");
}

int hexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Percent-decoding; the test fails on a "%" not followed by two upper-case hexadecimal digits.
std::string decoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    EXPECT_LE(i + 2, text.size() - 1) << text;
    const std::string digits = text.substr(i + 1, 2);
    EXPECT_EQ(digits.find_first_not_of("0123456789ABCDEF"), std::string::npos) << digits;
    out += static_cast<char>(hexValue(digits[0]) * 16 + hexValue(digits[1]));
    i += 2;
  }
  return out;
}

TEST(FeedbackReport, TheMailLinkDecodesBackToTheSubjectAndBody) {
  std::string longLog;
  for (int i = 0; i < 52; ++i)
    longLog += "   [2026-12-17T10:00:00] No history file found for https://example.org/feed?a=1&b=2#top\n";
  struct Case {
    const char* name;
    std::string subject, body, bodyInLink;  // bodyInLink: the body with CR LF line ends
  };
  const Case cases[] = {
      {"plain", Subject("2.1", "Feedback"), "Hello", "Hello"},
      {"accents", Subject("2.1b3", "Bug-Report"), "Grüße, café, 東京 ★", "Grüße, café, 東京 ★"},
      {"line ends", Subject("2.1", "Support Request"), "one\ntwo\r\nthree\n\n", "one\r\ntwo\r\nthree\r\n\r\n"},
      {"header-like text", Subject("2.1", "Feedback"), "a&cc=evil@example.org&body=x?subject=y#frag 100% +1=2",
       "a&cc=evil@example.org&body=x?subject=y#frag 100% +1=2"},
      {"a long log", Subject("2.1", "Bug-Report"), longLog, ""},
  };
  for (const Case& c : cases) {
    const std::string link = MailLink("feedback@example.org", c.subject, c.body);
    const std::string head = "mailto:feedback@example.org?subject=";
    ASSERT_EQ(link.rfind(head, 0), 0u) << c.name;
    const std::string query = link.substr(head.size());
    const std::size_t body = query.find("&body=");
    ASSERT_NE(body, std::string::npos) << c.name;
    const std::string subjectPart = query.substr(0, body), bodyPart = query.substr(body + 6);
    for (const std::string& part : {subjectPart, bodyPart})
      EXPECT_EQ(part.find_first_of("&#?= +\r\n\"<>"), std::string::npos) << c.name << ": " << part.substr(0, 80);
    EXPECT_EQ(decoded(subjectPart), c.subject) << c.name;
    std::string expectedBody = c.bodyInLink.empty() ? c.body : c.bodyInLink;
    if (c.bodyInLink.empty()) {
      expectedBody.clear();
      for (char ch : c.body) expectedBody += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    EXPECT_EQ(decoded(bodyPart), expectedBody) << c.name;
  }
  EXPECT_EQ(Subject("2.1", "Feedback"), "Gullrake v2.1 - Feedback");
}

TEST(FeedbackReport, OnlyAPlainAddressStandsInTheLink) {
  struct Case {
    const char* address;
    bool valid;
  };
  for (const Case& c : {Case{"feedback@example.org", true}, Case{"first.last+tag@mail.example.co.uk", true},
                        Case{"", false}, Case{"feedback", false}, Case{"@example.org", false},
                        Case{"a@b.org?cc=evil@example.org", false}, Case{"a@b.org&body=x", false},
                        Case{"a b@example.org", false}, Case{"a@example.org,b@example.org", false},
                        Case{"a@example..org", false}, Case{"a@example.org\n", false}, Case{"a%40b@example.org", false}}) {
    EXPECT_EQ(ValidAddress(c.address), c.valid) << c.address;
  }
}

}  // namespace
