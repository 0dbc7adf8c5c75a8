#include "core/currency_manager.h"

#include "platform/prefs.h"

namespace vantrel {

void CurrencyManager::pTotalCoins(int value) {
    mTotalCoins = value;
    vt::Prefs::SetInt("TotalCoins", mTotalCoins);
    OnCoinsUpdate.Invoke(mTotalCoins);
}

void CurrencyManager::Start() { pTotalCoins(vt::Prefs::GetInt("TotalCoins", 0)); }

}  // namespace vantrel
