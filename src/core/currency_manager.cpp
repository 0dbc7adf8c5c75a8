#include "core/currency_manager.h"

#include <string>

#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"

namespace vantrel {

void CurrencyManager::pTotalCoins(int value) {
    mTotalCoins = value;
    vt::Prefs::SetInt("TotalCoins", mTotalCoins);
    OnCoinsUpdate.Invoke(mTotalCoins);
}

void CurrencyManager::AddCoins(int amount) { pTotalCoins(vt::Mathf::AddClamped(mTotalCoins, amount)); }

void CurrencyManager::Start() {
    int stored = vt::Prefs::GetInt("TotalCoins", 0);
    // The game never spends below zero, so a negative balance is damage: it starts again from none.
    if (stored < 0) {
        vt::Log::Error("The stored coin balance " + std::to_string(stored) + " is negative; starting from 0");
        stored = 0;
    }
    pTotalCoins(stored);
}

}  // namespace vantrel
