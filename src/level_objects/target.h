// A counted target: registers with the game controller on its first frame and announces its burst.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

namespace vantrel {

class Target : public vt::Behaviour<Target> {
public:
    vt::Event<> OnTargetDestroy;

    void Start() override;
};

}  // namespace vantrel
