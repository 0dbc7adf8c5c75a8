// The solver on small hand-made levels in a content folder of their own: a plain level, a deceptive one
// (the shot that bursts most first loses), one sealed behind walls; and its stored form.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game_content.h"
#include "platform/engine.h"
#include "solve_run.h"
#include "solver/playthrough.h"
#include "solver/search.h"
#include "solver/stored_solutions.h"
#include "support/temp_prefs.h"

using namespace vantrel;
using namespace vantrel::solver;

namespace {

// The game's content with the level table replaced by the levels below.
const char* const kLevels = R"({"templates": [
  {"name": "Solver_Open", "children": [
    {"template": "Target_Red", "name": "Near", "position": [1, -2]},
    {"template": "Target_Blue", "name": "Far", "position": [3, 1.5]}
  ]},
  {"name": "Solver_Deceptive", "children": [
    {"template": "Target_Red", "name": "PairA", "position": [-3, -3]},
    {"template": "Target_Blue", "name": "PairB", "position": [-1, -3.6]},
    {"name": "Marchers", "position": [-3, 2], "components": [
      {"type": "ScreenCrossingTargets", "m_TargetsParent": {"object": "Marchers"}, "m_MoveDirection": "Right",
       "m_MoveSpeed": MARCH_SPEED, "m_ShowTutorialDb": false}
    ], "children": [{"template": "Target_Green", "name": "Runner", "position": [0, 0]}]}
  ]},
  {"name": "Solver_Sealed", "children": [
    {"template": "Target_Red", "name": "Inside", "position": [4, 0]},
    {"template": "Block", "name": "Left", "position": [2.8, 0], "scale": [0.3, 2.4]},
    {"template": "Block", "name": "Right", "position": [5.2, 0], "scale": [0.3, 2.4]},
    {"template": "Block", "name": "Top", "position": [4, 1.25], "scale": [2.4, 0.3]},
    {"template": "Block", "name": "Bottom", "position": [4, -1.25], "scale": [2.4, 0.3]}
  ]}
]})";

// Builds one row of the level table as JSON. The same number is both the arrow budget and the
// row's only star threshold, so Entry("Solver_Open", 3) allows three arrows and gives three stars
// at 3 used. The level name is spliced in unescaped, so it must hold no quotes or backslashes.
std::string Entry(const char* level, int arrows) {
    return std::string(R"({"_NumOfArrows": )") + std::to_string(arrows) +
           R"(, "_ObstacleData": [{"_ObstaclePosition": [0, 0, 0], "_ObstacleTemplate": {"template": ")" +
           level + R"("}}], "_LevelStarsData": [{"_ArrowsUsed": )" + std::to_string(arrows) +
           R"(, "_Stars": 3}], "_BackgroundMaterial": "Sky", "_LevelMessage": ""})";
}

// Gives each test its own copy of the content on disk and a game opened from it, so a test may
// search and play without touching the real levels.
class Solver : public ::testing::Test {
protected:
    // Indices into the level table, so they must follow the order in which SetUp writes the
    // entries to levels.json.
    static constexpr int kOpen = 0, kDeceptive = 1, kSealed = 2;

    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the path and run in turn.
        mDir = std::filesystem::temp_directory_path() / ("vantrel-solver-" + std::to_string(::getpid()));
        // A folder left by a run that died would make the copy below fail, since it does not
        // overwrite existing files.
        std::filesystem::remove_all(mDir);
        std::filesystem::copy(std::string(VANTREL_SOURCE_DIR) + "/content", mDir,
                              std::filesystem::copy_options::recursive);
        // The stored shots copied along belong to the table being replaced, so they go with it.
        std::filesystem::remove(mDir / "solutions.json");
        std::string levels = kLevels;
        // 11 is the length of the placeholder, which stands once in the text. Until it is replaced
        // by a number the levels are not valid JSON.
        levels.replace(levels.find("MARCH_SPEED"), 11, "1.6");
        // The unnamed stream closes at the end of its statement, so the file is complete on disk
        // before Open reads it.
        std::ofstream(mDir / "templates/levels/solver_test_levels.json") << levels;
        std::ofstream(mDir / "levels.json")
            << R"({"m_LevelData": [)" << Entry("Solver_Open", 3) << "," << Entry("Solver_Deceptive", 2) << ","
            << Entry("Solver_Sealed", 1) << "]}";
        Open();
    }
    void TearDown() override {
        mEngine.reset();
        std::filesystem::remove_all(mDir);
    }
    // A fresh engine on the test content, as a new process of the game would open it.
    void Open() {
        // The old engine is destroyed first. Assigning the new one directly would keep both alive
        // while it is constructed.
        mEngine.reset();
        mEngine = std::make_unique<vt::Engine>();
        std::string error;
        ASSERT_TRUE(OpenGameForSolving(*mEngine, mDir, error)) << error;
        mPlay = std::make_unique<Playthrough>(*mEngine);
    }
    LevelResult Solve(int index) {
        SearchOptions options;
        // Two workers make the repeat search below also prove that the result does not depend on
        // how they are scheduled.
        options.workers = 2;
        // The sealed level's test asserts this same limit of 600, so the two numbers change
        // together.
        options.maxEvaluations = 600;
        return SolveLevel(*mPlay, index, options);
    }
    // Replays the shots in a fresh engine through the pointer.
    bool Replays(int index, const Solution& shots, int& arrows) {
        // Nothing left over from the search can help the shots win. The new game stays in mPlay,
        // and callers may go on using it.
        Open();
        std::string error;
        const bool won = Replay(*mPlay, index, shots, arrows, error);
        EXPECT_TRUE(won) << error;
        return won;
    }

    std::filesystem::path mDir;
    std::unique_ptr<vt::Engine> mEngine;
    std::unique_ptr<Playthrough> mPlay;
};

}  // namespace

TEST_F(Solver, FindsAWinOfAPlainLevelThatReplaysThroughThePointerTheSameEachTime) {
    const LevelResult r = Solve(kOpen);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_TRUE(r.solved);
    // The level has two dots, so an arrow for each is enough and the third of the budget should
    // stay unused.
    EXPECT_LE(r.arrows, 2);
    EXPECT_EQ(r.budget, 3);
    int arrows = 0;
    ASSERT_TRUE(Replays(kOpen, r.shots, arrows));
    EXPECT_EQ(arrows, r.arrows);
    // Again in the same game, started over from the level just won: the count starts afresh.
    std::string error;
    EXPECT_TRUE(Replay(*mPlay, kOpen, r.shots, arrows, error)) << error;
    EXPECT_EQ(arrows, r.arrows);
    // The same seed and the same start give the same search.
    Open();
    const LevelResult again = Solve(kOpen);
    EXPECT_EQ(again.shots, r.shots);
    // Equal counts show that the whole search repeated itself, not just that it ended on the same
    // shots.
    EXPECT_EQ(again.evaluations, r.evaluations);
}

TEST_F(Solver, TakesTheRunnerBeforeThePairWhenThePairFirstLetsItEscape) {
    // Three dots against a budget of two arrows: one arrow has to take both of the pair, so the
    // order of the shots decides the level.
    const LevelResult r = Solve(kDeceptive);
    // Fatal on failure, because the first shot is read below and an unsolved result need not have
    // one.
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.arrows, 2);
    // The pair first bursts two at once, but by the next arrow the runner is gone: the win starts with it.
    std::string error;
    ASSERT_TRUE(mPlay->Begin(kDeceptive, error)) << error;
    // Only the first shot is played, so the pair still standing and the runner missing shows which
    // dot it took.
    mPlay->Play(r.shots[0]);
    EXPECT_EQ(mPlay->StandingTargets(), (std::vector<std::string>{"PairA", "PairB"}));
    int arrows = 0;
    EXPECT_TRUE(Replays(kDeceptive, r.shots, arrows));
}

TEST_F(Solver, ReportsALevelSealedBehindWallsUnsolvableAfterABoundedSearch) {
    const auto started = std::chrono::steady_clock::now();
    const LevelResult r = Solve(kSealed);
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_FALSE(r.solved);
    // At least one try shows that the verdict came from searching, not from giving up at the
    // start.
    EXPECT_GT(r.evaluations, 0);
    EXPECT_LE(r.evaluations, 600);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 120.0);
}

TEST(SolverStars, ThresholdsFollowTheFewestArrowsUpToTheBudget) {
    struct Case {
        int fewest, budget;
        std::vector<std::pair<int, int>> arrowsToStars;
    };
    // With a fewest of 2 and a budget of 5, two arrows earn 3 stars, three earn 2 and the full
    // five earn 1. With a budget of 3 the second row already reaches it, so there is no third, and
    // when the fewest equals the budget a single row is left.
    for (const Case& c : {Case{2, 5, {{2, 3}, {3, 2}, {5, 1}}}, Case{2, 3, {{2, 3}, {3, 2}}},
                          Case{3, 3, {{3, 3}}}, Case{1, 4, {{1, 3}, {2, 2}, {4, 1}}}}) {
        std::vector<std::pair<int, int>> got;
        for (const LevelStarsData& s : StarsFor(c.fewest, c.budget))
            got.emplace_back(s._ArrowsUsed, s._Stars);
        EXPECT_EQ(got, c.arrowsToStars) << c.fewest << " of " << c.budget;
    }
    EXPECT_TRUE(StarsFor(4, 3).empty()) << "no win within the budget";
}

TEST(SolverStore, ShotsRoundTripAndFaultsNameTheFileAndPath) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vantrel-solutions-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "solutions.json";
    // A shot that taps and fires nothing: angle and pull stay 0, and only the actions and the wait
    // of 12 carry meaning.
    const Shot tap{{{Action::Kind::TapHud, "BtnHammer"}, {Action::Kind::PressWorld, "Row/Target_Green_1"}},
                   false,
                   0,
                   0,
                   12};
    // Quantized before saving, so that the loaded shots can be compared for exact equality.
    const std::vector<StoredSolution> stored{
        {"Level_20", 2, {tap, Quantized({{}, true, 31.25f, 0.8125f, 40})}}};
    std::string error;
    ASSERT_TRUE(SaveSolutions(file, stored, error)) << error;
    std::vector<StoredSolution> back;
    ASSERT_TRUE(LoadSolutions(file, back, error)) << error;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].level, "Level_20");
    EXPECT_EQ(back[0].shots, stored[0].shots);
    // Mirroring reflects the angle about the vertical: about 31.25 degrees becomes about 148.75.
    EXPECT_EQ(Mirrored(back[0].shots[1]).angle, 180.0f - back[0].shots[1].angle);

    struct Bad {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule, and the expected error gives the path down to the faulty entry.
    // The misspelt "angel" also leaves the angle missing, yet the unknown setting is what must be
    // reported.
    for (
        const Bad& b : {
            Bad{R"({"m_Solutions": [{"level": "L", "arrows": 1, "shots": [{"angle": 10, "wait": 0}]}]})",
                "m_Solutions[0].shots[0].pull: missing"},
            Bad{R"({"m_Solutions": [{"level": "L", "arrows": 1, "shots": [{"angle": 10, "pull": 2, "wait": 0}]}]})",
                "m_Solutions[0].shots[0].pull: needs a number"},
            Bad{R"({"m_Solutions": [{"arrows": 1, "shots": []}]})", "m_Solutions[0].level"},
            Bad{R"({"m_Solutions": [{"level": "L", "arrows": 1, "shots": [{"actions": [{"hud": 3}], "fires": false, "wait": 0}]}]})",
                "m_Solutions[0].shots[0].actions[0]"},
            Bad{R"({"m_Solutions": [{"level": "L", "arrows": 1, "shots": [{"angel": 1, "pull": 1, "wait": 0}]}]})",
                "m_Solutions[0].shots[0].angel: unknown setting"},
            Bad{R"({"m_Solutions": [{"level": "L", "arrows": 1, "shots": []}, {"level": "L", "arrows": 1, "shots": []}]})",
                "m_Solutions[1].level: L is stored twice"},
            Bad{"{", "not valid JSON"},
        }) {
        std::ofstream(file) << b.text;
        EXPECT_FALSE(LoadSolutions(file, back, error)) << b.text;
        // The message is matched in parts, so its wording may change as long as it keeps the file
        // and the path with its fault.
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

// A shot of taps alone: the hammer lesson's free hammer, tapped on the HUD and pressed on a dot, bursts
// it without an arrow.
TEST(SolverActions, TheLessonsHammerIsUsedByTapsAlone) {
    vt::Engine engine;
    std::string error;
    ASSERT_TRUE(OpenGameForSolving(engine, std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    int index = -1;
    // Looked up by template name, so the test survives a reordering of the table. An index still
    // at -1 means no level spawns it.
    for (size_t i = 0; i < LevelTable().size(); ++i)
        for (const auto& o : LevelTable()[i]._ObstacleData)
            if (o._ObstacleTemplate && o._ObstacleTemplate->name == "Level_20") index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    Playthrough play(engine);
    ASSERT_TRUE(play.Begin(index, error)) << error;
    ASSERT_TRUE(play.offersHammer());
    const auto standing = play.StandingTargets();
    ASSERT_FALSE(standing.empty());
    // The order of the actions matters: the HUD tap takes up the hammer, and the press then uses
    // it on the first standing dot.
    play.Play(
        {{{Action::Kind::TapHud, "BtnHammer"}, {Action::Kind::PressWorld, standing[0]}}, false, 0, 0, 0});
    EXPECT_EQ(play.targetsLeft(), static_cast<int>(standing.size()) - 1);
    EXPECT_EQ(play.arrowsUsed(), 0);
    EXPECT_FALSE(play.offersHammer()) << "the free hammer is spent";
}
