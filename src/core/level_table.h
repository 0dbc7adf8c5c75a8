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
// What a table read from text must hold: whole levels, or records whose objects are placed elsewhere (the
// level editor spawns its own template for the record it edits).
enum class LevelRecords { Whole, WithoutObjects };
bool ReadLevelTable(std::string_view text, const std::string& sourceName, std::vector<LevelData>& levels,
                    std::string& error, LevelRecords records = LevelRecords::Whole);

}  // namespace vantrel
