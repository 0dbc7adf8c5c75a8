// The divert lesson: a ghost of the bow's arrow flies once along a path of points (from the bow, into the
// divert and out along one of its marks), showing where an arrow will go. Seen once: the run is
// remembered when it ends, and a level played again after that shows none. Its 1 s wait counts from
// the start of play (the level's message closed).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace vt {
class SpriteRenderer;
}

namespace vantrel {

class BowArrowController;

class DivertArrowTutorial : public vt::Behaviour<DivertArrowTutorial> {
public:
    static constexpr const char* kCompletedKey = "DivertArrowTutorial";

    vt::Ref<vt::SpriteRenderer> m_SpriteRenderer;
    std::vector<vt::Ref<vt::GameObject>> m_PathPoints;
    float m_MoveSpeed = 0.0f;  // units per second
    int mTargetPointIndex = 0;

    template <class F>
    void Fields(F& f) {
        f.Component("m_SpriteRenderer", m_SpriteRenderer);
        f.ObjectList("m_PathPoints", m_PathPoints);
        f.Field("m_MoveSpeed", m_MoveSpeed);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnArrowCreated();
    // Ends the run: no more moving, the sprite hidden.
    void Stop();

    bool isMoving() const { return mMoving; }

private:
    vt::Routine WaitThenRun();
    void StopListening();

    vt::Ref<BowArrowController> mBowArrowController;
    bool mMoving = false;  // the per-frame work
    bool mListening = false;
};

}  // namespace vantrel
