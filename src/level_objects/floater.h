// Bobs up and down about where it started while turning about the vertical axis.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace vantrel {

class Floater : public vt::Behaviour<Floater> {
public:
    float degreesPerSecond = 15.0f;  // turn about the world y axis
    float amplitude = 0.5f;          // height of the bob, world units
    float frequency = 1.0f;          // bob frequency factor: the period is 2 / frequency seconds

    template <class F>
    void Fields(F& f) {
        f.Field("degreesPerSecond", degreesPerSecond);
        f.Field("amplitude", amplitude);
        f.Field("frequency", frequency);
    }

    void Start() override;
    void Update() override;

    vt::Vector3 posOffset{};  // world position at the first frame
    vt::Vector3 tempPos{};    // position being applied
};

}  // namespace vantrel
