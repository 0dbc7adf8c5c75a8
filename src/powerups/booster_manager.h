// The two boosters, the split shot and the ghost arrow: how many the player owns (three of each on a fresh
// install) and loading one onto the bow in place of the normal arrow. A pressed booster stays armed until
// an arrow is shot with it: every arrow the bow loads meanwhile is the booster's, and an attempt that ends
// before the shot gives it back.
#pragma once

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class BowArrowController;

enum class eBooster { None, SplitShot, GhostArrow };

class BoosterManager : public vt::Behaviour<BoosterManager> {
public:
    static inline vt::Ref<BoosterManager> pInstance;

    vt::Ref<vt::GameObject> m_SplitShotArrow;
    vt::Ref<vt::GameObject> m_GhostArrow;

    // Grants the starting stock before anything reads the counts.
    void Awake() override;
    void Start() override { RequireReferences(); }
    // Logs each booster arrow the scene did not hand over; true when both are set.
    bool RequireReferences() const;

    // Writes three of each booster the store has never held; a stored count, even 0, stays.
    static void SetDefautValueOfBoosters();

    // Arms the booster; a loaded arrow is swapped for the booster's at once, else the next load brings it.
    void SetSplitShotArrow();
    void SetGhostArrow();

    // The booster pressed and paid for whose arrow has not been shot yet.
    eBooster pArmedBooster() const { return mArmed; }
    // Loads the armed booster's arrow onto the bow; false when none is armed.
    bool LoadArmedArrow(BowArrowController& bow);
    // An arrow has left the bow: the armed booster, if any, is spent.
    void OnArrowShot() { mArmed = eBooster::None; }
    // The attempt ended before the armed booster was shot: it goes back into the stock.
    void RefundArmed();

    // Adds to the stored count; negative values use boosters up.
    static void AddSplitShotCount(int count);
    static void AddGhostArrowCount(int count);

private:
    void Arm(eBooster booster);
    const vt::Ref<vt::GameObject>& TemplateOf(eBooster booster) const;

    eBooster mArmed = eBooster::None;
};

}  // namespace vantrel
