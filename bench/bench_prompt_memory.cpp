// The prompt memory check repacks every prompt each time a prompt field is
// stored; these measure one check of a full extended and standard layout.
#include <benchmark/benchmark.h>

#include "defaults/defaults.h"
#include "codec/prompts/prompt_codec.h"

namespace {

void checkDefaults(benchmark::State& state, int type) {
  kpps::Codeplug cp;
  cp.image.setPagerType(type);
  kpps::loadDefaultSettings(cp, type);
  cp.store.set(kpps::Setting::showSource, 1);
  for (auto _ : state) benchmark::DoNotOptimize(kpps::checkPromptMemory(cp).finalByteIndex);
}

void BM_PromptMemoryCheckExtended(benchmark::State& state) { checkDefaults(state, 177); }
void BM_PromptMemoryCheckStandard(benchmark::State& state) { checkDefaults(state, 49); }
void BM_ReadPackedPromptsExtended(benchmark::State& state) {
  kpps::Codeplug cp;
  cp.image.setPagerType(177);
  kpps::loadDefaultSettings(cp, 177);
  cp.store.set(kpps::Setting::showSource, 1);
  kpps::packPrompts(cp);
  for (auto _ : state) kpps::readPackedPrompts(cp);
}

}  // namespace

BENCHMARK(BM_PromptMemoryCheckExtended);
BENCHMARK(BM_PromptMemoryCheckStandard);
BENCHMARK(BM_ReadPackedPromptsExtended);
