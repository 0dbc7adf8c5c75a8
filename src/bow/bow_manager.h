// Puts a bow into the level: spawns the selected skin's bow, tags it, hands it the scene's dots, bow point,
// and tutorial manager; forwards enable and hide-dots requests to it.
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class BowArrowController;
class TutorialManager;

class BowManager : public vt::Behaviour<BowManager> {
public:
    static inline vt::Ref<BowManager> pInstance;

    std::vector<vt::Ref<vt::GameObject>> m_ParabolaPoints;
    vt::Ref<vt::GameObject> m_BowPointToFollow;
    vt::Ref<TutorialManager> m_TutorialManager;
    // Spawns the selected skin's bow with its arrow; the skin manager answers it (wired with the scene).
    std::function<BowArrowController*()> m_LoadSelectedBow;

    void Awake() override { pInstance = this; }
    void Start() override { RequireReferences(); }
    // Logs an error for every scene reference the bow manager needs that is missing; true when none is.
    bool RequireReferences() const;

    BowArrowController* LoadBow();
    void EnableBowArrowController(bool enable);
    void HideParabolaPoints();
    void OnGoToMainMenu();

    BowArrowController* bow() const;

private:
    vt::Ref<BowArrowController> mBowArrowController;
};

}  // namespace vantrel
