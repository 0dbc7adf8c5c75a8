// The cost of the game's art: painting every sprite, which start-up no longer does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bow/bow_art.h"
#include "items/skin_art.h"
#include "level_objects/target_art.h"
#include "platform/render/sprites.h"
#include "ui_art.h"

namespace {

// Painting the whole art set, the engine's and the game's (scale 1 and 2): what start-up cost before
// sprites were painted on first use.
void BM_PaintArtSet(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0));
    vt::Sprites::Reset();
    vantrel::RegisterLevelObjectArt();
    vantrel::RegisterBowArt();
    vantrel::RegisterSkinArt();
    vantrel::RegisterUiArt();
    const std::vector<std::string> names = vt::Sprites::Names();
    for (auto _ : state) {
        vt::Sprites::SetScale(scale + 1);  // sets every sprite up to be painted afresh
        vt::Sprites::SetScale(scale);
        for (const std::string& name : names) vt::Sprites::Get(name)->texture->EnsurePainted();
    }
    state.counters["sprites"] = static_cast<double>(names.size());
    vt::Sprites::Reset();
}
BENCHMARK(BM_PaintArtSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
