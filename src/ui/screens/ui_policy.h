// The policy gate of the start scene: on the first run it asks the player to accept the privacy policy
// (declining quits); once accepted, and on every later run, it shows the loading spinner and loads the
// gameplay scene.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UIPolicy : public vt::Behaviour<UIPolicy> {
public:
    static constexpr const char* POLICY_POPUP_SHOWN = "PolicyPopupShown";

    vt::Ref<vt::GameObject> popup;
    vt::Ref<vt::GameObject> loadingUI;
    // The scene loaded once the policy is accepted, and where the full policy text is read.
    std::string m_GamePlayScene = "GamePlay";
    std::string m_PolicyURL = "https://vantrel.example.com/privacy";

    // A stored acceptance loads the gameplay scene at once; otherwise the popup asks.
    void Start() override;
    void Update() override;

    // Bound to the popup's buttons.
    void OnAccept();
    void OnDecline();
    // Opens the full policy text in the browser.
    void OnOpenPolicy();

private:
    void LoadGamePlay();
    // The load is asked for on the frame after the spinner appears, so the spinner is drawn while the
    // gameplay scene is built. -1: no load asked for.
    int64_t mLoadFrame = -1;
};

}  // namespace vantrel
