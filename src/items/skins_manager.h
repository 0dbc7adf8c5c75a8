// The bow skins: which skin is selected, and spawning its bow.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class BowArrowController;

class SkinsManager : public vt::Behaviour<SkinsManager> {
public:
    static inline vt::Ref<SkinsManager> Instance;

    // The bow templates of the skins; the first is the default bow.
    std::vector<vt::Ref<vt::GameObject>> m_BowTemplates;

    void Awake() override { Instance = this; }

    // Spawns the selected skin's bow and returns its controller (nullptr when there is no bow template).
    BowArrowController* LoadSelectedBowAndArrow();
};

}  // namespace vantrel
