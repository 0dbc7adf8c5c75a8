// The score panel: score, high score and a leaderboard button; hidden whenever a level is left.
#pragma once

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UIScoreBoard : public vt::Behaviour<UIScoreBoard, UIScreen> {
public:
    vt::Ref<vt::Text> m_TxtScore;
    vt::Ref<vt::Text> m_TxtHighScore;
    vt::Ref<vt::GameObject> m_NewHighScoreLabel;  // may be absent

    // "BtnLeaderboard" opens the leaderboard; other names are ignored.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

    void ShowScores(int score, int highScore);
    void ShowNewHighScoreLabel(bool show);
};

}  // namespace vantrel
