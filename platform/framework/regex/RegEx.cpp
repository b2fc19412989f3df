/*
 * Searches and replaces in UTF-8 text through PCRE2. Search and Replace both go through find,
 * which fetches the compiled pattern, runs it and leaves the result in the match data that the
 * compiled pattern owns. Offsets are read from there, so they must be used before the next run
 * overwrites them or a changed pattern frees them. Search keeps its target, position and whether
 * the last match was empty in the object so that a later call can go on, while Replace keeps its
 * position in locals.
 */
#include "platform/framework/regex/RegEx.h"

#include "platform/framework/runtime/Exceptions.h"

// Must precede the include: it makes the unsuffixed pcre2 names mean the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {

// Bounds the backtracking of one search so that a pathological pattern fails instead of hanging.
constexpr std::uint32_t kMatchLimit = 5'000'000;

// MatchEmpty and ReplaceAllMatches are left out because they act at search time, so changing them
// does not cause a recompilation.
std::uint32_t compileFlags(const RegExOptions& options) {
  std::uint32_t flags = PCRE2_UTF;
  if (!options.CaseSensitive) flags |= PCRE2_CASELESS;
  if (!options.Greedy) flags |= PCRE2_UNGREEDY;
  if (options.DotMatchAll) flags |= PCRE2_DOTALL;
  if (!options.TreatTargetAsOneLine) flags |= PCRE2_MULTILINE;
  return flags;
}

std::string errorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

// The offset of the character after the one at `offset`, skipping UTF-8 continuation bytes
// (10xxxxxx), since PCRE2 must start on a character boundary. Before a two-byte letter at 0 it
// gives 2; at the end of the text it gives size + 1, which find takes as the end of the search.
std::size_t nextCharacter(const std::string& text, std::size_t offset) {
  ++offset;
  while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
  return offset;
}

}  // namespace

// Owns the three PCRE2 objects, hence no copies. The pattern and flags are kept so that compiled()
// can tell whether they still apply.
struct RegEx::Compiled {
  Compiled(const std::string& pattern, std::uint32_t flags) : pattern(pattern), flags(flags) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset, nullptr);
    // The destructor does not run after this throw, but nothing has been allocated yet.
    if (code == nullptr)
      throw RegExException(errorText(error) + " at offset " + std::to_string(offset) + " of the pattern \"" + pattern + "\"", error);
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
    match = pcre2_match_data_create_from_pattern(code, nullptr);
    context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context, kMatchLimit);
  }
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_match_data_free(match);
    pcre2_code_free(code);
  }
  Compiled(const Compiled&) = delete;
  Compiled& operator=(const Compiled&) = delete;

  // True on a match, false on none; RegExException on an error.
  bool run(const std::string& target, std::size_t start, std::uint32_t options) const {
    int result = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(target.data()), target.size(), start, options, match, context);
    if (result == PCRE2_ERROR_NOMATCH) return false;
    // Other negative codes, such as an exceeded match limit or invalid UTF-8, must not pass for
    // "no match".
    if (result < 0) throw RegExException(errorText(result), result);
    return true;
  }
  const PCRE2_SIZE* offsets() const { return pcre2_get_ovector_pointer(match); }

  std::string pattern;
  std::uint32_t flags;
  std::uint32_t groups = 0;
  pcre2_code* code;
  pcre2_match_data* match;
  pcre2_match_context* context;
};

RegEx::RegEx() = default;
RegEx::~RegEx() = default;

// The pattern and options are public fields, so they are compared at each use. If the new pattern
// does not compile, the old object stays and the next call tries again.
const RegEx::Compiled& RegEx::compiled() {
  std::uint32_t flags = compileFlags(Options);
  if (compiled_ == nullptr || compiled_->pattern != SearchPattern || compiled_->flags != flags)
    compiled_ = std::make_unique<Compiled>(SearchPattern, flags);
  return *compiled_;
}

bool RegEx::find(const std::string& target, std::size_t start, bool afterEmpty) {
  const Compiled& code = compiled();
  std::uint32_t options = Options.MatchEmpty ? 0 : PCRE2_NOTEMPTY;
  if (start > target.size()) return false;
  if (afterEmpty) {
    // After an empty match the same place is tried once more for a non-empty match, and only then
    // does the search move on by one character. Without this, an empty match would be found at the
    // same offset forever.
    if (code.run(target, start, options | PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED)) return true;
    start = nextCharacter(target, start);
    if (start > target.size()) return false;
  }
  return code.run(target, start, options);
}

// Needs a successful run before it. The capture count leaves out the whole match, hence the `<=`.
// For "(a)|(b)" on "b" the result is (0, "b"), (-1, ""), (0, "b").
std::shared_ptr<RegExMatch> RegEx::lastMatch(const std::string& target) const {
  const PCRE2_SIZE* offsets = compiled_->offsets();
  std::vector<std::pair<int, std::string>> groups;
  for (std::uint32_t i = 0; i <= compiled_->groups; ++i) {
    PCRE2_SIZE begin = offsets[2 * i];
    PCRE2_SIZE end = offsets[2 * i + 1];
    if (begin == PCRE2_UNSET)
      groups.emplace_back(-1, "");
    else
      groups.emplace_back(static_cast<int>(begin), target.substr(begin, end - begin));
  }
  return std::make_shared<RegExMatch>(std::move(groups));
}

std::shared_ptr<RegExMatch> RegEx::Search(const std::string& target, int start) {
  target_ = target;
  SearchStartPosition = start < 0 ? 0 : start;
  lastMatchEmpty_ = false;
  return Search();
}

std::shared_ptr<RegExMatch> RegEx::Search() {
  if (!find(target_, static_cast<std::size_t>(SearchStartPosition), lastMatchEmpty_)) {
    // Rewinds, so that the next call without a target starts over in the same text.
    SearchStartPosition = 0;
    lastMatchEmpty_ = false;
    return nullptr;
  }
  const PCRE2_SIZE* offsets = compiled_->offsets();
  SearchStartPosition = static_cast<int>(offsets[1]);
  lastMatchEmpty_ = offsets[0] == offsets[1];
  return lastMatch(target_);
}

std::string RegEx::expandReplacement(const std::string& target) const {
  const PCRE2_SIZE* offsets = compiled_->offsets();
  std::string result;
  for (std::size_t i = 0; i < ReplacementPattern.size(); ++i) {
    char c = ReplacementPattern[i];
    char next = i + 1 < ReplacementPattern.size() ? ReplacementPattern[i + 1] : '\0';
    // Only one digit is read: "$12" is group 1 followed by "2". A group that does not exist or
    // took no part inserts nothing, and a lone "\" or "$" is copied as it is.
    if ((c == '\\' || c == '$') && next >= '0' && next <= '9') {
      auto group = static_cast<std::uint32_t>(next - '0');
      if (group <= compiled_->groups && offsets[2 * group] != PCRE2_UNSET)
        result.append(target, offsets[2 * group], offsets[2 * group + 1] - offsets[2 * group]);
      ++i;
    } else if (c == '\\' && next == '\\') {
      result += '\\';
      ++i;
    } else {
      result += c;
    }
  }
  return result;
}

std::string RegEx::Replace(const std::string& target, int start) {
  std::size_t position = start < 0 ? 0 : std::min(static_cast<std::size_t>(start), target.size());
  std::string result = target.substr(0, position);
  bool afterEmpty = false;
  while (find(target, position, afterEmpty)) {
    const PCRE2_SIZE* offsets = compiled_->offsets();
    // Copies the text between matches, including a character that find stepped over after an empty
    // match. Replacing all of "a*" in "baa" with "x" matches at 0 (empty), 1 to 3 and 3 (empty),
    // giving "xbxx".
    result.append(target, position, offsets[0] - position);
    result += expandReplacement(target);
    position = offsets[1];
    afterEmpty = offsets[0] == offsets[1];
    if (!Options.ReplaceAllMatches) break;
  }
  return result + target.substr(position);
}
