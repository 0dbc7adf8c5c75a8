/*
 * Picks a level's item manager by scanning the ranges in list order: with 0 to 4 before 4 to 9,
 * level 4 gets the first.
 */
#include "items/unlock_item_refrence_manager.h"

#include "items/items_manager.h"

namespace vantrel {

ItemsManager* UnlockItemRefrenceManager::GetItemManagerReference(int levelNumber) const {
    for (const ItemManagerRefrence& range : m_ItemsManagerRefrenceList)
        if (range.m_StartLevel <= levelNumber && levelNumber <= range.m_EndLevel)
            return range.m_ItemsManager.get();
    return nullptr;
}

}  // namespace vantrel
