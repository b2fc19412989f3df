// The cost of the guard every message carries: a guarded send against the bare call it wraps.
// Run a build without sanitizers, pinned to one core:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target send_bench
//   taskset -c 2 build/release/tests/bench/send_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"
#include "platform/objc/Process.h"
#include "platform/objc/Strings.h"

#include <benchmark/benchmark.h>

namespace {

// The send as it was before the guard: the same tests, look-up and call, with nothing to catch a
// native exception.
template <class R, class... A>
R unguarded(id receiver, SEL s, A... args) {
  if (receiver == nullptr || s == nullptr) return R{};
  if (objc::sendFaultReporter != nullptr) objc::checkSend(receiver, s, objc::signatureOf<R, A...>());
  IMP imp = objc_msg_lookup(receiver, s);
  return reinterpret_cast<R (*)(id, SEL, A...)>(reinterpret_cast<void (*)()>(imp))(receiver, s, args...);
}

template <class R, objc::Name N, class... A>
R unguardedSend(id receiver, A... args) {
  return unguarded<R>(receiver, objc::sel<N>(), args...);
}

struct Receivers {
  objc::AutoreleasePool pool;
  id array = objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), objc::string("one"));
  id number = objc::send<id, "numberWithDouble:">(objc::cls<"NSNumber">(), 2.5);
};

Receivers& receivers() {
  static Receivers made;
  return made;
}

// Each message is measured guarded, unguarded, and unguarded again from a second copy of the loop:
// the two unguarded copies show how much the loops' places in memory alone move the figures.
template <bool Guarded, int Copy>
void BM_Count(benchmark::State& state) {
  id array = receivers().array;
  benchmark::DoNotOptimize(Copy);
  for (auto _ : state) {
    if constexpr (Guarded) benchmark::DoNotOptimize(objc::send<unsigned long, "count">(array));
    else benchmark::DoNotOptimize(unguardedSend<unsigned long, "count">(array));
  }
}

// An object answered for an argument.
template <bool Guarded, int Copy>
void BM_ObjectAtIndex(benchmark::State& state) {
  id array = receivers().array;
  benchmark::DoNotOptimize(Copy);
  for (auto _ : state) {
    if constexpr (Guarded) benchmark::DoNotOptimize(objc::send<id, "objectAtIndex:">(array, 0UL));
    else benchmark::DoNotOptimize(unguardedSend<id, "objectAtIndex:">(array, 0UL));
  }
}

// A floating-point answer.
template <bool Guarded, int Copy>
void BM_DoubleValue(benchmark::State& state) {
  id number = receivers().number;
  benchmark::DoNotOptimize(Copy);
  for (auto _ : state) {
    if constexpr (Guarded) benchmark::DoNotOptimize(objc::send<double, "doubleValue">(number));
    else benchmark::DoNotOptimize(unguardedSend<double, "doubleValue">(number));
  }
}

BENCHMARK(BM_Count<false, 0>)->Name("Count/unguarded");
BENCHMARK(BM_Count<true, 0>)->Name("Count/guarded");
BENCHMARK(BM_Count<false, 1>)->Name("Count/unguarded_again");
BENCHMARK(BM_ObjectAtIndex<false, 0>)->Name("ObjectAtIndex/unguarded");
BENCHMARK(BM_ObjectAtIndex<true, 0>)->Name("ObjectAtIndex/guarded");
BENCHMARK(BM_ObjectAtIndex<false, 1>)->Name("ObjectAtIndex/unguarded_again");
BENCHMARK(BM_DoubleValue<false, 0>)->Name("DoubleValue/unguarded");
BENCHMARK(BM_DoubleValue<true, 0>)->Name("DoubleValue/guarded");
BENCHMARK(BM_DoubleValue<false, 1>)->Name("DoubleValue/unguarded_again");

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
