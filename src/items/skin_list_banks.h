// What the two skin carousels show: the normal carousel's bank hands out the skin manager's live lock
// records, the premium carousel's bank the premium ids, each through one reused carrier.
#pragma once

#include <string>
#include <vector>

#include "items/item_lock_data.h"
#include "platform/ui/list_bank.h"

namespace vantrel {

class SkinsManager;

// The carrier of the normal carousel: one lock record.
class LockedItemContent : public vt::ListContent {
public:
    ItemLockData _ItemLockData;
};

// The carrier of the premium carousel: one skin id.
class StringListContent : public vt::ListContent {
public:
    std::string Value;
};

class SkinIdListBank : public vt::Behaviour<SkinIdListBank, vt::ListBank> {
public:
    LockedItemContent contentWrapper;

    // Takes the skin manager's live lock list, so the carousel redrawn now shows the current lock state.
    void OnEnable() override;

    int GetContentCount() const override;
    vt::ListContent* GetListContent(int index) override;

    // The live lock list (empty without a skin manager).
    const std::vector<ItemLockData>& skinContents() const;

private:
    vt::Ref<SkinsManager> mSkins;
};

class PremiumSkinIdListBank : public vt::Behaviour<PremiumSkinIdListBank, vt::ListBank> {
public:
    std::vector<std::string> skinContents;
    StringListContent contentWrapper;

    // Takes the premium ids anew, in catalogue order.
    void OnEnable() override;

    int GetContentCount() const override { return static_cast<int>(skinContents.size()); }
    vt::ListContent* GetListContent(int index) override;
};

}  // namespace vantrel
