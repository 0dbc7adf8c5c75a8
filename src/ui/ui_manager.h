// The screen holder: the scene singleton through which the game reaches its main screens.
#pragma once

#include "platform/component.h"

namespace vantrel {

class UIGamePlay;
class UIGameOver;
class UILevelCompleteV2;
class UIRewardProgress;
class UIMainMenu;
class UILevelSelection;
class UIPowerupRewardClaimDb;

class UIManager : public vt::Behaviour<UIManager> {
public:
    static inline vt::Ref<UIManager> Instance;

    vt::Ref<UIGamePlay> _UIGamePlay;
    vt::Ref<UIGameOver> _UIGameOver;
    vt::Ref<UILevelCompleteV2> _UILevelCompleteV2;
    vt::Ref<UIRewardProgress> _UIRewardProgress;
    vt::Ref<UIMainMenu> _UIMainMenu;
    vt::Ref<UILevelSelection> _UILevelSelection;
    vt::Ref<UIPowerupRewardClaimDb> _UIPowerupRewardClaimDb;

    void Awake() override { Instance = this; }
};

}  // namespace vantrel
