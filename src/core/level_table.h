// The level table as data: reading the records of every level from a content file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/level_data.h"

namespace vantrel {

// Reads {"m_LevelData": [ {record}, ... ]}; level templates are looked up in the main template library.
// On failure returns false with the reason (naming the file and the JSON path) and leaves `levels` as it was.
bool LoadLevelTable(const std::filesystem::path& file, std::vector<LevelData>& levels, std::string& error);
bool ReadLevelTable(std::string_view text, const std::string& sourceName, std::vector<LevelData>& levels,
                    std::string& error);

}  // namespace vantrel
