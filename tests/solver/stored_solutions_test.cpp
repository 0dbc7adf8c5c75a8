// Every level of the table is won by its stored shots, replayed through the pointer from the level's
// start in a fresh game: the proof, on every run, that each level can be won within its arrows.

#include "solver/stored_solutions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game_content.h"
#include "platform/engine.h"
#include "solve_run.h"
#include "solver/playthrough.h"
#include "solver/search.h"

using namespace vantrel;
using namespace vantrel::solver;

TEST(StoredSolutions, EveryLevelOfTheTableIsWonByItsStoredShots) {
    const std::filesystem::path content = std::string(VANTREL_SOURCE_DIR) + "/content";
    std::vector<StoredSolution> stored;
    std::string error;
    ASSERT_TRUE(LoadSolutions(content / "solutions.json", stored, error)) << error;

    auto engine = std::make_unique<vt::Engine>();
    ASSERT_TRUE(OpenGameForSolving(*engine, content, error)) << error;
    const size_t levels = LevelTable().size();
    for (size_t i = 0; i < levels; ++i) {
        std::string name;
        for (const auto& o : LevelTable()[i]._ObstacleData)
            if (o._ObstacleTemplate && name.empty()) name = o._ObstacleTemplate->name;
        SCOPED_TRACE("level " + std::to_string(i + 1) + " (" + name + ")");
        const StoredSolution* shots = nullptr;
        for (const auto& s : stored)
            if (s.level == name) shots = &s;
        if (!shots) {
            ADD_FAILURE() << "level " << i + 1 << " (" << name
                          << ") has no stored shots: run vantrel --solve " << i + 1 << " --write";
            continue;
        }
        // Each level in a fresh game, as the solver plays it.
        if (i > 0) {
            engine.reset();
            engine = std::make_unique<vt::Engine>();
            ASSERT_TRUE(OpenGameForSolving(*engine, content, error)) << error;
        }
        Playthrough play(*engine);
        int arrows = 0;
        EXPECT_TRUE(Replay(play, static_cast<int>(i), shots->shots, arrows, error)) << error;
        EXPECT_EQ(arrows, shots->arrows) << "level " << i + 1;
    }
}
