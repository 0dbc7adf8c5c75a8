// Hops between fixed spots in random order, every spot once per cycle, while the game is running.
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace vt {
class GameObject;
class ParticleEffect;
}  // namespace vt

namespace vantrel {

class TeleportObject : public vt::Behaviour<TeleportObject> {
public:
    std::vector<vt::Ref<vt::GameObject>> m_TeleportPoints;
    float m_TeleportDelay = 2.0f;  // seconds between hops
    // Optional puff, a child of the object emitting in world space: a burst where it leaves and where it
    // lands, so the player sees the hop.
    vt::Ref<vt::ParticleEffect> m_HopPuff;
    int m_PuffCount = 18;

    template <class F>
    void Fields(F& f) {
        f.ObjectList("m_TeleportPoints", m_TeleportPoints);
        f.Field("m_TeleportDelay", m_TeleportDelay);
        f.Component("m_HopPuff", m_HopPuff);
        f.Field("m_PuffCount", m_PuffCount);
    }

    // Whether the game is running; set by the game controller. Unset reads as not running, so nothing
    // hops in a scene without a game.
    static std::function<bool()> pGameRunning;

    void Start() override;
    void Update() override;

    float timer() const { return mTimer; }
    const std::vector<vt::Vector3>& remainingPositions() const { return mTeleportPositions; }

private:
    void FillPositions();
    void Hop();
    void Puff();

    float mTimer = 0.0f;
    std::vector<vt::Vector3> mTeleportPositions;
};

}  // namespace vantrel
