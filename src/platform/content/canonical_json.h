// The one text layout of content files, so a file the game writes reads the same as one a person formats.
//
//   - two spaces of indentation, one member or element a line, member order kept;
//   - an array of plain numbers always on one line: "position": [-1, 2.6];
//   - an object or array holding no objects or arrays (other than arrays of plain values) on one line when it
//     fits in 110 columns: {"component": "Visual"}, ["#F0524A", "#FF8A3D"];
//   - numbers and strings spelt as the JSON library writes them; a newline at the end.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vt {

std::string CanonicalJson(const nlohmann::ordered_json& doc);

}  // namespace vt
