// The screen holder: the scene singleton through which the game reaches its main screens.
#pragma once

#include "platform/component.h"

namespace vantrel {

class UIGamePlay;
class UIGameOver;
class UILevelComplete;
class UILevelCompleteV2;
class UIRewardProgress;
class UIMainMenu;
class UILevelSelection;
class UIPowerupRewardClaimDb;
class UIOptionsV2;
class UIStore;
class UIStoreV2;

class UIManager : public vt::Behaviour<UIManager> {
public:
    static inline vt::Ref<UIManager> Instance;

    vt::Ref<UIGamePlay> _UIGamePlay;
    vt::Ref<UIGameOver> _UIGameOver;
    vt::Ref<UILevelComplete> _UILevelComplete;
    vt::Ref<UILevelCompleteV2> _UILevelCompleteV2;
    vt::Ref<UILevelSelection> _UILevelSelection;
    vt::Ref<UIMainMenu> _UIMainMenu;
    vt::Ref<UIPowerupRewardClaimDb> _UIPowerupClaimDb;
    vt::Ref<UIRewardProgress> _UIRewardProgress;
    vt::Ref<UIOptionsV2> _UIOptionsV2;
    vt::Ref<UIStoreV2> _UIStoreV2;
    vt::Ref<UIStore> _UIStore;  // the coins and power-up store, for the level list's store button

    void Awake() override { Instance = this; }
    void Start() override { RequireReferences(); }
    // Logs each screen the scene did not hand over; true when all are there.
    bool RequireReferences() const;
};

}  // namespace vantrel
