// The free-text date recogniser.
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

struct Word {
  std::string text;
  bool number;
};

// The words of the text without times (holding ":") and zones (starting with a sign),
// split at every character that is neither a letter nor a digit.
std::vector<Word> wordsOf(const std::string& text) {
  std::vector<Word> words;
  for (std::string blankSeparated : Split(ReplaceAll(ReplaceAll(text, "\t", " "), ",", " "), " ")) {
    // An ISO date-time: the date before the "T".
    const std::size_t t = blankSeparated.find_first_of("Tt");
    if (t != std::string::npos && t > 0 && ascii::isDigit(blankSeparated[t - 1]))
      blankSeparated.resize(t);
    if (blankSeparated.find(':') != std::string::npos || blankSeparated.starts_with('+') ||
        blankSeparated.starts_with('-'))
      continue;
    std::string current;
    auto flush = [&] {
      if (!current.empty()) words.push_back({current, ascii::isDigit(current[0])});
      current.clear();
    };
    for (char c : blankSeparated) {
      const bool alphanumeric = ascii::isAlnum(c);
      if (!alphanumeric || (!current.empty() && ascii::isDigit(c) != ascii::isDigit(current[0]))) flush();
      if (alphanumeric) current += c;
    }
    flush();
  }
  return words;
}

int monthNamed(const std::string& word) {
  static constexpr std::array<std::string_view, 12> names = {"jan", "feb", "mar", "apr", "may", "jun",
                                                             "jul", "aug", "sep", "oct", "nov", "dec"};
  if (word.size() < 3) return 0;
  const std::string lower = Lowercase(word);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (lower.starts_with(names[i])) return static_cast<int>(i) + 1;
  return 0;
}

int fullYear(const std::string& digits) {
  const int year = std::stoi(digits);
  if (digits.size() > 2) return year;
  return year < 50 ? 2000 + year : 1900 + year;
}

int daysIn(int year, int month) {
  static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Whether `text` is runs of digits between hyphens as `shape` gives their lengths ("4-2" for
// "2003-12").
bool shaped(std::string_view text, std::string_view shape) {
  std::size_t at = 0;
  for (char part : shape) {
    if (part == '-') {
      if (at >= text.size() || text[at++] != '-') return false;
      continue;
    }
    for (int digit = 0; digit < part - '0'; ++digit)
      if (at >= text.size() || !ascii::isDigit(text[at++])) return false;
  }
  return at == text.size();
}

// Year, month and day from the words, or false.
bool calendarDate(const std::vector<Word>& words, bool dayFirst, bool shortYearFirst, int& year, int& month, int& day) {
  std::vector<std::string> numbers;
  month = 0;
  for (const Word& word : words) {
    if (word.number) numbers.push_back(word.text);
    else if (!month) month = monthNamed(word.text);
  }
  for (const std::string& n : numbers)
    if (n.size() > 4) return false;
  if (month) {
    if (numbers.size() < 2) return false;
    const bool yearFirst = numbers[0].size() > 2;
    day = std::stoi(numbers[yearFirst ? 1 : 0]);
    year = fullYear(numbers[yearFirst ? 0 : 1]);
  } else {
    if (numbers.size() < 3) return false;
    const bool yearFirst = numbers[0].size() > 2 || shortYearFirst;
    year = fullYear(numbers[yearFirst ? 0 : 2]);
    month = std::stoi(numbers[yearFirst ? 1 : dayFirst ? 1 : 0]);
    day = std::stoi(numbers[yearFirst ? 2 : dayFirst ? 0 : 1]);
  }
  return month >= 1 && month <= 12 && day >= 1 && day <= daysIn(year, month);
}

}  // namespace

bool ParseDate(const std::string& text, std::shared_ptr<Date>& date) {
  int year = 0, month = 0, day = 0;
  const std::string whole = Trim(text);
  // W3C dates of reduced precision name the first day of their year or month.
  if (shaped(whole, "4") || shaped(whole, "4-2")) {
    year = std::stoi(whole.substr(0, 4));
    month = whole.size() > 4 ? std::stoi(whole.substr(5)) : 1;
    if (month < 1 || month > 12) return false;
    date = std::make_shared<Date>(year, month, 1);
    return true;
  }
  const bool dayFirst = text.find('.') != std::string::npos && text.find('/') == std::string::npos;
  // "03-12-31" is the short form of 2003-12-31, the year first as in the long one.
  const bool shortYearFirst = shaped(whole.substr(0, whole.find_first_of(" Tt")), "2-2-2");
  if (!calendarDate(wordsOf(text), dayFirst, shortYearFirst, year, month, day)) return false;
  date = std::make_shared<Date>(year, month, day);
  return true;
}
