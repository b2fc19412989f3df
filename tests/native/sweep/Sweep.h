// The bad-input sweep: every public member of every wrapper class, called with each kind of input
// that applies to its parameters, on a wrapper of a real object and on a wrapper of nil. Each call
// must answer or raise the framework's exception; a crash, a hang past the time limit, a native
// exception that arrives raw, a failure that reaches the unhandled-exception handler, a message
// sent with the wrong types and a sanitizer report all fail it. The members of one row run in a
// child process of their own, so one fault names its call and the sweep goes on.
#pragma once

#include "tests/native/sweep/Inputs.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sweep {

struct Call {
  std::string input;
  std::function<void()> body;
};

// The parameter types of a lambda, all of them and those after the first (a method's receiver).
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class L, class... A>
struct Signature<void (L::*)(A...) const> {
  using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class T>
struct Rest;
template <class First, class... A>
struct Rest<std::tuple<First, A...>> {
  using Arguments = std::tuple<A...>;
};

std::string label(const std::string& receiver, std::size_t count, std::size_t position, const std::string& input);

// The calls of `bound` with one argument at a time set to each of its type's inputs, the others to
// their type's first (ordinary) input.
template <class Arguments, class Bound>
void vary(std::vector<Call>& calls, const std::string& receiver, Bound bound) {
  constexpr std::size_t count = std::tuple_size_v<Arguments>;
  const auto with = [&](std::size_t position, std::size_t choice, const std::string& input) {
    calls.push_back({label(receiver, count, position, input), [bound, position, choice] {
                       [&]<std::size_t... I>(std::index_sequence<I...>) {
                         Arguments arguments{
                             inputs<std::tuple_element_t<I, Arguments>>()[I == position ? choice : 0].make()...};
                         bound(arguments);
                       }(std::make_index_sequence<std::tuple_size_v<Arguments>>());
                     }});
  };
  with(count, 0, "");
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          const auto kinds = inputs<std::tuple_element_t<I, Arguments>>();
          for (std::size_t choice = 1; choice < kinds.size(); ++choice) with(I, choice, kinds[choice].name);
        }(),
        ...);
  }(std::make_index_sequence<count>());
}

class Table;

// The rows of one class: its constructors, class-wide functions and methods.
template <class C>
class Rows {
 public:
  Rows(Table& table, std::string name) : table_(table), name_(std::move(name)) {}

  template <class F>
  void constructor(const std::string& member, F f) {
    function(member, f);
  }
  template <class F>
  void function(const std::string& member, F f) {
    std::vector<Call> calls;
    vary<typename Signature<F>::Arguments>(calls, "", [f](auto& arguments) { std::apply(f, arguments); });
    add(member, std::move(calls));
  }
  // `f` takes the receiver first.
  template <class F>
  void method(const std::string& member, F f);

 private:
  void add(const std::string& member, std::vector<Call> calls);

  Table& table_;
  std::string name_;
};

class Table {
 public:
  // The class's rows; `bases` are the wrapper classes whose methods it has too.
  template <class C>
  Rows<C>& of(const std::string& name, std::vector<std::string> bases) {
    bases_[name] = std::move(bases);
    auto rows = std::make_shared<Rows<C>>(*this, name);
    keep_.push_back(rows);
    return *rows;
  }
  // The members a class must have. Constructors and class-wide functions count only when the class
  // declares them itself; methods also when a base class of it has them.
  void expect(const std::string& name, const std::vector<std::string>& members) { expected_[name] = members; }
  // Rows that are not run, each with the reason.
  void leaveOut(const std::string& name, const std::string& member, const std::string& reason) {
    left_[name + "::" + member] = reason;
  }
  void add(const std::string& name, const std::string& member, bool inherited, std::vector<Call> calls);
  // Run first in every call's process, as the program starts (its application, say).
  void startEachProcess(std::function<void()> start) { start_ = std::move(start); }

  // Runs every row and fails the current test for every fault; the calls, members and classes run.
  struct Size {
    std::size_t classes = 0, members = 0, calls = 0;
  };
  Size run() const;

 private:
  struct Row {
    std::string name, member;
    bool inherited;
    std::vector<Call> calls;
  };
  bool has(const std::string& name, const std::string& member, bool own) const;

  std::vector<Row> rows_;
  std::map<std::string, std::vector<std::string>> bases_;
  std::map<std::string, std::vector<std::string>> expected_;
  std::map<std::string, std::string> left_;
  std::function<void()> start_;
  std::vector<std::shared_ptr<void>> keep_;
};

template <class C>
template <class F>
void Rows<C>::method(const std::string& member, F f) {
  std::vector<Call> calls;
  for (const auto& receiver : receivers<C>()) {
    const auto make = receiver.make;
    vary<typename Rest<typename Signature<F>::Arguments>::Arguments>(calls, receiver.name, [f, make](auto& arguments) {
      const auto self = make();
      std::apply([&](auto&... values) { f(*self, values...); }, arguments);
    });
  }
  table_.add(name_, member, true, std::move(calls));
}

template <class C>
void Rows<C>::add(const std::string& member, std::vector<Call> calls) {
  table_.add(name_, member, false, std::move(calls));
}

}  // namespace sweep
