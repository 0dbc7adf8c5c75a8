// The coin balance: kept in the preference store and announced on every change.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

namespace vantrel {

class CurrencyManager : public vt::Behaviour<CurrencyManager> {
public:
    static inline vt::Ref<CurrencyManager> pInstance;

    // Raised after every write of the balance, with the new balance.
    vt::Event<int> OnCoinsUpdate;

    int pTotalCoins() const { return mTotalCoins; }
    void pTotalCoins(int value);
    // Adds coins (or takes them, when negative); the balance stays within int, never wrapping round.
    void AddCoins(int amount);

    void Awake() override { pInstance = this; }
    void Start() override;

private:
    int mTotalCoins = 0;
};

}  // namespace vantrel
