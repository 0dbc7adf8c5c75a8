// Puts a bow into the level: spawns the selected skin's bow, tags it, hands it the scene's dots, bow point,
// level manager and tutorial manager, and places it; forwards enable and hide-dots requests to it.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class BowArrowController;
class LevelManager;
class SkinsManager;
class TutorialManager;

class BowManager : public vt::Behaviour<BowManager> {
public:
    static inline vt::Ref<BowManager> pInstance;

    std::vector<vt::Ref<vt::GameObject>> m_ParabolaPoints;
    vt::Ref<vt::GameObject> m_BowPointToFollow;
    vt::Ref<LevelManager> m_LevelManager;
    vt::Ref<TutorialManager> m_TutorialManager;
    vt::Ref<SkinsManager> m_SkinsManager;

    void Awake() override { pInstance = this; }

    BowArrowController* LoadBow();
    void EnableBowArrowController(bool enable);
    void HideParabolaPoints();
    void OnGoToMainMenu();

    BowArrowController* bow() const;

private:
    vt::Ref<BowArrowController> mBowArrowController;
};

}  // namespace vantrel
