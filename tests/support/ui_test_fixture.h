// Test helpers for the game's UI framework: the UI test engine with tweens, and a screen that records the
// clicks it is told about.
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/tween/tween_module.h"
#include "platform/ui/ui_factory.h"
#include "support/ui_test_support.h"
#include "ui/ui_item.h"
#include "ui/ui_screen.h"
#include "ui/ui_toggle_button.h"

namespace uitest {

// Notes "<label>:<object name>" for every click and toggle click that reaches it.
class RecordingScreen : public vt::Behaviour<RecordingScreen, vantrel::UIScreen> {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void OnClick(vantrel::UIItem* item, const vt::PointerEventData*) override {
        if (journal) journal->push_back(label + ":" + item->gameObject()->name);
    }
    void OnToggleButtonClick(vantrel::UIToggleButton* toggle, const vt::PointerEventData*) override {
        if (journal) journal->push_back(label + ":toggle " + toggle->gameObject()->name);
    }
};

class GameUITest : public UITest {
protected:
    GameUITest() { engine.AddModule<vt::TweenModule>(); }

    // An element of type T on a new rect object under parent.
    template <class T>
    T* Element(vt::Transform& parent, const std::string& name, vt::Vector2 size = {100, 100},
               vt::Vector2 position = {}) {
        return vt::CreateRect(parent, name, size, position)->gameObject()->template AddComponent<T>();
    }

    RecordingScreen* Screen(vt::GameObject* go, std::string label) {
        auto* screen = go->AddComponent<RecordingScreen>();
        screen->journal = &journal;
        screen->label = std::move(label);
        return screen;
    }
};

// Counts the firings of an element's two events.
struct EventCounts {
    int state = 0;
    int visibility = 0;
    explicit EventCounts(vantrel::UIBase& element) {
        element.onStateChage.Add([this] { ++state; });
        element.onVisibilityChange.Add([this] { ++visibility; });
    }
};

}  // namespace uitest
