// Reading a pasted text must take time linear in its length and stay close
// to the cost of one copy of the text. Each benchmark reports bytes/second;
// compare Konvert against Copy of the same size, and 64 MB against 1 MB.
//
// A small text read again and again would stay in the processor's cache
// while a large one streams from memory, and the sizes would not compare.
// So every size rotates through enough copies of its text to fill
// kWorkingSet, and each call meets a text that is not in the cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "box_counting_view.h"
#include "conversion_request.h"

namespace quorvane {
namespace {

enum Kind { kZerosAndBlanksThenSeven, kValidDigits, kValidDigitsThenBadByte };

std::string makeText(Kind kind, std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i) {
        switch (kind) {
            case kZerosAndBlanksThenSeven:
                text[i] = (i % 3 == 0) ? ' ' : '0';
                break;
            case kValidDigits:
            case kValidDigitsThenBadByte:
                text[i] = static_cast<char>('1' + i % 9);
                break;
        }
    }
    text.back() = kind == kZerosAndBlanksThenSeven ? '7' : kind == kValidDigits ? '9' : '!';
    return text;
}

constexpr std::int64_t kKB = 1 << 10;
constexpr std::int64_t kMB = 1 << 20;
constexpr std::int64_t kWorkingSet = 256 * kMB;

std::vector<std::string> makeTexts(Kind kind, std::int64_t size) {
    return std::vector<std::string>(std::max<std::int64_t>(1, kWorkingSet / size),
                                    makeText(kind, static_cast<std::size_t>(size)));
}

void BM_Konvert(benchmark::State& state) {
    const auto texts = makeTexts(static_cast<Kind>(state.range(0)), state.range(1));
    ConversionState conversion;
    conversion.BasisEin = 10;
    test::BoxCountingView view;
    ConversionRequest request(conversion, view);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(request.Konvert(texts[next]));
        next = (next + 1) % texts.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
    state.counters["boxes/call"] =
        benchmark::Counter(view.boxes, benchmark::Counter::kAvgIterations);
}

void BM_Copy(benchmark::State& state) {
    const auto texts = makeTexts(kValidDigits, state.range(1));
    std::size_t next = 0;
    for (auto _ : state) {
        std::string copy(texts[next]);
        benchmark::DoNotOptimize(copy.data());
        next = (next + 1) % texts.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
}

void sizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t kind : {kZerosAndBlanksThenSeven, kValidDigits, kValidDigitsThenBadByte}) {
        for (std::int64_t size : {kKB, kMB, 64 * kMB}) {
            b->Args({kind, size});
        }
    }
    b->ArgNames({"kind", "bytes"})->Unit(benchmark::kMicrosecond);
}

void copySizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t size : {kKB, kMB, 64 * kMB}) {
        b->Args({0, size});
    }
    b->ArgNames({"", "bytes"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Konvert)->Apply(sizes);
BENCHMARK(BM_Copy)->Apply(copySizes);

}  // namespace
}  // namespace quorvane
