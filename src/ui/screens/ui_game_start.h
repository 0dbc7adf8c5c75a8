// A "tap to start" screen: a tap on its button announces OnGameStart to whoever listens.
#pragma once

#include "platform/event.h"
#include "ui/ui_item.h"
#include "ui/ui_screen.h"

namespace vantrel {

class UIGameStart : public vt::Behaviour<UIGameStart, UIScreen> {
public:
    vt::Ref<UIItem> m_BtnTapToStart;
    vt::Event<> OnGameStart;

    // The tap-to-start item itself (the object, whatever its name) raises OnGameStart.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override {
        UIScreen::OnClick(item, eventData);
        if (item && item == m_BtnTapToStart.get()) OnGameStart.Invoke();
    }
};

}  // namespace vantrel
