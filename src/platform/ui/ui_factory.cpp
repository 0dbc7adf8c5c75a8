/*
 * Builds canvases, rects and whole controls as trees of game objects with their components
 * attached. The builders stack: CreateRect makes the child object, CreateImage and CreateText put
 * a graphic on it, and each control puts its own component on the background image's object. A
 * control's parts are created first and then handed to its component as pointers. No state is kept
 * between calls, so the returned component is the caller's handle to the new tree.
 */
#include "platform/ui/ui_factory.h"

#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace vt {

// The raycaster matters as much as the canvas: the event system skips a canvas without an enabled
// one, so its controls would be drawn but never hear the pointer.
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject* go = scene.CreateGameObject(std::move(name));
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasRaycaster>();
    return canvas;
}

// The size is stored as a size delta, which is the real size only while the anchors coincide. A
// caller that spreads the anchors afterwards should pass a zero size, as the label builders below
// do.
RectTransform* CreateRect(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition) {
    GameObject* go = parent.gameObject()->CreateChild(std::move(name));
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

RectTransform* CreateStretched(Transform& parent, std::string name) {
    RectTransform* rt = CreateRect(parent, std::move(name), {0.0f, 0.0f});
    // With the anchors on opposite corners and a zero size delta the rect equals its parent:
    // inside a 300 by 40 parent it is 300 by 40, and it follows when the parent is resized.
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rt;
}

Image* CreateImage(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition, Color color) {
    RectTransform* rt = CreateRect(parent, std::move(name), size, anchoredPosition);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* CreateText(Transform& parent, std::string name, std::string text, Vector2 size,
                 Vector2 anchoredPosition) {
    RectTransform* rt = CreateRect(parent, std::move(name), size, anchoredPosition);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    return label;
}

Button* CreateButton(Transform& parent, std::string name, std::string label, Vector2 size,
                     Vector2 anchoredPosition) {
    Image* image = CreateImage(parent, std::move(name), size, anchoredPosition);
    GameObject* go = image->gameObject();
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = image;
    // A press that lands on the label still works the button, because the event system climbs from
    // the hit object to the nearest parent that handles it.
    Text* text = CreateText(go->transform(), "Text", std::move(label), {0.0f, 0.0f});
    text->rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    text->color = Color::black();
    return button;
}

Slider* CreateSlider(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition) {
    Image* background = CreateImage(parent, std::move(name), size, anchoredPosition, Color::Hex(0x3a3a3a));
    Transform& root = background->transform();
    RectTransform* fillArea = CreateStretched(root, "Fill Area");
    Image* fill = CreateImage(fillArea->transform(), "Fill", {0.0f, 0.0f}, {}, Color::Hex(0x4caf50));
    RectTransform* handleArea = CreateStretched(root, "Handle Slide Area");
    // The handle is as wide as the slider is high: a 200 by 20 slider gets a size delta of 20 by
    // 0.
    Image* handle = CreateImage(handleArea->transform(), "Handle", {size.y, 0.0f});

    auto* slider = background->gameObject()->AddComponent<Slider>();
    slider->fillRect = &fill->rectTransform();
    slider->handleRect = &handle->rectTransform();
    slider->targetGraphic = handle;
    // Has to follow the assignments above; before them the slider has no fill or handle to lay
    // out.
    slider->UpdateVisuals();
    return slider;
}

Toggle* CreateToggle(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition) {
    Image* background = CreateImage(parent, std::move(name), size, anchoredPosition);
    // The mark takes 70% of the box, so a 40 by 40 toggle gets one of 28 by 28, centred.
    Image* check = CreateImage(background->transform(), "Checkmark", size * 0.7f, {}, Color::Hex(0x333333));
    auto* toggle = background->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = background;
    toggle->graphic = check;
    // A new toggle starts checked. It is set after the graphic is wired, and without raising a
    // change.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

InputField* CreateInputField(Transform& parent, std::string name, std::string placeholder, Vector2 size,
                             Vector2 anchoredPosition) {
    Image* background = CreateImage(parent, std::move(name), size, anchoredPosition);
    Transform& root = background->transform();
    Text* text = CreateText(root, "Text", "", {0.0f, 0.0f});
    text->rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    text->alignment = TextAnchor::MiddleLeft;
    text->color = Color::black();
    // Both labels are left out of the raycast, so a press anywhere in the box hits the background,
    // which carries the input field.
    text->raycastTarget = false;
    Text* hint = CreateText(root, "Placeholder", std::move(placeholder), {0.0f, 0.0f});
    hint->rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    hint->alignment = TextAnchor::MiddleLeft;
    hint->color = Color{0.0f, 0.0f, 0.0f, 0.5f};
    hint->raycastTarget = false;

    auto* field = background->gameObject()->AddComponent<InputField>();
    field->targetGraphic = background;
    field->textComponent = text;
    field->placeholder = hint;
    field->SetTextWithoutNotify("");
    return field;
}

}  // namespace vt
