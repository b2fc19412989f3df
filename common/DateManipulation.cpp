#include "common/DateManipulation.h"

#include "common/DigitScan.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

struct Clock {
  int hour = 0, minute = 0, second = 0;
  // What the time word holds after the clock: a zone written against it ("Z", "+02:00").
  std::string zone;
};

using DigitScan::Digits;
using DigitScan::Number;

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// H:MM or H:MM:SS, the seconds with any fraction (dropped), then perhaps a zone; nothing for
// anything else.
std::optional<Clock> clockOf(const std::string& word) {
  const std::size_t hourDigits = Digits(word, 0, 2) ? 2 : 1;
  const std::size_t minutes = hourDigits + 1;
  if (!Digits(word, 0, hourDigits) || word.size() < minutes + 2 || word[hourDigits] != ':' || !Digits(word, minutes, 2))
    return std::nullopt;
  std::size_t end = minutes + 2;
  const bool seconds = word.size() > end && word[end] == ':';
  if (seconds) {
    if (!Digits(word, end + 1, 2)) return std::nullopt;
    end += 3;
    if (word.size() > end + 1 && word[end] == '.' && Digits(word, end + 1, 1))
      for (++end; end < word.size() && Digits(word, end, 1);) ++end;
  }
  Clock clock{Number(word, 0, hourDigits), Number(word, minutes, 2), seconds ? Number(word, minutes + 3, 2) : 0,
              word.substr(end)};
  if (clock.hour > 23 || clock.minute > 59 || clock.second > 60) return std::nullopt;
  clock.second = std::min(clock.second, 59);
  return clock;
}

// The 1-based place of the three letters at `at` among `names` (three lower-case letters each),
// compared ignoring case; 0 when they are none of them.
int nameAt(const std::string& text, std::size_t at, std::string_view names) {
  if (text.size() < at + 3) return 0;
  // Only three ASCII letters can lower to a name: any other character changes the length.
  char letters[3];
  for (std::size_t index = 0; index < 3; ++index) {
    const char c = text[at + index];
    letters[index] = ascii::lower(c);
  }
  for (std::size_t index = 0; index + 3 <= names.size(); index += 3)
    if (names[index] == letters[0] && names[index + 1] == letters[1] && names[index + 2] == letters[2])
      return static_cast<int>(index / 3) + 1;
  return 0;
}

// The word of `text` from `at` up to the next blank or the end.
std::string wordAt(const std::string& text, std::size_t at) {
  if (at >= text.size()) return "";
  return text.substr(at, text.find(' ', at) - at);
}

// The words of the text between runs of blanks.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words = Split(text, " ");
  std::erase(words, "");
  return words;
}

struct Written {
  int year = 0, month = 0, day = 0;
  std::string timeWord, zoneWord;
  // Whether anything but a comment in parentheses follows the zone.
  bool more = false;
};

// Whether the text from `at` on is empty or a comment in parentheses ("(CEST)").
bool onlyComment(const std::string& text, std::size_t at) {
  const std::size_t start = std::min(text.size(), at);
  const std::size_t first = text.find_first_not_of(' ', start);
  return first == std::string::npos || (text[first] == '(' && text.back() == ')');
}

// The form feeds write most, "Www, DD Mmm YYYY HH:MM:SS ZONE" (a one-digit day too), read without
// splitting the text; false for anything else, which the general reader takes. Days past the 28th
// are left to it as well, as it knows the lengths of the months.
bool readUsualForm(const std::string& text, Written& written) {
  if (nameAt(text, 0, "sunmontuewedthufrisat") == 0 || text.compare(3, 2, ", ") != 0) return false;
  const std::size_t dayDigits = Digits(text, 5, 2) ? 2 : 1;
  const std::size_t monthAt = 5 + dayDigits + 1, yearAt = monthAt + 4, timeAt = yearAt + 5;
  if (!Digits(text, 5, dayDigits) || text.size() < timeAt || text[monthAt - 1] != ' ' || text[yearAt - 1] != ' ' ||
      !Digits(text, yearAt, 4) || text[timeAt - 1] != ' ')
    return false;
  written.day = Number(text, 5, dayDigits);
  written.month = nameAt(text, monthAt, "janfebmaraprmayjunjulaugsepoctnovdec");
  written.year = Number(text, yearAt, 4);
  written.timeWord = wordAt(text, timeAt);
  const std::size_t zoneAt = std::min(text.find_first_not_of(' ', timeAt + written.timeWord.size()), text.size());
  if (text.compare(zoneAt, 1, "(") != 0) written.zoneWord = wordAt(text, zoneAt);
  written.more = !onlyComment(text, zoneAt + written.zoneWord.size());
  return written.month != 0 && written.day >= 1 && written.day <= 28 && written.timeWord.find(':') != std::string::npos;
}

// The same parts as the general reader finds them: the calendar date from the framework's
// reader, the first word holding ":" as the time and the word after it as the zone.
bool readAnyForm(const std::string& text, Written& written) {
  written = {};
  std::shared_ptr<Date> day;
  if (!ParseDate(text, day) || !day) return false;
  written.year = day->Year();
  written.month = day->Month();
  written.day = day->Day();
  std::vector<std::string> words = wordsOf(text);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].find(':') == std::string::npos) continue;
    written.timeWord = words[i];
    std::size_t next = i + 1;
    // The date's year may follow the time ("Sun Jan  4 16:29:06 2004") or its zone
    // ("Sun Jul 15 01:16:00 +0000 2012").
    auto isYear = [&](std::size_t at) {
      return at < words.size() && words[at].size() == 4 && Digits(words[at], 0, 4) && Number(words[at], 0, 4) == written.year;
    };
    if (isYear(next)) ++next;
    else if (next < words.size() && !words[next].starts_with('(')) written.zoneWord = words[next++];
    if (isYear(next)) ++next;
    written.more = next < words.size() && !(words[next].starts_with('(') && words.back().ends_with(')'));
    break;
  }
  return true;
}

// Hours east of UTC of a numeric zone "+0200", "-05:30" or "+02"; nothing for any other text or
// a zone beyond a day, which no stored text holds.
std::optional<double> numericOffset(std::string_view word) {
  const bool hoursOnly = word.size() == 3;
  const std::size_t minutesAt = word.size() == 6 && word[3] == ':' ? 4 : 3;
  if (!(word.size() == 5 || minutesAt == 4 || hoursOnly) || (word[0] != '+' && word[0] != '-') || !Digits(word, 1, 2) ||
      !(hoursOnly || Digits(word, minutesAt, 2)))
    return std::nullopt;
  int hours = Number(word, 1, 2);
  int minutes = hoursOnly ? 0 : Number(word, minutesAt, 2);
  if (minutes > 59 || hours * 60 + minutes > 24 * 60) return std::nullopt;
  return (hours + minutes / 60.0) * (word[0] == '-' ? -1 : 1);
}

// The day of the month's first Sunday.
int firstSunday(int year, int month) { return 1 + (8 - Date(year, month, 1, 0, 0, 0, 0).DayOfWeek()) % 7; }

// The day of the last Sunday of a month of `length` days.
int lastSunday(int year, int month, int length) {
  return length - (Date(year, month, length, 0, 0, 0, 0).DayOfWeek() - 1);
}

// Whether daylight-saving time is in force at the wall-clock time in the United States and Canada:
// from 2:00 on its first day to 2:00 on its last, so that an hour the clocks skip reads as daylight
// time and one they repeat as its first pass. Nothing before 1976, whose rules are not kept here.
std::optional<bool> northAmericanSummer(const Written& at, int hour) {
  if (at.year < 1976) return std::nullopt;
  int startMonth = 4, startDay = at.year < 1987 ? lastSunday(at.year, 4, 30) : firstSunday(at.year, 4);
  int endMonth = 10, endDay = lastSunday(at.year, 10, 31);
  if (at.year >= 2007) {
    startMonth = 3;
    startDay = firstSunday(at.year, 3) + 7;
    endMonth = 11;
    endDay = firstSunday(at.year, 11);
  }
  const auto moment = std::make_tuple(at.month, at.day, hour);
  return moment >= std::make_tuple(startMonth, startDay, 2) && moment < std::make_tuple(endMonth, endDay, 2);
}

// Hours east of UTC, at the wall-clock date `at` and `hour`, of the zone word: numeric, GMT or UTC
// with a numeric offset ("GMT-01:01", "UTC+0530"), "Etc/" or named; 0 for none. Nothing for a
// zone not known or not read whole.
std::optional<double> offsetOf(const std::string& word, const Written& at, int hour) {
  if (word.empty()) return 0.0;
  if (word[0] == '+' || word[0] == '-') return numericOffset(word);
  for (const char* utc : {"GMT", "UTC"})
    if (word.size() > 3 && SameText(word.substr(0, 3), utc) && (word[3] == '+' || word[3] == '-'))
      return numericOffset(std::string_view(word).substr(3));
  // The zones "Etc/GMT", "Etc/UTC" and "Etc/GMT+5", whose sign is POSIX's: five hours west.
  if (word.size() > 4 && SameText(word.substr(0, 4), "Etc/")) {
    const std::string zone = word.substr(4);
    for (const char* utc : {"GMT", "GMT0", "UTC", "UCT", "Universal", "Zulu", "Greenwich"})
      if (SameText(zone, utc)) return 0.0;
    const std::size_t hourDigits = zone.size() - 4;
    if ((hourDigits == 1 || hourDigits == 2) && SameText(zone.substr(0, 3), "GMT") &&
        (zone[3] == '+' || zone[3] == '-') && Digits(zone, 4, hourDigits) && Number(zone, 4, hourDigits) <= 14)
      return Number(zone, 4, hourDigits) * (zone[3] == '+' ? -1.0 : 1.0);
    return std::nullopt;
  }
  struct Zone {
    const char* name;
    double offset;
  };
  static const Zone named[] = {
      {"GMT", 0},  {"UT", 0},   {"UTC", 0},  {"Z", 0},    {"EST", -5},  {"EDT", -4}, {"CST", -6}, {"CDT", -5},
      {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}, {"WET", 0},   {"WEST", 1}, {"BST", 1},  {"CET", 1},
      {"CEST", 2}, {"MET", 1},  {"MEST", 2}, {"EET", 2},  {"EEST", 3},  {"MSK", 3},  {"JST", 9}};
  for (const auto& zone : named)
    if (SameText(word, zone.name)) return zone.offset;
  // The North American zones named without telling standard from daylight time, by their
  // standard offsets.
  static const Zone generic[] = {{"AT", -4}, {"ET", -5}, {"CT", -6}, {"MT", -7}, {"PT", -8}};
  for (const auto& zone : generic)
    if (SameText(word, zone.name)) {
      const std::optional<bool> summer = northAmericanSummer(at, hour);
      if (!summer) return std::nullopt;
      return zone.offset + (*summer ? 1 : 0);
    }
  if (word.size() == 1 && ascii::isLetter(word[0])) {
    const char letter = ascii::upper(word[0]);
    if (letter >= 'A' && letter <= 'I') return letter - 'A' + 1;
    if (letter >= 'K' && letter <= 'M') return letter - 'K' + 10;
    if (letter >= 'N' && letter <= 'Y') return -(letter - 'N' + 1);
  }
  return std::nullopt;
}

double momentOf(const Date& date) { return date.TotalSeconds() - date.GMTOffset() * 3600; }

void take(DatePro& result, const Date& date) {
  result.GMTOffset(date.GMTOffset());
  result.TotalSeconds(date.TotalSeconds());
}

}  // namespace

namespace DateManipulation {

bool ParseDateAndTime(const std::string& text, DatePro& result) {
  // White space of any kind and length stands between two words.
  std::string trimmed = Trim(text);
  std::ranges::replace_if(trimmed, isBlank, ' ');
  // A stamp "YYYY-MM-DDTHH:MM...": its date and its time as two words.
  if (DigitScan::StampStart(trimmed)) trimmed[10] = ' ';
  Written written;
  if (!readUsualForm(trimmed, written) && !readAnyForm(trimmed, written)) return false;
  // Without a time word the date is midnight; a time or zone that cannot be read whole leaves the
  // date unread rather than wrong.
  std::optional<Clock> clock = written.timeWord.empty() ? Clock{} : clockOf(written.timeWord);
  if (!clock || written.more || (!clock->zone.empty() && !written.zoneWord.empty())) return false;
  std::optional<double> offset = offsetOf(clock->zone.empty() ? written.zoneWord : clock->zone, written, clock->hour);
  if (!offset) return false;
  take(result, Date(written.year, written.month, written.day, clock->hour, clock->minute, clock->second, *offset));
  return true;
}

bool isWithinDays(const Date& date, int days) {
  DatePro now;
  Date midnight(now.Year(), now.Month(), now.Day(), 0, 0, 0, now.GMTOffset());
  return std::round((momentOf(date) - momentOf(midnight)) / 86400) > -days;
}

}  // namespace DateManipulation
