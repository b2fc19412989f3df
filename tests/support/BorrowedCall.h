// A call borrowed for the statement that makes it, for tables of members sent one by one: unlike
// std::function it neither copies the lambda nor instantiates a type-erased manager for each, which
// halves the compile time of a table of a hundred lambdas. Made from a temporary, it lives only until
// the end of that full expression: pass the table straight to the function that sends it.
#pragma once

namespace testing_support {

class BorrowedCall {
 public:
  template <class Call>
  BorrowedCall(const Call& call)  // implicit: a table entry is written as a bare lambda
      : target_(&call), invoke_([](const void* target) { (*static_cast<const Call*>(target))(); }) {}
  void operator()() const { invoke_(target_); }

 private:
  const void* target_;
  void (*invoke_)(const void*);
};

}  // namespace testing_support
