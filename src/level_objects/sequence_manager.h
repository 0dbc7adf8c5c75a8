// The sequence rule's referee: told of every sequence target an arrow kills, in order.
#pragma once

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class SequenceManager : public vt::Behaviour<SequenceManager> {
public:
    virtual void OnTargetHit(vt::GameObject* target) { (void)target; }
};

}  // namespace vantrel
