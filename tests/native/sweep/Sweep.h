// The bad-input sweep: every public member of every wrapper class, called with each kind of input
// that applies to its parameters, on a wrapper of a real object and on a wrapper of nil. Each call
// must answer or raise the framework's exception; a crash, a hang past the time limit, a native
// exception that arrives raw, a failure that reaches the unhandled-exception handler, a message
// sent with the wrong types and a sanitizer report all fail it; a call that raised does so again
// inside the handler of a caller's exception. The members of one row run in a child process of
// their own, so one fault names its call and the sweep goes on.
#pragma once

#include "tests/native/sweep/Inputs.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace sweep {

struct Call {
  std::string input;
  std::function<void()> body;
};

// A row's lambda (it captures nothing) as a plain function, so that the rows of one parameter list
// share the code that calls them.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class L, class... P>
struct Signature<void (L::*)(P...) const> {
  using Pointer = void (*)(P...);
};
template <class F>
typename Signature<F>::Pointer pointer(F f) {
  return f;
}

std::string label(const std::string& receiver, std::size_t count, std::size_t position, const std::string& input);

// An argument made in its place by its input, so that classes that can be neither copied nor moved
// are passed too.
template <class T>
struct Made {
  explicit Made(const std::function<T()>& make) : value(make()) {}
  operator T&() { return value; }
  T value;
};

template <class... A>
using Bound = std::function<void(std::tuple<Made<A>...>&)>;

// The calls of `bound` with one argument at a time set to each of its type's inputs, the others to
// their type's first (ordinary) input.
template <class... A>
void vary(std::vector<Call>& calls, const std::string& receiver, const std::type_identity_t<Bound<A...>>& bound) {
  constexpr std::size_t count = sizeof...(A);
  const auto with = [&](std::size_t position, std::size_t choice, const std::string& input) {
    calls.push_back({label(receiver, count, position, input), [bound, position, choice] {
                       [&]<std::size_t... I>(std::index_sequence<I...>) {
                         std::tuple<Made<A>...> arguments{inputs<A>()[I == position ? choice : 0].make...};
                         bound(arguments);
                       }(std::index_sequence_for<A...>());
                     }});
  };
  with(count, 0, "");
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          const auto kinds = inputs<A>();
          for (std::size_t choice = 1; choice < kinds.size(); ++choice) with(I, choice, kinds[choice].name);
        }(),
        ...);
  }(std::index_sequence_for<A...>());
}

// The calls of a constructor or class-wide function.
template <class... P>
std::vector<Call> functionCalls(void (*f)(P...)) {
  std::vector<Call> calls;
  vary<std::decay_t<P>...>(calls, "", [f](std::tuple<Made<std::decay_t<P>>...>& arguments) { std::apply(f, arguments); });
  return calls;
}

// The calls of a method on each receiver of class C.
template <class C, class S, class... P>
std::vector<Call> methodCalls(void (*f)(S, P...)) {
  std::vector<Call> calls;
  for (const auto& receiver : receivers<C>()) {
    const auto make = receiver.make;
    vary<std::decay_t<P>...>(calls, receiver.name, [f, make](std::tuple<Made<std::decay_t<P>>...>& arguments) {
      const auto self = make();
      std::apply([&](auto&... values) { f(*self, values...); }, arguments);
    });
  }
  return calls;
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
    add(member, functionCalls(pointer(f)));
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
  // The rows one child process runs in turn (one by default); a call that ends its child is the
  // last of it, and the next call starts a new one.
  void rowsPerChild(std::size_t count) { rowsPerChild_ = count; }
  // Runs in each child process before its first call.
  void inEachChild(std::function<void()> setUp) { setUp_ = std::move(setUp); }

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
  std::size_t rowsPerChild_ = 1;
  std::function<void()> setUp_;
  std::vector<std::shared_ptr<void>> keep_;
};

template <class C>
template <class F>
void Rows<C>::method(const std::string& member, F f) {
  table_.add(name_, member, true, methodCalls<C>(pointer(f)));
}

template <class C>
void Rows<C>::add(const std::string& member, std::vector<Call> calls) {
  table_.add(name_, member, false, std::move(calls));
}

}  // namespace sweep
