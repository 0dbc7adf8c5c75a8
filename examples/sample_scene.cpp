/*
 * Builds one scene that shows sprites, particles, lines, text and working controls side by side.
 * BuildSample creates the camera and backdrop first, then the overlay, because the sprite grid and
 * the tint demos push their names into the overlay's label list as they are placed. The shot demo
 * derives its dots, curve, target and arrow from one start, velocity, gravity and hit time, so
 * these have to change together. After that the components run on their own: Update methods
 * advance clocks and transforms, and the overlay's draw callback projects the labels through the
 * main camera. The scene is reached through the ExampleScene object at the end, which registers
 * BuildSample under its name.
 */
#include "sample_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/palette.h"
#include "examples.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/background_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_draw.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/circular_scroll_list.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"

namespace vantrel {
namespace {

// Screen pixels per design pixel, so text and panels keep their look at every window size.
float UiScale() { return static_cast<float>(vt::Screen::height()) / 720.0f; }

// Gives the screen position of a world point, or the origin when there is no main camera, in which
// case the labels gather in one corner instead of failing.
vt::Vector2 WorldToScreen(vt::Vector3 p) {
    vt::Camera* cam = vt::Camera::main();
    if (!cam) return {};
    vt::Vector3 s = cam->WorldToScreenPoint(p);
    return {s.x, s.y};
}

// Turns about z at a steady rate.
class Spinner : public vt::Behaviour<Spinner> {
public:
    // Scaled by the frame time, so the speed does not depend on the frame rate: 45 degrees a
    // second is 0.75 degrees in a frame of 1/60 s. A negative value turns the other way.
    float degreesPerSecond = 45;
    void Update() override { transform().Rotate({0, 0, degreesPerSecond * vt::Time::deltaTime()}); }
};

// Flies the arrow along the sample's trajectory again and again, facing along its path, and bursts the
// target's particles when it lands.
class ArrowFlight : public vt::Behaviour<ArrowFlight> {
public:
    // Both are set by BuildSample, together with the gravity and flight time, from the values that
    // also place the dots and the target.
    vt::Vector2 from, velocity;
    float gravity = -9.8f;
    float flightTime = 1.0f;
    float pause = 0.6f;
    vt::Ref<vt::ParticleEffect> hitEffect;

    // Position is computed from the time since launch rather than added up frame by frame, so no
    // error builds up over repeated flights. With the sample's values, t = 1.37 gives about (0.98,
    // -3.29), which is where the target stands.
    vt::Vector2 At(float t) const { return from + velocity * t + vt::Vector2{0, 0.5f * gravity * t * t}; }

    void Update() override {
        mClock += vt::Time::deltaTime();
        float cycle = flightTime + pause;
        // Subtracting the cycle instead of resetting to zero keeps the time left over: with a
        // cycle of 1.97 s, a clock of 1.98 continues at 0.01. One subtraction is enough as long as
        // a frame is shorter than a cycle.
        if (mClock >= cycle) mClock -= cycle;
        // Time stops at the landing, so the arrow stays where it hit during the pause.
        float t = std::min(mClock, flightTime);
        vt::Vector2 p = At(t);
        // The derivative of At, used for the heading. At landing it is (5.75, 4.3 - 6 * 1.37 =
        // -3.92), so the arrow points about 34 degrees downwards.
        vt::Vector2 v = velocity + vt::Vector2{0, gravity * t};
        transform().SetPosition({p.x, p.y, transform().position().z});
        transform().SetEulerAngles({0, 0, std::atan2(v.y, v.x) * vt::Mathf::Rad2Deg});
        bool landed = mClock >= flightTime;
        // The effect plays only on the frame where the state changes from flying to landed.
        // Without mLanded it would restart on every frame of the pause; the flag clears again once
        // the clock wraps.
        if (landed && !mLanded && hitEffect) hitEffect->Play();
        mLanded = landed;
    }

private:
    // Starts part of the way through the first flight, so the arrow is already in the air when the
    // scene appears.
    float mClock = 0.35f;
    bool mLanded = false;
};

// A caption tied to a world point. The point is projected again at each draw, so captions keep
// their places when the camera or the window size changes.
struct Label {
    std::string text;
    vt::Vector3 world;
};

// The sample's screen-space layer: sprite names, the text showcase and a few UI images.
class SampleOverlay : public vt::Behaviour<SampleOverlay> {
public:
    // Filled by BuildSample after the component is added, and read at each draw.
    std::vector<Label> labels;

    void OnEnable() override {
        // The callback holds a raw pointer to this component, so the layer must not outlive it.
        // The returned id is kept because OnDisable needs it to remove the layer.
        mLayer = vt::UIDrawLayers::Add(0, [this](vt::UIDrawContext& ui) { Draw(ui); });
    }
    void OnDisable() override { vt::UIDrawLayers::Remove(mLayer); }
    // This clock only drives the moving fill amounts in the text panel.
    void Update() override { mTime += vt::Time::deltaTime(); }

private:
    void Draw(vt::UIDrawContext& ui) const {
        // Sizes below are in design pixels for a window 720 high and are multiplied by k: at a
        // height of 1080, k is 1.5 and the title is 45 pixels tall.
        const float k = UiScale();
        const float w = static_cast<float>(vt::Screen::width()), h = static_cast<float>(vt::Screen::height());
        vt::TextStyle title;
        title.fontSize = 30 * k;
        title.style = vt::FontStyle::Bold;
        title.color = palette::kInk;
        title.alignment = vt::TextAnchor::MiddleLeft;
        // Rectangles start at their lower left corner and y grows upwards, so distances from the
        // top are subtracted from h. This one reaches from 58 to 14 design pixels below the top
        // edge.
        ui.DrawText("Vantrel engine sample", {28 * k, h - 58 * k, 600 * k, 44 * k}, title);
        vt::TextStyle sub = title;
        sub.fontSize = 15 * k;
        sub.style = vt::FontStyle::Normal;
        sub.color = palette::kInkSoft;
        ui.DrawText("The sprite set, drawn by code at start-up", {30 * k, h - 84 * k, 600 * k, 24 * k}, sub);

        vt::TextStyle small;
        small.fontSize = 12.5f * k;
        small.color = palette::kInkMuted;
        small.alignment = vt::TextAnchor::UpperCenter;
        small.wrap = false;
        for (const Label& l : labels) {
            vt::Vector2 s = WorldToScreen(l.world);
            // The box is 120 wide, centred on the projected point, and has its top edge there;
            // with upper-centre alignment the text hangs just below the point.
            ui.DrawText(l.text, {s.x - 60 * k, s.y - 20 * k, 120 * k, 20 * k}, small);
        }
        DrawTextPanel(ui, k, w, h);
    }

    // Draws the card from top to bottom. y is a cursor that each section lowers by the height it
    // used, so adding or resizing a section moves everything after it and may call for a taller
    // panel.
    void DrawTextPanel(vt::UIDrawContext& ui, float k, float w, float h) const {
        // Leaves a margin of 30 design pixels to the right and at the top: 440 - 410 and 400 -
        // 370.
        const vt::Rect panel{w - 440 * k, h - 400 * k, 410 * k, 370 * k};
        vt::ImageDraw card;
        card.sprite = vt::Sprites::Find("Panel").get();
        card.rect = panel;
        card.sliced = true;
        ui.DrawImage(card);

        // The padding of 28 on both sides leaves 410 - 56 = 354 design pixels for the content.
        const float x = panel.x + 28 * k, right = panel.x + panel.width - 28 * k, inner = right - x;
        float y = panel.y + panel.height - 34 * k;
        vt::TextStyle head;
        head.fontSize = 19 * k;
        head.style = vt::FontStyle::Bold;
        head.color = palette::kInk;
        head.alignment = vt::TextAnchor::MiddleLeft;
        ui.DrawText("Text", {x, y - 14 * k, inner, 28 * k}, head);
        y -= 40 * k;

        // Sizes.
        float cx = x;
        const float sizes[] = {12, 16, 22, 30};
        for (float size : sizes) {
            vt::TextStyle s;
            s.fontSize = size * k;
            s.color = palette::kInkMuted;
            s.alignment = vt::TextAnchor::LowerLeft;
            s.wrap = false;
            std::string t = std::to_string(static_cast<int>(size)) + "px";
            ui.DrawText(t, {cx, y - 22 * k, 120 * k, 30 * k}, s);
            // The advance grows with the font size so that larger samples do not run into each
            // other: 12 moves on by 46.8 design pixels, 22 by 70.8.
            cx += (size * 2.4f + 18) * k;
        }
        y -= 46 * k;

        // Alignment inside three boxes of the same width.
        const char* names[] = {"Left", "Centre", "Right"};
        const vt::TextAnchor anchors[] = {vt::TextAnchor::MiddleLeft, vt::TextAnchor::MiddleCenter,
                                          vt::TextAnchor::MiddleRight};
        for (int i = 0; i < 3; ++i) {
            vt::Rect box{x, y - 26 * k, inner, 26 * k};
            vt::ImageDraw bg;
            bg.sprite = vt::Sprites::Find("RoundedRect").get();
            bg.sliced = true;
            bg.rect = box;
            bg.tint = palette::kMist;
            ui.DrawImage(bg);
            vt::TextStyle s;
            s.fontSize = 14 * k;
            s.color = palette::kInk;
            s.alignment = anchors[i];
            // The text area is inset by 10 on each side, so left and right aligned text keeps
            // clear of the box's rounded ends.
            ui.DrawText(names[i], {box.x + 10 * k, box.y, box.width - 20 * k, box.height}, s);
            // Rows are 26 high and 32 apart, which leaves a gap of 6 between boxes.
            y -= 32 * k;
        }
        y -= 6 * k;

        // Wrapping: word wrap, an explicit newline, and a word too long for the line.
        vt::TextStyle wrap;
        wrap.fontSize = 14 * k;
        wrap.color = palette::kInkSoft;
        wrap.alignment = vt::TextAnchor::UpperLeft;
        ui.DrawText(
            "Words wrap inside the rectangle at its width.\nNewlines start a new line, and a "
            "Supercalifragilisticexpialidociouslylong word breaks.",
            {x, y - 90 * k, inner, 90 * k}, wrap);
        y -= 100 * k;

        // UI images: a radial fill and a bar.
        vt::ImageDraw ring;
        ring.sprite = vt::Sprites::Find("Ring").get();
        ring.rect = {x, y - 44 * k, 44 * k, 44 * k};
        ring.tint = palette::kMist;
        // Drawn twice: first the whole ring in a pale tint as the track, then the same sprite and
        // rectangle again with a partial fill on top.
        ui.DrawImage(ring);
        ring.tint = palette::kBlue.base;
        ring.fill = vt::FillMethod::Radial360;
        // The sine keeps the fill between 0.05 and 0.95, so it never looks empty or complete. One
        // swing takes 2 * pi / 1.5, about 4.2 seconds.
        ring.fillAmount = 0.5f + 0.45f * std::sin(mTime * 1.5f);
        ui.DrawImage(ring);

        vt::ImageDraw bar;
        bar.sprite = vt::Sprites::Find("RoundedRect").get();
        bar.sliced = true;
        bar.rect = {x + 60 * k, y - 30 * k, inner - 60 * k, 18 * k};
        bar.tint = palette::kMist;
        ui.DrawImage(bar);
        bar.tint = palette::kGreen.base;
        bar.fill = vt::FillMethod::Horizontal;
        // A different rate and a phase offset keep the bar from moving in step with the ring.
        bar.fillAmount = 0.5f + 0.45f * std::sin(mTime * 1.1f + 1.0f);
        ui.DrawImage(bar);
    }

    int mLayer = 0;
    float mTime = 0;
};

// Creates an object named after its sprite, which is how BuildSample finds the grid's objects
// again with Scene::Find. Callers that reuse a sprite for another purpose can rename the object
// afterwards.
vt::SpriteRenderer* AddSprite(vt::Scene& scene, const std::string& name, vt::Vector3 pos, float fitSize,
                              int order = 0) {
    auto* go = scene.CreateGameObject(name);
    go->transform().SetPosition(pos);
    auto* r = go->AddComponent<vt::SpriteRenderer>();
    r->sprite = vt::Sprites::Get(name);
    r->sortingOrder = order;
    // A missing sprite or a fitSize of zero leaves the scale as it is. Otherwise the longer side
    // is made fitSize world units and the proportions are kept: a sprite of 2 by 1 with a fit of
    // 1.05 is scaled by 0.525.
    if (r->sprite && fitSize > 0) {
        vt::Vector2 size = r->sprite->worldSize();
        float s = fitSize / std::max(size.x, size.y);
        go->transform().SetLocalScale({s, s, 1});
    }
    return r;
}

// The circular list's content: numbered boxes, each told its number whenever it is given one.
class NumberedBoxes : public vt::Behaviour<NumberedBoxes>, public vt::CircularListContent {
public:
    int GetItemCount() const override { return 12; }
    // The index counts from zero and the label from one, so indices 0 to 11 show 1 to 12. A box
    // without a text component is left alone.
    void FillBox(vt::GameObject& box, int index) override {
        if (auto* label = box.GetComponentInChildren<vt::Text>(true)) label->text = std::to_string(index + 1);
    }
};

// Counts presses of the sample button and shows the slider's value.
class ControlsReadout : public vt::Behaviour<ControlsReadout> {
public:
    // The labels are set by BuildControls after this component is added; both handlers check them,
    // so a missing label only means that nothing is shown.
    vt::Ref<vt::Text> buttonLabel;
    vt::Ref<vt::Text> sliderLabel;
    int presses = 0;
    void OnPress() {
        ++presses;
        if (buttonLabel) buttonLabel->text = "Pressed " + std::to_string(presses);
    }
    void OnSlide(float v) {
        // Adding 0.5 before the cast rounds to the nearest whole percent instead of cutting off:
        // 0.376 becomes 38, not 37.
        if (sliderLabel) sliderLabel->text = std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%";
    }
};

// A panel of working controls in the bottom-right corner: button, toggle, slider, input field and a
// circular list.
vt::Image* ImageAt(vt::Transform& root, const char* path) {
    // An empty path means the root itself. A missing child or a child without an image gives null,
    // which Paint accepts.
    vt::Transform* t = path[0] ? root.Find(path) : &root;
    return t ? t->gameObject()->GetComponent<vt::Image>() : nullptr;
}

// Restyles an image that a factory function made. A null image is skipped, so a control part that
// is not found keeps the scene building; a null sprite name clears the image's sprite.
void Paint(vt::Image* image, const char* sprite, vt::Color color) {
    if (!image) return;
    image->sprite = sprite ? vt::Sprites::Get(sprite) : nullptr;
    image->color = color;
}

void BuildControls(vt::Scene& scene) {
    const vt::Color ink = palette::kInk;
    const vt::Color soft = palette::kMist;
    const vt::Color blue = palette::kBlue.base;

    vt::Canvas* canvas = vt::CreateCanvas(scene, "Controls Canvas", 10);
    auto* panel = vt::CreateImage(canvas->transform(), "Controls Panel", {400, 118}, {}, vt::Color::white());
    panel->sprite = vt::Sprites::Get("RoundedRect");
    panel->color = palette::kPanelLight.WithAlpha(0.96f);
    auto* prt = panel->GetComponent<vt::RectTransform>();
    // Anchors and pivot all sit at the bottom-right corner, so the offset of (-42, 42) moves the
    // panel inwards by the same distance on both axes and holds at other canvas sizes.
    prt->SetAnchors({1, 0}, {1, 0});
    prt->SetPivot({1, 0});
    prt->SetAnchoredPosition({-42, 42});
    // The readout lives on the panel's own object and receives the events of the button and the
    // slider, which are connected further down.
    auto* readout = panel->gameObject()->AddComponent<ControlsReadout>();
    vt::Transform& p = panel->transform();

    // The controls form two rows: y = 29 for button, toggle and slider, y = -29 for the input
    // field and the list.
    vt::Button* button = vt::CreateButton(p, "Sample Button", "Press me", {120, 40}, {-128, 29});
    Paint(button->GetComponent<vt::Image>(), "ButtonBlue", vt::Color::white());
    readout->buttonLabel = button->GetComponentInChildren<vt::Text>();
    if (readout->buttonLabel) {
        readout->buttonLabel->fontSize = 17;
        readout->buttonLabel->color = vt::Color::white();
        readout->buttonLabel->fontStyle = vt::FontStyle::Bold;
    }
    button->onClick.Add(readout, &ControlsReadout::OnPress);

    vt::Toggle* toggle = vt::CreateToggle(p, "Sample Toggle", {30, 30}, {-46, 29});
    Paint(ImageAt(toggle->transform(), ""), "RoundedRect", soft);
    Paint(ImageAt(toggle->transform(), "Checkmark"), "Circle", palette::kGreen.base);
    auto* toggleLabel = vt::CreateText(p, "Toggle Label", "Sound", {60, 30}, {-2, 29});
    toggleLabel->fontSize = 16;
    toggleLabel->color = ink;

    vt::Slider* slider = vt::CreateSlider(p, "Sample Slider", {92, 12}, {88, 29});
    Paint(ImageAt(slider->transform(), ""), "RoundedRect", soft);
    Paint(ImageAt(slider->transform(), "Fill Area/Fill"), "RoundedRect", blue);
    Paint(ImageAt(slider->transform(), "Handle Slide Area/Handle"), "Dot", vt::Color::white());
    readout->sliderLabel = vt::CreateText(p, "Slider Value", "50%", {48, 24}, {166, 29});
    readout->sliderLabel->fontSize = 15;
    readout->sliderLabel->color = ink;
    slider->onValueChanged.Add(readout, &ControlsReadout::OnSlide);
    // Set without notifying, so OnSlide does not run here. The label was created with the text
    // "50%", and the two starting values have to be changed together.
    slider->SetValueWithoutNotify(0.5f);

    vt::InputField* field = vt::CreateInputField(p, "Sample Field", "Your name", {166, 38}, {-98, -29});
    Paint(field->GetComponent<vt::Image>(), "RoundedRect", soft);
    for (const char* part : {"Text", "Placeholder"}) {
        if (vt::Transform* t = field->transform().Find(part)) {
            if (auto* label = t->gameObject()->GetComponent<vt::Text>()) {
                label->fontSize = 16;
                // Converted to std::string so that the characters are compared; comparing the two
                // pointers would not be reliable. The placeholder gets the same ink at 45 percent
                // opacity to set it apart from typed text.
                label->color = std::string(part) == "Text" ? ink : ink.WithAlpha(0.45f);
            }
        }
    }

    // The list's boxes come from an inactive box in the scene.
    auto* boxTemplate = vt::CreateImage(p, "Number Box", {40, 36}, {}, blue);
    boxTemplate->sprite = vt::Sprites::Get("RoundedRect");
    auto* number = vt::CreateText(boxTemplate->transform(), "Number", "1", {40, 36});
    number->fontSize = 16;
    number->fontStyle = vt::FontStyle::Bold;
    number->color = vt::Color::white();
    // Switched off once it is complete, so the pattern box itself is not shown among the controls.
    boxTemplate->gameObject()->SetActive(false);

    auto* viewport = vt::CreateRect(p, "Number List", {196, 40}, {84, -29});
    auto* list = viewport->gameObject()->AddComponent<vt::CircularScrollList>();
    list->boxTemplate = boxTemplate->gameObject();
    list->spacing = 8;
    auto* content = viewport->gameObject()->AddComponent<NumberedBoxes>();
    // Handed over after the template and the spacing are set, so the list has both when it
    // receives its content.
    list->SetContent(content);
}

void BuildSample(vt::Scene& scene) {
    auto* cam = scene.CreateGameObject("Main Camera");
    // WorldToScreen takes its camera from Camera::main, so the overlay's captions depend on this
    // object being the main camera.
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<vt::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = palette::kSkyBackdrop;

    auto* bg = scene.CreateGameObject("Background")->AddComponent<vt::BackgroundRenderer>();
    bg->SetMaterial({vt::Sprites::Get("Sky")->texture, vt::Color::white()});

    // Ground strip along the bottom: a world-rect background in front of the sky.
    auto* ground = scene.CreateGameObject("Ground");
    ground->transform().SetPosition({0, 0, 5});
    auto* groundBg = ground->AddComponent<vt::BackgroundRenderer>();
    groundBg->fillView = false;
    // The top edge is at -12 + 7.55 = -4.45. The lip below is centred on -4.47 with a width of
    // 0.09, so it covers that edge; move both together.
    groundBg->worldRect = {-20, -12, 40, 7.55f};
    groundBg->SetMaterial({vt::Sprites::Get("Pixel")->texture, palette::kGrass});

    // A darker lip along the grass, drawn with a line renderer.
    auto* lip = ground->AddComponent<vt::LineRenderer>();
    lip->SetPositions({{-20, -4.47f, 0}, {20, -4.47f, 0}});
    lip->SetWidth(0.09f);
    lip->SetColor(palette::kGrassEdge);

    // Created before the sprites because the code below adds a caption for the grid's entries and
    // for the demos beside them.
    auto* overlay = scene.CreateGameObject("Overlay")->AddComponent<SampleOverlay>();

    // The sprite set, in a grid with names underneath.
    const std::vector<std::pair<std::string, vt::Color>> grid = {{"Circle", palette::kRed.base},
                                                                 {"Ring", palette::kBlue.base},
                                                                 {"Arc", palette::kGreen.base},
                                                                 {"RoundedRect", palette::kYellow.base},
                                                                 {"Dot", vt::Color::white()},
                                                                 {"Particle", palette::kSpark},
                                                                 {"Pixel", palette::kInk},
                                                                 {"Shadow", vt::Color::white()},
                                                                 {"Target_Red", vt::Color::white()},
                                                                 {"Target_Blue", vt::Color::white()},
                                                                 {"Target_Green", vt::Color::white()},
                                                                 {"Target_Yellow", vt::Color::white()},
                                                                 {"Star", vt::Color::white()},
                                                                 {"Coin", vt::Color::white()},
                                                                 {"Heart", vt::Color::white()},
                                                                 {"Block", vt::Color::white()},
                                                                 {"Panel", vt::Color::white()},
                                                                 {"ButtonBlue", vt::Color::white()},
                                                                 {"ButtonGreen", vt::Color::white()},
                                                                 {"ButtonRed", vt::Color::white()},
                                                                 {"Bow", vt::Color::white()},
                                                                 {"Arrow", vt::Color::white()}};
    const int columns = 8;
    for (size_t i = 0; i < grid.size(); ++i) {
        // Column and row come from the remainder and the whole-number division, which must happen
        // before the cast to float. Entry 13, the coin, is in column 5 of row 1, at x = -7.7 + 7.1
        // = -0.6 and y = 2.55 - 1.72 = 0.83.
        float x = -7.7f + 1.42f * static_cast<float>(i % columns);
        float y = 2.55f - 1.72f * static_cast<float>(i / columns);
        float fit = grid[i].first == "Pixel" ? 0.3f : 1.05f;
        auto* r = AddSprite(scene, grid[i].first, {x, y, 0}, fit);
        r->color = grid[i].second;
        // A fitted sprite reaches at most 0.525 below its centre, so a caption 0.66 below it
        // leaves a small gap.
        overlay->labels.push_back({grid[i].first, {x, y - 0.66f, 0}});
    }
    // A few of them move: idle motions from the animator.
    auto animate = [&](const char* name, vt::IdleMotion motion, float amplitude, float period) {
        // Looks objects up by sprite name, so it has to run while the grid's objects are the only
        // ones with these names; the shot's own bow is made later. A name that is not found is
        // skipped.
        if (auto* go = scene.Find(name)) {
            auto* a = go->AddComponent<vt::Animator>();
            a->idleMotion = motion;
            a->amplitude = amplitude;
            a->period = period;
        }
    };
    animate("Star", vt::IdleMotion::Pulse, 0.08f, 1.4f);
    animate("Coin", vt::IdleMotion::Bob, 0.08f, 1.2f);
    animate("Heart", vt::IdleMotion::Pulse, 0.1f, 0.8f);
    animate("Bow", vt::IdleMotion::Sway, 4.0f, 2.0f);
    // Find's result is used directly here, so "Ring" and "Arc" must stay in the grid.
    scene.Find("Ring")->AddComponent<Spinner>()->degreesPerSecond = -60;
    scene.Find("Arc")->AddComponent<Spinner>()->degreesPerSecond = 120;

    // Tint, alpha, rotation, flips and sorting order.
    const vt::Color rgb[] = {palette::kRed.base, palette::kGreen.base, palette::kBlue.base};
    for (int i = 0; i < 3; ++i) {
        // The sorting order falls from 3 to 1, so the first circle lies on top although it was
        // created first. The middle one sits 0.3 lower, which makes the overlaps visible.
        auto* r =
            AddSprite(scene, "Circle",
                      {4.1f + 0.55f * static_cast<float>(i), -1.55f - 0.3f * static_cast<float>(i % 2), 0},
                      1.1f, 3 - i);
        r->color = rgb[i].WithAlpha(0.8f);
    }
    overlay->labels.push_back({"alpha 0.8, order 3 / 2 / 1", {4.65f, -2.45f, 0}});
    for (int i = 0; i < 4; ++i) {
        // Four nearly stacked squares show several properties at once: the angle goes 0, 15, 30,
        // 45 degrees, the colour from yellow to red and the alpha from 0.55 to 1, each later one
        // in front.
        auto* r = AddSprite(scene, "RoundedRect", {6.9f + 0.05f * static_cast<float>(i), -1.7f, 0}, 0.9f, i);
        r->gameObject()->transform().SetEulerAngles({0, 0, 15.0f * static_cast<float>(i)});
        r->color = vt::Color::Lerp(palette::kYellow.base, palette::kRed.base, static_cast<float>(i) / 3.0f)
                       .WithAlpha(0.55f + 0.15f * static_cast<float>(i));
    }
    overlay->labels.push_back({"rotation and tint", {6.98f, -2.45f, 0}});

    // A shot: bow with its string, the dotted flight curve, the arrow in flight and the target it hits.
    const vt::Vector2 start{-6.9f, -3.55f}, velocity{5.75f, 4.3f};
    const float gravity = -6.0f;
    // The same formula as ArrowFlight::At. The two must agree, or the arrow leaves the drawn curve
    // and misses the target.
    auto at = [&](float t) { return start + velocity * t + vt::Vector2{0, 0.5f * gravity * t * t}; };
    auto* bow = AddSprite(scene, "Bow", {start.x - 0.1f, start.y, 0}, 1.5f, 2);
    // Renamed so that the grid's bow stays the only object called "Bow".
    bow->gameObject()->name = "ShotBow";
    bow->gameObject()->transform().SetEulerAngles({0, 0, 30});
    {
        // The string runs between the bow's tips, pulled back to the nock.
        const vt::Sprite& s = *bow->sprite;
        vt::Vector2 size = s.worldSize();
        auto& t = bow->gameObject()->transform();
        float tipY = size.y * 0.5f * 0.953f;
        // Measured from the sprite's pivot, as local line points need: with a pivot.x of 0.5 this
        // is -0.022 of the width.
        float tipX = size.x * (0.0f - s.pivot.x) + 0.478f * size.x;
        auto* str = bow->gameObject()->AddComponent<vt::LineRenderer>();
        // Local points make the string turn and scale with the bow, including its tilt of 30
        // degrees.
        str->useWorldSpace = false;
        // The middle point is divided by the scale that AddSprite chose, so the string is drawn
        // back 0.55 world units at whatever size the bow is. With a scale of 0.5 the local value
        // is -1.1.
        str->SetPositions({{tipX, tipY, 0}, {-0.55f / t.localScale().x, 0, 0}, {tipX, -tipY, 0}});
        str->SetWidth(0.035f);
        str->SetColor(palette::kString);
        str->sortingOrder = 1;
    }
    const float hitTime = 1.37f;
    for (int i = 1; i <= 14; ++i) {
        // Dividing by 15 while i runs from 1 to 14 leaves out both ends, so no dot covers the bow
        // or the target. The dots also shrink from 0.194 to 0.116 and fade from 0.955 to 0.37
        // along the way.
        float t = hitTime * static_cast<float>(i) / 15.0f;
        vt::Vector2 p = at(t);
        auto* d = AddSprite(scene, "Dot", {p.x, p.y, 0}, 0.2f - 0.006f * static_cast<float>(i), 1);
        d->color = vt::Color::white().WithAlpha(1.0f - 0.045f * static_cast<float>(i));
    }
    auto* curve = scene.CreateGameObject("Curve")->AddComponent<vt::LineRenderer>();
    std::vector<vt::Vector3> pts;
    // Forty segments need 41 points; including i = 40 makes the curve end exactly at the hit.
    for (int i = 0; i <= 40; ++i) {
        vt::Vector2 p = at(hitTime * static_cast<float>(i) / 40.0f);
        pts.push_back({p.x, p.y - 0.0f, 0});
    }
    curve->SetPositions(pts);
    curve->startWidth = 0.05f;
    curve->endWidth = 0.015f;
    curve->startColor = vt::Color::white().WithAlpha(0.5f);
    curve->endColor = vt::Color::white().WithAlpha(0.0f);

    vt::Vector2 hit = at(hitTime);
    // Placed 0.25 to the right of the landing point, so the arrow's position stops short of the
    // target's centre.
    auto* target = AddSprite(scene, "Target_Red", {hit.x + 0.25f, hit.y, 0}, 1.2f, 0);
    target->gameObject()->name = "ShotTarget";

    auto* sparks = scene.CreateGameObject("HitSparks");
    sparks->transform().SetPosition({hit.x, hit.y, 0});
    auto* fx = sparks->AddComponent<vt::ParticleEffect>();
    // The effect waits for ArrowFlight to call Play at each landing. With an emission rate of
    // zero, its particles come from the single burst of 40.
    fx->playOnAwake = false;
    fx->loop = false;
    fx->duration = 0.2f;
    fx->emissionRate = 0;
    fx->bursts = {{0.0f, 40}};
    fx->startSpeedMin = 1.5f, fx->startSpeedMax = 4.0f;
    fx->startLifetimeMin = 0.5f, fx->startLifetimeMax = 0.9f;
    fx->startSizeMin = 0.12f, fx->startSizeMax = 0.26f;
    fx->gravity = {0, -6};
    fx->drag = 1.5f;
    fx->endSizeScale = 0.2f;
    fx->startColor = palette::kYellow.light;
    // The colour runs from white to flame over the whole life, while the alpha holds at 1 until 60
    // percent and then falls to 0, so sparks fade out rather than vanish.
    fx->colorOverLifetime =
        vt::Gradient({{vt::Color::white(), 0}, {palette::kFlame, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    fx->sortingOrder = 5;
    // A child effect: a soft flash that plays with its parent.
    auto* flashGo = sparks->CreateChild("Flash");
    auto* flash = flashGo->AddComponent<vt::ParticleEffect>();
    flash->playOnAwake = false;
    flash->loop = false;
    flash->emissionRate = 0;
    flash->bursts = {{0.0f, 3}};
    flash->startSpeedMin = 0, flash->startSpeedMax = 0.2f;
    flash->startLifetimeMin = 0.3f, flash->startLifetimeMax = 0.35f;
    flash->startSizeMin = 1.2f, flash->startSizeMax = 1.4f;
    // The flash grows while it fades, from 1.2 to about 2.16 at the smallest, whereas the sparks
    // shrink to a fifth of their size.
    flash->endSizeScale = 1.8f;
    flash->colorOverLifetime = vt::Gradient({}, {{0.6f, 0}, {0, 1}});
    // One below the sparks at 5 and two below the arrow at 6, so the flash stays behind both.
    flash->sortingOrder = 4;

    auto* arrowGo = scene.CreateGameObject("ShotArrow");
    auto* arrow = arrowGo->AddComponent<vt::SpriteRenderer>();
    arrow->sprite = vt::Sprites::Get("Arrow");
    arrow->sortingOrder = 6;
    arrowGo->transform().SetLocalScale({0.55f, 0.55f, 1});
    auto* flight = arrowGo->AddComponent<ArrowFlight>();
    // The arrow gets the same values that placed the dots, curve and target, and the parent effect
    // to play when it lands.
    flight->from = start;
    flight->velocity = velocity;
    flight->gravity = gravity;
    flight->flightTime = hitTime;
    flight->hitEffect = fx;

    // A gentle fountain of sparkles by the coin, looping, with colour and alpha over its life.
    if (auto* coin = scene.Find("Coin")) {
        auto* fountain = scene.CreateGameObject("Sparkles");
        // The position is read once, so the sparkles stay in place while the coin bobs.
        vt::Vector3 p = coin->transform().position();
        fountain->transform().SetPosition({p.x, p.y + 0.3f, 0});
        auto* f = fountain->AddComponent<vt::ParticleEffect>();
        f->emissionRate = 14;
        f->direction = 90;
        f->spread = 50;
        f->startSpeedMin = 0.8f, f->startSpeedMax = 1.6f;
        f->startLifetimeMin = 0.8f, f->startLifetimeMax = 1.3f;
        f->startSizeMin = 0.08f, f->startSizeMax = 0.16f;
        f->gravity = {0, -1.2f};
        // The alpha starts at 0 and reaches 1 at 15 percent of the life, so sparkles fade in as
        // well as out.
        f->colorOverLifetime = vt::Gradient({{palette::kSpark, 0}, {palette::kFlameDeep, 1}},
                                            {{0, 0}, {1, 0.15f}, {1, 0.6f}, {0, 1}});
        f->sortingOrder = 2;
    }

    BuildControls(scene);
}

}  // namespace

// Constructing this object adds the scene to the list that RegisterExampleScenes passes on.
// BuildSample is local to this file and is reached only through it.
const ExampleScene kSample{kSampleScene, BuildSample};

}  // namespace vantrel
