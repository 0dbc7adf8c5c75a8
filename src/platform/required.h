// Scene references a component cannot work without, stated once and checked when the scene starts, so a
// scene assembled without one says so instead of a feature silently doing nothing.
//
//   bool GameManager::RequireReferences() const {
//       return vt::RequireReferences("GameManager", {VT_REQUIRED(m_LevelManager),
//       VT_REQUIRED(m_BowManager)});
//   }
#pragma once

#include <initializer_list>
#include <string>

namespace vt {

struct RequiredReference {
    const char* name;
    bool set;
};

// Logs "<owner>: <name> is not set" as an error for each reference that is not set; true when all are.
bool RequireReferences(const std::string& owner, std::initializer_list<RequiredReference> references);

}  // namespace vt

// One entry of the list, named after the field itself.
#define VT_REQUIRED(field) \
    ::vt::RequiredReference { #field, static_cast < bool>(field) }
