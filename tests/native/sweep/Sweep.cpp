/*
 * Runs the table's calls in forked children, so that a crash or a hang costs one call and not the
 * whole sweep. A child reports through a pipe, line by line: "C" and an index before a call, "F"
 * and a text for a fault, "E" when all calls are done. The parent ties each fault to the latest
 * index and starts a new child behind the call that ended the last one. Table::run checks the
 * expected members, batches the rows and turns faults into test failures. The input lists at the
 * end hold functions, so a value is made only on demand.
 */
#include "tests/native/sweep/Sweep.h"

#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/SendTypes.h"
#include "native/foundation/NSString.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace sweep {

namespace {

// A call that takes longer than this hangs.
constexpr int callLimitMilliseconds = 30000;

// Stays -1 in the parent and becomes the pipe's write end in a child after the fork, which is how
// inChildProcess tells them apart.
int reportTo = -1;

void say(const std::string& line) {
  // A line break ends a report, so breaks inside the text become spaces; otherwise the parent
  // would take the rest of a long message for a new report.
  std::string text = line;
  for (char& c : text)
    if (c == '\n') c = ' ';
  text += '\n';
  // write may accept fewer bytes than it was given, so the loop goes on from where the last one
  // stopped.
  for (std::size_t done = 0; done < text.size();) {
    const auto wrote = ::write(reportTo, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

void fault(const std::string& what) { say("F " + what); }

// Runs one call and judges how it ended; `where` names the round. Whether it raised the framework's
// exception.
bool judge(const Call& call, const std::string& where) {
  // The pool is declared outside the try block, so it outlasts the handlers and is destroyed only
  // when the call has been judged.
  objc::AutoreleasePool pool;
  // The handlers go from the narrowest to the widest; with the order reversed, a general one would
  // take the framework's exception first.
  try {
    call.body();
  } catch (const RuntimeException&) {
    return true;  // the framework's exception: an answer
  } catch (const std::exception& e) {
    fault(std::string("not the framework's exception") + where + ": " + e.what());
  } catch (...) {
    fault("not the framework's exception (a native exception arrived raw)" + where);
  }
  return false;
}

// Runs in the child: every call in turn, each announced before it starts; one that raised runs
// again inside the handler of a caller's exception, where C++ can take no foreign exception.
[[noreturn]] void runCalls(const std::vector<Call>& calls, std::size_t first, const std::function<void()>& setUp) {
  // Both hooks are installed before setUp, so problems during the set-up are reported as well. The
  // parent then books them under the first call of this child, as no index has been sent yet.
  objc::setUnhandledHandler([](std::exception_ptr) { fault("a failure reached the unhandled-exception handler"); });
  objc::checkSentTypes([](const std::string& wrong) { fault("message sent wrongly: " + wrong); });
  if (setUp) setUp();
  for (std::size_t i = first; i < calls.size(); ++i) {
    say("C " + std::to_string(i));
    if (!judge(calls[i], "")) continue;
    try {
      throw RuntimeException("the caller's failure");
    } catch (const RuntimeException&) {
      // The answer is ignored: another framework exception is fine here, and real faults have
      // already been reported by judge with this suffix.
      judge(calls[i], " inside a caller's handler");
    }
  }
  say("E");
  // _exit runs no static destructors and does not flush the standard streams, so buffered output
  // has to be written out first.
  std::fflush(nullptr);
  ::_exit(0);
}

// Runs the calls from `first` on in a child process and answers each fault with the call it
// happened in, and the call after the one that ended the child (the end when it ran them all).
std::pair<std::vector<std::string>, std::size_t> runInChild(const std::vector<Call>& calls, std::size_t first,
                                                            const std::function<void()>& setUp) {
  int ends[2];
  // Without a pipe nothing can be reported, so the answer is one fault and the end index, which
  // makes runInChildren stop.
  if (::pipe(ends) != 0) return {{"no pipe"}, calls.size()};
  // Output still buffered at the fork would be copied into the child and printed a second time by
  // its own flush.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    reportTo = ends[1];
    runCalls(calls, first, setUp);
  }
  ::close(ends[1]);
  std::vector<std::string> faults;
  std::size_t current = first;
  bool ended = false;
  std::string pending;
  for (;;) {
    pollfd watched{ends[0], POLLIN, 0};
    // The limit applies to the silence between two reports, not to the whole batch: each arrival
    // starts a new wait.
    const int ready = ::poll(&watched, 1, callLimitMilliseconds);
    if (ready == 0) {
      ::kill(child, SIGKILL);
      faults.push_back(calls[current].input + ": no answer within " + std::to_string(callLimitMilliseconds / 1000) +
                       " s");
      break;
    }
    char buffer[4096];
    const auto got = ::read(ends[0], buffer, sizeof buffer);
    // read gives 0 once no write end is open any more. That is why the parent closed its own copy
    // above; otherwise it would wait here until the time limit.
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
    // A read can end in the middle of a line. If "C 1" arrives first and "2" with the line break
    // later, the piece waits in pending until the whole "C 12" can be parsed.
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (line.rfind("C ", 0) == 0) current = std::stoul(line.substr(2));
      if (line.rfind("F ", 0) == 0) faults.push_back(calls[current].input + ": " + line.substr(2));
      if (line == "E") ended = true;
    }
  }
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // After "E" all calls have run, so the way the process ended no longer matters.
  if (ended) return {faults, calls.size()};
  // SIGKILL is what the time limit sends, and that fault is already in the list. For other endings
  // current is the call that was announced last.
  if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
    faults.push_back(calls.empty() ? std::string("ended early")
                                   : calls[current].input + ": the process ended " +
                                         (WIFSIGNALED(status) ? "by signal " + std::to_string(WTERMSIG(status))
                                                              : "with status " + std::to_string(WEXITSTATUS(status))));
  // Skips the call that ended the child: if call 7 crashed, the next child starts at 8. Since
  // current is never below first, each round moves on by at least one call and the loop in
  // runInChildren ends.
  return {faults, current + 1};
}

// Every call in children, a new one after each that ends its child.
std::vector<std::string> runInChildren(const std::vector<Call>& calls, const std::function<void()>& setUp) {
  std::vector<std::string> faults;
  std::size_t next = 0;
  do {
    auto [found, after] = runInChild(calls, next, setUp);
    faults.insert(faults.end(), found.begin(), found.end());
    next = after;
  } while (next < calls.size());
  return faults;
}

// The static is created on first use. A shared_ptr<void> still destroys its object with the right
// type, so objects of different classes can share one list.
std::vector<std::shared_ptr<void>>& kept() {
  static std::vector<std::shared_ptr<void>> objects;
  return objects;
}

}  // namespace

// Holds an object for the rest of the process, for inputs that pass a raw reference whose wrapper
// would otherwise be gone before the call.
void keep(std::shared_ptr<void> object) { kept().push_back(std::move(object)); }

bool inChildProcess() { return reportTo >= 0; }

// Describes one case for the fault text: receiver "x", three arguments and "nil" at position 1
// give "on x (ordinary, nil, ordinary)".
std::string label(const std::string& receiver, std::size_t count, std::size_t position, const std::string& input) {
  std::string text = receiver.empty() ? "" : "on " + receiver;
  if (count == 0) return text.empty() ? "no arguments" : text;
  text += text.empty() ? "(" : " (";
  for (std::size_t i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + (i == position ? input : std::string("ordinary"));
  return text + ")";
}

void Table::add(const std::string& name, const std::string& member, bool inherited, std::vector<Call> calls) {
  rows_.push_back({name, member, inherited, std::move(calls)});
}

// Looks in the class's own rows and then up through its bases. The recursion passes false for own,
// so a base contributes only rows marked as inherited. A class without an entry in bases_ ends the
// climb.
bool Table::has(const std::string& name, const std::string& member, bool own) const {
  for (const auto& row : rows_)
    if (row.name == name && row.member == member && (own || row.inherited)) return true;
  const auto bases = bases_.find(name);
  if (bases == bases_.end()) return false;
  for (const auto& base : bases->second)
    if (has(base, member, false)) return true;
  return false;
}

Table::Size Table::run() const {
  for (const auto& [name, members] : expected_) {
    if (bases_.count(name) == 0) ADD_FAILURE() << "no class " << name;
    for (const auto& member : members)
      if (!has(name, member, true)) ADD_FAILURE() << name << " has no member " << member;
  }
  Size size;
  size.classes = bases_.size();
  std::string last;
  std::vector<Call> batch;
  std::size_t rowsInBatch = 0;
  const auto runBatch = [&] {
    for (const auto& found : runInChildren(batch, setUp_)) ADD_FAILURE() << found;
    batch.clear();
    rowsInBatch = 0;
  };
  for (const auto& row : rows_) {
    const std::string full = row.name + "::" + row.member;
    // Members left out are skipped before the counting, so they appear in neither total.
    if (left_.count(full) != 0) continue;
    if (full != last) ++size.members;
    last = full;
    size.calls += row.calls.size();
    // A row without calls would pass unnoticed, so it is reported as a failure. It still counts as
    // a member but takes no place in the batch.
    if (row.calls.empty()) {
      ADD_FAILURE() << full << ": the sweep has no receiver of the class";
      continue;
    }
    // The class and member are put in front of the input text here, because a fault carries
    // nothing else to identify its call.
    for (const auto& call : row.calls) batch.push_back({full + " " + call.input, call.body});
    // The counter is at least 1 when compared, so a limit of 0 never matches and all rows go into
    // a single batch.
    if (++rowsInBatch == rowsPerChild_) runBatch();
  }
  if (!batch.empty()) runBatch();
  return size;
}

// The text with U+0000 is given its length of 3, because a constructor reading up to the first
// zero would keep only "a".
std::vector<Input<std::string>> texts() {
  return {
      {"text", [] { return std::string("abc"); }},
      {"empty text", [] { return std::string(); }},
      {"U+0000 inside text", [] { return std::string("a\0b", 3); }},
      {"a lone surrogate", [] { return std::string("a\xED\xA0\x80z"); }},
      {"a character beyond U+FFFF", [] { return std::string("a\xF0\x9D\x84\x9Ez"); }},
      {"a character beyond U+10FFFF", [] { return std::string("a\xF4\x90\x80\x80z"); }},
      {"bytes that are no UTF-8", [] { return std::string("a\xFF\xFEz"); }},
      {"a complex number of objects as a type", [] { return std::string("j@"); }},
  };
}

std::vector<Input<std::filesystem::path>> paths() {
  return {
      {"a file", [] {
         // The stream is a temporary, so the file is written and closed before the path is
         // returned. sampleOf for NSURL relies on this entry being the first.
         const auto file = testing_support::Sandbox::current().makeFolder("sweep") / "file.plist";
         std::ofstream(file) << "(a, b, c)";
         return file;
       }},
      {"an empty path", [] { return std::filesystem::path(); }},
      {"a path that does not exist", [] { return testing_support::Sandbox::current().root() / "no/such/file"; }},
      {"a folder", [] { return testing_support::Sandbox::current().makeFolder("sweep-folder"); }},
  };
}

// Chosen for samples of length 3. The range (3, 1) starts right behind the last element. The
// location 2^32 becomes 0 if cut to 32 bits and would then look valid. For (-2, 5) the location
// read as unsigned is 2^64 - 2, and adding 5 wraps round to 3, so a check of the end alone would
// accept it.
std::vector<Input<Cocoa::NSRange>> ranges() {
  using Cocoa::NSMakeRange;
  constexpr auto notFound = std::numeric_limits<std::int64_t>::max();
  return {
      {"a range", [] { return NSMakeRange(0, 2); }},
      {"an empty range", [] { return NSMakeRange(0, 0); }},
      {"a range past the end", [] { return NSMakeRange(1, 100); }},
      {"a range from one past the end", [] { return NSMakeRange(3, 1); }},
      {"a range at NSNotFound", [] { return NSMakeRange(notFound, 1); }},
      {"a range from 2^32", [] { return NSMakeRange(std::int64_t{1} << 32, 1); }},
      {"a range whose end overflows", [] { return NSMakeRange(-2, 5); }},
      {"a range from -1", [] { return NSMakeRange(-1, 1); }},
  };
}

std::vector<Input<Variant>> variants() {
  return {
      {"a text value", [] { return Variant("abc"); }},
      {"Nil", [] { return Variant(); }},
      {"the number -1", [] { return Variant(std::int64_t{-1}); }},
      {"NaN", [] { return Variant(std::numeric_limits<double>::quiet_NaN()); }},
      {"a Boolean", [] { return Variant(true); }},
      {"a native string wrapper", [] { return Variant(std::make_shared<Cocoa::NSString>(std::string("abc"))); }},
  };
}

// The wrapper is a local variable, so keep() holds on to it; the raw reference returned would
// otherwise outlive its owner.
std::vector<Input<::id>> references() {
  return {
      {"a native string", [] {
         const auto text = std::make_shared<Cocoa::NSString>(std::string("abc"));
         keep(text);
         return text->Id();
       }},
      {"nil", [] { return static_cast<::id>(nullptr); }},
  };
}

std::vector<Input<CFTypeRef>> coreReferences() {
  // NSString and CFString are bridged, so the same reference serves as a Core Foundation one by a
  // plain cast. It takes entry 0 of references(), whose make() also keeps the wrapper alive.
  return {
      {"a string reference", [] { return static_cast<CFTypeRef>(references()[0].make()); }},
      {"a null reference", [] { return static_cast<CFTypeRef>(nullptr); }},
  };
}

std::vector<Input<Class>> classes() {
  return {
      {"a class", [] { return objc::lookUpClass("NSObject"); }},
      {"nil", [] { return static_cast<Class>(nullptr); }},
  };
}

std::vector<Input<TextEncoding>> encodings() {
  return {
      {"UTF-8", [] { return TextEncoding::UTF8; }},
      {"UTF-16", [] { return TextEncoding::UTF16; }},
      {"ASCII", [] { return TextEncoding::ASCII; }},
      {"an encoding iconv does not know", [] { return TextEncoding("no-such-encoding"); }},
  };
}

}  // namespace sweep
