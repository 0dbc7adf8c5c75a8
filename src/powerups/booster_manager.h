// The two boosters, the split shot and the ghost arrow: how many the player owns (three of each on a fresh
// install) and loading one onto the bow in place of the normal arrow.
#pragma once

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class BoosterManager : public vt::Behaviour<BoosterManager> {
public:
    static inline vt::Ref<BoosterManager> pInstance;

    vt::Ref<vt::GameObject> m_SplitShotArrow;
    vt::Ref<vt::GameObject> m_GhostArrow;

    // Grants the starting stock before anything reads the counts.
    void Awake() override;

    // Writes three of each booster the store has never held; a stored count, even 0, stays.
    static void SetDefautValueOfBoosters();

    // The bow drops its loaded arrow and loads the booster arrow instead.
    void SetSplitShotArrow();
    void SetGhostArrow();

    // Adds to the stored count; negative values use boosters up.
    static void AddSplitShotCount(int count);
    static void AddGhostArrowCount(int count);

private:
    static void LoadOnBow(const vt::Ref<vt::GameObject>& arrowTemplate);
};

}  // namespace vantrel
