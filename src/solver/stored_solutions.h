// The stored shots: the winning shots of every solved level, kept in content/solutions.json so each CI
// run can replay them, and the star thresholds that follow from the fewest arrows found.
//
//   {"m_Solutions": [{"level": "Level_01", "arrows": 1, "shots": [{"angle": 12.5, "pull": 0.84, "wait":
//   0}]}]}
//
// A level is named by the template its table entry places, so the file stays right when levels are
// added to the table or moved in it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/level_data.h"
#include "solver/shot.h"

namespace vantrel::solver {

struct StoredSolution {
    std::string level;  // the level's template ("Level_07")
    int arrows = 0;     // the arrows the shots use
    Solution shots;
};

// Reads the stored shots; on a fault returns false with an error naming the file and the JSON path.
bool LoadSolutions(const std::filesystem::path& file, std::vector<StoredSolution>& out, std::string& error);
// The file's text, in the content's canonical form.
std::string SolutionsText(const std::vector<StoredSolution>& solutions);
bool SaveSolutions(const std::filesystem::path& file, const std::vector<StoredSolution>& solutions,
                   std::string& error);

// The star thresholds of a level won with `fewest` arrows at best out of `budget`: three stars for the
// fewest, one fewer for each arrow more, and the last threshold raised to the budget so every arrow
// count that can win earns a star.
std::vector<LevelStarsData> StarsFor(int fewest, int budget);
// Rewrites the _LevelStarsData of the given levels (table index -> fewest arrows) in the level table file,
// leaving everything else as it is; the file is written in canonical form.
bool RewriteLevelStars(const std::filesystem::path& levelTable, const std::map<int, int>& fewestByIndex,
                       std::string& error);

}  // namespace vantrel::solver
