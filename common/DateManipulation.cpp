#include "common/DateManipulation.h"

#include "common/RegExExtensions.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/TextFunctions.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct Clock {
  int hour = 0, minute = 0, second = 0;
};

// H:MM or H:MM:SS; midnight for anything else.
Clock clockOf(const std::string& word) {
  auto time = RegExExtensions::MatchWhole(word, R"((\d{1,2}):(\d\d)(?::(\d\d))?)");
  if (!time) return {};
  Clock clock{std::stoi(time->SubExpressionString(1)), std::stoi(time->SubExpressionString(2)),
              time->SubExpressionStartB(3) >= 0 ? std::stoi(time->SubExpressionString(3)) : 0};
  if (clock.hour > 23 || clock.minute > 59 || clock.second > 60) return {};
  clock.second = std::min(clock.second, 59);
  return clock;
}

// Hours east of UTC of a numeric ("+0200", "-05:30") or named zone; 0 for none or an unknown one;
// nullopt for a numeric zone beyond a day, which no stored text holds.
std::optional<double> offsetOf(const std::string& word) {
  if (auto numeric = RegExExtensions::MatchWhole(word, R"(([+-])(\d\d):?(\d\d))")) {
    int hours = std::stoi(numeric->SubExpressionString(2));
    int minutes = std::stoi(numeric->SubExpressionString(3));
    if (minutes > 59 || hours * 60 + minutes > 24 * 60) return std::nullopt;
    return (hours + minutes / 60.0) * (numeric->SubExpressionString(1) == "-" ? -1 : 1);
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

double momentOf(const Date& date) { return date.TotalSeconds() - date.GMTOffset() * 3600; }

void take(DatePro& result, const Date& date) {
  result.GMTOffset(date.GMTOffset());
  result.TotalSeconds(date.TotalSeconds());
}

}  // namespace

namespace DateManipulation {

bool ParseDateAndTime(const std::string& text, DatePro& result) {
  const std::string trimmed = Trim(text);
  if (RegExExtensions::MatchWhole(trimmed, R"(\d{4}-\d\d-\d\d[Tt ]\d\d:\d\d\S*)")) {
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
