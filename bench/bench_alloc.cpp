// Heap allocations per pass of the paint cycle, after the first pass of each request, on the Qt
// canvas at the window's first paint-box size and at full HD. A count, not a time: global
// operator new and the C allocator (which Qt's containers, QString and QImage use directly)
// are replaced in this program by counting ones that hand on to glibc's.
//   Alloc/<mode>/<width>x<height>: counters allocs (all heap allocations per pass),
//   news (those through operator new), bytes (per pass) and max (the most in one pass).

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "pass_harness.hpp"
#include "summary.hpp"

namespace {

// Counting is on only around the pass, and only on the thread that runs it.
thread_local bool counting = false;
uint64_t allocations = 0;  // malloc, calloc, realloc and the aligned ones, operator new included
uint64_t news = 0;         // operator new alone
uint64_t bytes = 0;

inline void Count(std::size_t size) {
  if (counting) {
    ++allocations;
    bytes += size;
  }
}

void* New(std::size_t size) {
  if (counting) ++news;
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* AlignedNew(std::size_t size, std::align_val_t alignment) {
  if (counting) ++news;
  void* p = nullptr;
  if (posix_memalign(&p, std::max(sizeof(void*), static_cast<std::size_t>(alignment)), size == 0 ? 1 : size) != 0) {
    throw std::bad_alloc();
  }
  return p;
}

}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

// glibc's allocator, counted. Every entry that allocates is replaced, so nothing reaches
// the heap uncounted; all of them share glibc's heap, so any of them may be freed by free.
void* malloc(std::size_t size) {
  Count(size);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Count(count * size);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {  // may move the block: counted as an allocation
  Count(size);
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  Count(size);
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *result = p;
  return 0;
}
}

void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return New(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return New(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AlignedNew(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AlignedNew(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace fourier::bench {
namespace {

constexpr PassSize kAllocSizes[] = {kPassSizes[0], kPassSizes[1]};

std::string SizeName(const PassSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }
std::string AllocName(const PassMode& mode, const PassSize& size) {
  return std::string("Alloc/") + mode.name + "/" + SizeName(size);
}

// One picture and canvas per size, shared by the requests as the window shares its own; each
// request has had its first pass on it before its passes are counted.
std::map<int, std::unique_ptr<PassHarness>> harnesses;

void Allocations(benchmark::State& state, PassMode mode, PassSize size) {
  auto& harness = harnesses[size.width];
  uint64_t total = 0;
  uint64_t totalNews = 0;
  uint64_t totalBytes = 0;
  uint64_t most = 0;
  try {
    if (!harness) harness = std::make_unique<PassHarness>(size.width, size.height);
    harness->Run(mode.mode);  // the first pass of this request: not counted
    for (auto _ : state) {
      allocations = news = bytes = 0;
      counting = true;
      harness->Run(mode.mode);
      counting = false;
      total += allocations;
      totalNews += news;
      totalBytes += bytes;
      most = std::max(most, allocations);
    }
  } catch (const std::exception& failure) {
    counting = false;
    state.SkipWithError(failure.what());
    return;
  }
  const auto passes = static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(total) / passes;
  state.counters["news"] = static_cast<double>(totalNews) / passes;
  state.counters["bytes"] = static_cast<double>(totalBytes) / passes;
  state.counters["max"] = static_cast<double>(most);
}

std::string CountText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value == static_cast<double>(static_cast<int64_t>(value)) ? "%.0f" : "%.2f", value);
  return text;
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  UseOffscreenPlatform();
  QGuiApplication application(argc, argv);
  for (const PassSize& size : kAllocSizes) {
    for (const PassMode& mode : kPassModes) {
      // A count needs no repetitions; 50 passes show whether some passes allocate and others not.
      WithMinMax(benchmark::RegisterBenchmark(AllocName(mode, size).c_str(), Allocations, mode, size))
          ->Iterations(50)
          ->Repetitions(1);
    }
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  // The counting allocator must be the one in use, or every count would be 0: a new, a malloc
  // and a QString (Qt's own allocation) must each be seen.
  allocations = news = 0;
  counting = true;
  // (Kept from the optimiser, which may drop a new and its delete, or a malloc and its free.)
  int* number = new int(1);
  benchmark::DoNotOptimize(number);
  delete number;
  void* block = std::malloc(1);
  benchmark::DoNotOptimize(block);
  std::free(block);
  QString text = QString::number(123456789);
  benchmark::DoNotOptimize(text);
  counting = false;
  if (news != 1 || allocations < 3) {
    std::fprintf(stderr, "bench_alloc: the counting allocator is not in use (%llu news, %llu allocations)\n",
                 static_cast<unsigned long long>(news), static_cast<unsigned long long>(allocations));
    return 1;
  }
  return RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    for (const PassSize& size : kAllocSizes) {
      for (const PassMode& mode : kPassModes) {
        const Stats* stats = reporter.Find(AllocName(mode, size));
        if (stats == nullptr) {
          rows.push_back({AllocName(mode, size), "not run", "", "", "", "0", "-"});
          continue;
        }
        const auto& c = stats->counters;
        rows.push_back({AllocName(mode, size), CountText(c.at("allocs")), CountText(c.at("news")),
                        CountText(c.at("max")), CountText(c.at("bytes")), "0", c.at("max") == 0 ? "yes" : "NO"});
      }
    }
    PrintTable("Heap allocations per pass after the first (50 passes each)",
               {"figure", "allocations per pass", "of which operator new", "most in one pass", "bytes per pass",
                "budget", "met"},
               rows);
  });
}
