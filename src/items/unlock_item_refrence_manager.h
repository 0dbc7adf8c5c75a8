// Which item manager a level's progress bar advances: level ranges, each mapped to a manager.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace vantrel {

class ItemsManager;

// Both ends inclusive, in zero-based level indices.
struct ItemManagerRefrence {
    int32_t m_StartLevel = 0;
    int32_t m_EndLevel = 0;
    vt::Ref<ItemsManager> m_ItemsManager;
};

class UnlockItemRefrenceManager : public vt::Behaviour<UnlockItemRefrenceManager> {
public:
    static inline vt::Ref<UnlockItemRefrenceManager> pInstance;

    std::vector<ItemManagerRefrence> m_ItemsManagerRefrenceList;

    void Awake() override { pInstance = this; }

    // The manager of the first range holding levelNumber, or nullptr.
    ItemsManager* GetItemManagerReference(int levelNumber) const;
};

}  // namespace vantrel
