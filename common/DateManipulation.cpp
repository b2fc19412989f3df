#include "common/DateManipulation.h"

#include "common/DigitScan.h"
#include "common/RegExExtensions.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct Clock {
  int hour = 0, minute = 0, second = 0;
};

using DigitScan::Digits;
using DigitScan::Number;

// H:MM or H:MM:SS; midnight for anything else.
Clock clockOf(const std::string& word) {
  const std::size_t hourDigits = Digits(word, 0, 2) ? 2 : 1;
  const std::size_t minutes = hourDigits + 1;
  if (!Digits(word, 0, hourDigits) || word.size() < minutes + 2 || word[hourDigits] != ':' || !Digits(word, minutes, 2))
    return {};
  const bool seconds = word.size() == minutes + 5 && word[minutes + 2] == ':' && Digits(word, minutes + 3, 2);
  if (word.size() != minutes + 2 && !seconds) return {};
  Clock clock{Number(word, 0, hourDigits), Number(word, minutes, 2), seconds ? Number(word, minutes + 3, 2) : 0};
  if (clock.hour > 23 || clock.minute > 59 || clock.second > 60) return {};
  clock.second = std::min(clock.second, 59);
  return clock;
}

// Hours east of UTC of a numeric ("+0200", "-05:30") or named zone; 0 for none or an unknown one;
// nullopt for a numeric zone beyond a day, which no stored text holds.
std::optional<double> offsetOf(const std::string& word) {
  const std::size_t minutesAt = word.size() == 6 && word[3] == ':' ? 4 : 3;
  if ((word.size() == 5 || minutesAt == 4) && (word[0] == '+' || word[0] == '-') && Digits(word, 1, 2) &&
      Digits(word, minutesAt, 2)) {
    int hours = Number(word, 1, 2);
    int minutes = Number(word, minutesAt, 2);
    if (minutes > 59 || hours * 60 + minutes > 24 * 60) return std::nullopt;
    return (hours + minutes / 60.0) * (word[0] == '-' ? -1 : 1);
  }
  static const struct {
    const char* name;
    double offset;
  } named[] = {{"GMT", 0},  {"UT", 0},   {"UTC", 0},  {"Z", 0},    {"EST", -5}, {"EDT", -4},
               {"CST", -6}, {"CDT", -5}, {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}};
  for (const auto& zone : named)
    if (StrComp(word, zone.name) == 0) return zone.offset;
  if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]))) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (letter >= 'A' && letter <= 'I') return letter - 'A' + 1;
    if (letter >= 'K' && letter <= 'M') return letter - 'K' + 10;
    if (letter >= 'N' && letter <= 'Y') return -(letter - 'N' + 1);
  }
  return 0;
}

// Whether the text reads "YYYY-MM-DD" ("T" | "t" | " ") "HH:MM" and then no white space.
bool isStampShaped(const std::string& text) {
  return DigitScan::StampStart(text) &&
         std::none_of(text.begin() + 16, text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

double momentOf(const Date& date) { return date.TotalSeconds() - date.GMTOffset() * 3600; }

void take(DatePro& result, const Date& date) {
  result.GMTOffset(date.GMTOffset());
  result.TotalSeconds(date.TotalSeconds());
}

}  // namespace

namespace DateManipulation {

bool ParseDateAndTime(const std::string& text, DatePro& result) {
  const std::string trimmed = Trim(text);
  if (isStampShaped(trimmed)) {
    try {
      DatePro stored(result);
      stored.ISO8601(trimmed);
      take(result, stored);
      return true;
    } catch (const UnsupportedFormatException&) {
      auto zone = RegExExtensions::MatchWhole(trimmed, R"(.*\d([+-]\d\d:?\d\d))");
      if (zone && !offsetOf(zone->SubExpressionString(1))) return false;
    }
  }
  std::shared_ptr<Date> day;
  if (!ParseDate(text, day) || !day) return false;
  std::vector<std::string> words = Split(text, " ");
  std::string timeWord, zoneWord;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].find(':') == std::string::npos) continue;
    timeWord = words[i];
    if (i + 1 < words.size()) zoneWord = words[i + 1];
    break;
  }
  Clock clock = clockOf(timeWord);
  std::optional<double> offset = offsetOf(zoneWord);
  if (!offset) return false;
  take(result, Date(day->Year(), day->Month(), day->Day(), clock.hour, clock.minute, clock.second, *offset));
  return true;
}

bool isWithinDays(const Date& date, int days) {
  DatePro now;
  Date midnight(now.Year(), now.Month(), now.Day(), 0, 0, 0, now.GMTOffset());
  return std::round((momentOf(date) - momentOf(midnight)) / 86400) > -days;
}

}  // namespace DateManipulation
