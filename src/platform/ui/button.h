// A push button: tells its listeners when it is clicked (pressed and released on it without a drag).
//
//   auto* button = go->AddComponent<vt::Button>();
//   button->onClick.Add(this, &PauseScreen::OnResume);
#pragma once

#include "platform/event.h"
#include "platform/ui/selectable.h"

namespace vt {

class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;

    // Clicks the button as the player would (nothing happens while it is not interactable).
    void Press();

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace vt
