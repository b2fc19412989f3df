// The readers of date texts. Input: the first byte chooses the reader; the rest is the text.
#include "common/DateManipulation.h"
#include "common/DatePro.h"
#include "native/core/DateExtended.h"
#include "platform/framework/runtime/Exceptions.h"
#include "tests/fuzz/Fuzzing.h"

#include <functional>
#include <vector>

namespace {

using NativeSubclass::DateExtended;

// A feed date read is written as RFC 2822 text that reads back as the same moment.
void readFeedDate(const std::string& text) {
  DatePro date;
  // Refused text ends the run here as a normal outcome; the checks below apply only to text the
  // reader accepted.
  if (!DateManipulation::ParseDateAndTime(text, date)) return;
  if (date.Year() < 0 || date.Year() > 9999) return;  // outside the four digits RFC 2822 text has
  DatePro reread;
  fuzzing::require(DateManipulation::ParseDateAndTime(date.RFC2822(), reread), "RFC 2822 text reads back");
  // The moments are compared and not the texts, because the input may be written in another form
  // than the RFC 2822 text made from it.
  fuzzing::require(reread.Compare(date) == 0, "RFC 2822 text reads back as the same moment");
}

// Wraps a member function that takes text as a plain function of the text. Each call makes a new
// D, so nothing read from one input carries over to the next. The value read is dropped: these
// readers are tested only for crashes and for exceptions that the entry point does not catch.
template <class D>
std::function<void(const std::string&)> setter(void (D::*read)(const std::string&)) {
  return [read](const std::string& text) {
    D date;
    (date.*read)(text);
  };
}

// The position in this list is part of the input format, so inserting or reordering entries
// changes which reader a saved input reaches. The casts pick the overload that takes text.
const std::vector<std::function<void(const std::string&)>>& readers() {
  static const std::vector<std::function<void(const std::string&)>> all = {
      readFeedDate,
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::ISO8601)),
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::SQLTime)),
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::YMD)),
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::YMDHMS)),
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::AbbreviatedDate)),
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::MediumDate)),
      setter(static_cast<void (DatePro::*)(const std::string&)>(&DatePro::ShortMonth)),
      setter(static_cast<void (DateExtended::*)(const std::string&)>(&DateExtended::ISO8601)),
      setter(static_cast<void (DateExtended::*)(const std::string&)>(&DateExtended::SQLTime)),
      setter(static_cast<void (DateExtended::*)(const std::string&)>(&DateExtended::YMD)),
      setter(static_cast<void (DateExtended::*)(const std::string&)>(&DateExtended::YMDHMS)),
  };
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no reader to choose, and size - 1 below would wrap round to a
  // huge length.
  if (size == 0) return 0;
  const auto& all = readers();
  try {
    // With twelve readers, a first byte of 14 gives index 2, DatePro::SQLTime. A one-byte input
    // passes an empty text.
    all[data[0] % all.size()](fuzzing::bytes(data + 1, size - 1));
  } catch (const UnsupportedFormatException&) {
  } catch (const OutOfBoundsException&) {
    // The readers' documented refusals.
  }
  return 0;
}
