// Per-call cost of the catalogue operations that the window runs on each event.
#include <benchmark/benchmark.h>

#include "catalogue/listing.h"
#include "catalogue/lookup.h"
#include "catalogue/search.h"

using namespace catalogue;

namespace {

void CountNames(benchmark::State& state, void (*op)(std::u16string_view, NameList&), std::u16string_view text) {
    NameList names;
    names.reserve(MaterialCount);
    for (auto _ : state) {
        names.clear();
        op(text, names);
        benchmark::DoNotOptimize(names.data());
    }
}

void BM_ChoiceGroupLookup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FindMaterialGroup(u"Ясень "));
}
BENCHMARK(BM_ChoiceGroupLookup);

// A material choice: the group lookup, then the density lookup, on one name.
void BM_ChoiceFull(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindMaterialGroup(u"Ясень "));
        benchmark::DoNotOptimize(FindMaterialDensity(u"Ясень "));
    }
}
BENCHMARK(BM_ChoiceFull);

void BM_SearchEmpty(benchmark::State& state) { CountNames(state, ListMaterialsByPrefix, u""); }
BENCHMARK(BM_SearchEmpty);

void BM_SearchAL1(benchmark::State& state) { CountNames(state, ListMaterialsByPrefix, u"АЛ1"); }
BENCHMARK(BM_SearchAL1);

void BM_ListingAllGroups(benchmark::State& state) { CountNames(state, ListMaterialsOfGroup, u"0"); }
BENCHMARK(BM_ListingAllGroups);

}  // namespace

BENCHMARK_MAIN();
