// The scored level-complete screen: stars, the arrow statistics, the earned coins counted up one by one,
// the coin balance and a rewarded video for more coins. No sequence of the game opens it.
#pragma once

#include <vector>

#include "audio/sound_manager.h"
#include "platform/routine.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Image;
class Text;
}  // namespace vt

namespace vantrel {

struct Reward;
class UINotice;

class UILevelComplete : public vt::Behaviour<UILevelComplete, UIScreen> {
public:
    std::vector<vt::Ref<vt::Image>> m_Stars;
    vt::Ref<vt::Text> m_TxtArrowsUsed;
    vt::Ref<vt::Text> m_TxtMaxArrowsFor3Star;
    vt::Ref<vt::Text> m_Txt3StarMessage;
    vt::Ref<vt::Text> m_TxtEarnedCoins;
    vt::Ref<vt::Text> m_TxtTotalCoins;
    vt::Ref<vt::Text> m_TxtDoubleCoins;
    // Says so when a watch-video button finds no video ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;
    AudioClipRef m_CoinSFX;

    int mCoinsEarned = 0;
    int mCoinCounter = 0;

    // Showing it starts with every star off; SetStars then lights them.
    void SetVisibility(bool isVisible) override;
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // It has no back: the back key stays with it, and the screens beneath never see it.
    bool OnBackKey() override { return true; }

    // Lights the first `stars` star images.
    void SetStars(int stars);
    void ShowArrowsStats(int usedArrows, int maxArrowsFor3Star);
    // Shown instead of the two statistics lines when all three stars were earned.
    void Show3StarMessage();
    // Counts the earned coins up after a second, one every 0.05 s with a coin sound each; the balance is
    // only shown, not changed.
    void SetCoinsEarned(int coinsEarned, int totalCoins);
    // The reward of the watch-video button: its amount goes onto the coin balance.
    void OnRewradVideoComplete(const Reward& reward);

private:
    vt::Routine CountCoins();
    vt::RoutineId mCoinCounterRoutine;
};

}  // namespace vantrel
