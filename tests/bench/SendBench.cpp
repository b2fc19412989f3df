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

// The send as it was before the guard: the same look-up and call, with nothing to catch a native
// exception.
template <class R, objc::Name N, class... A>
R unguardedSend(id receiver, A... args) {
  const SEL s = objc::sel<N>();
  if (receiver == nullptr) return R{};
  if (objc::sendFaultReporter != nullptr) objc::checkSend(receiver, s, objc::signatureOf<R, A...>());
  IMP imp = objc_msg_lookup(receiver, s);
  return reinterpret_cast<R (*)(id, SEL, A...)>(reinterpret_cast<void (*)()>(imp))(receiver, s, args...);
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

// An integer answered by a short method.
void BM_CountUnguarded(benchmark::State& state) {
  id array = receivers().array;
  for (auto _ : state) benchmark::DoNotOptimize(unguardedSend<unsigned long, "count">(array));
}
void BM_CountGuarded(benchmark::State& state) {
  id array = receivers().array;
  for (auto _ : state) benchmark::DoNotOptimize(objc::send<unsigned long, "count">(array));
}

// An object answered for an argument.
void BM_ObjectAtIndexUnguarded(benchmark::State& state) {
  id array = receivers().array;
  for (auto _ : state) benchmark::DoNotOptimize(unguardedSend<id, "objectAtIndex:">(array, 0UL));
}
void BM_ObjectAtIndexGuarded(benchmark::State& state) {
  id array = receivers().array;
  for (auto _ : state) benchmark::DoNotOptimize(objc::send<id, "objectAtIndex:">(array, 0UL));
}

// A floating-point answer.
void BM_DoubleValueUnguarded(benchmark::State& state) {
  id number = receivers().number;
  for (auto _ : state) benchmark::DoNotOptimize(unguardedSend<double, "doubleValue">(number));
}
void BM_DoubleValueGuarded(benchmark::State& state) {
  id number = receivers().number;
  for (auto _ : state) benchmark::DoNotOptimize(objc::send<double, "doubleValue">(number));
}

BENCHMARK(BM_CountUnguarded);
BENCHMARK(BM_CountGuarded);
BENCHMARK(BM_ObjectAtIndexUnguarded);
BENCHMARK(BM_ObjectAtIndexGuarded);
BENCHMARK(BM_DoubleValueUnguarded);
BENCHMARK(BM_DoubleValueGuarded);

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
