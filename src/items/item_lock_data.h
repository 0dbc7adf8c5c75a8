// The unlock state of one normal bow skin, as stored in the preference store's lock list.
#pragma once

#include <string>

#include "platform/json.h"

namespace vantrel {

struct ItemLockData {
    std::string _ItemId;
    bool _IsUnlocked = false;
    // Declined in the unlock dialog: still locked, claimable later, and passed over when the next skin to
    // unlock is sought.
    bool _IsClaimPending = false;
};
VT_JSON_FIELDS(ItemLockData, _ItemId, _IsUnlocked, _IsClaimPending)

}  // namespace vantrel
