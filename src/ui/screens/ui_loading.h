// The loading spinner: turns its circle steadily, 1000 degrees a second clockwise as the player sees it.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace vantrel {

class UILoading : public vt::Behaviour<UILoading> {
public:
    // The object whose transform turns.
    vt::Ref<vt::GameObject> loadingCircle;

    void Update() override {
        if (loadingCircle) loadingCircle->transform().Rotate({0, 0, -1000.0f * vt::Time::deltaTime()});
    }
};

}  // namespace vantrel
