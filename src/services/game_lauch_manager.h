// Counts the starts of the gameplay scene; the very first has the skin unlock data created, every later
// one has it read back.
#pragma once

#include <string>

#include "platform/component.h"

namespace vantrel {

class SkinsManager;

class GameLauchManager : public vt::Behaviour<GameLauchManager> {
public:
    // The skin manager whose unlock data is set up; when unset, the scene's SkinsManager::Instance.
    vt::Ref<SkinsManager> m_SkinManager;
    std::string mLauchNumberKey = "Launch_Number";

    // Runs when the component is created, before any first frame: give it its settings before it wakes.
    void Awake() override;
};

}  // namespace vantrel
