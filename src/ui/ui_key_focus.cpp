#include "ui/ui_key_focus.h"

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/render/raster.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_draw.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_event_system.h"
#include "ui/ui_item.h"
#include "ui/ui_main_action.h"
#include "ui/ui_over_level.h"

namespace vantrel {
namespace {

// Drawn over every canvas: the focused button is always the topmost thing where it sits.
constexpr int kRingDrawOrder = 1 << 20;

bool Usable(vt::GameObject& object) {
    if (const UIItem* item = object.GetComponent<UIItem>())
        if (!item->isActiveAndEnabled() || !item->_Visible || item->pState() != State::INTERACTIVE)
            return false;
    if (const vt::Selectable* control = object.GetComponent<vt::Selectable>())
        if (!control->isActiveAndEnabled() || !control->IsInteractable()) return false;
    return true;
}

void Collect(const vt::UIEventSystem& events, vt::GameObject& object, bool overLevel,
             std::vector<UIKeyFocus::Reachable>& out) {
    if (!object.activeInHierarchy()) return;
    if (const UIOverLevel* marker = object.GetComponent<UIOverLevel>(); marker && marker->enabled())
        overLevel = true;
    // Buttons take clicks; a slider takes drags, and the keys step it.
    vt::Slider* slider = object.GetComponent<vt::Slider>();
    const vt::PointerEventKind kind = slider ? vt::PointerEventKind::Drag : vt::PointerEventKind::Click;
    if (vt::ExecuteEvents::GetEventHandler(&object, kind) == &object && Usable(object)) {
        if (vt::RectTransform* rt = object.GetComponent<vt::RectTransform>()) {
            const vt::Rect rect = rt->screenRect();
            vt::GameObject* hit = rect.width > 0 && rect.height > 0 ? events.Raycast(rect.center()) : nullptr;
            const bool already = std::any_of(
                out.begin(), out.end(), [&](const UIKeyFocus::Reachable& r) { return r.object == &object; });
            if (hit && !already && vt::ExecuteEvents::GetEventHandler(hit, kind) == &object)
                out.push_back(
                    {&object, rect, overLevel, object.GetComponent<UIMainAction>() != nullptr, slider});
        }
    }
    for (const auto& child : object.children()) Collect(events, *child, overLevel, out);
}

// Rows from the top down, each from left to right: buttons whose centres are within half a button's
// height of the row's first share its row.
std::vector<std::vector<size_t>> Rows(const std::vector<UIKeyFocus::Reachable>& items) {
    std::vector<std::vector<size_t>> rows;
    for (size_t i = 0; i < items.size(); ++i) {
        const vt::Rect& r = items[i].rect;
        if (!rows.empty()) {
            const vt::Rect& first = items[rows.back().front()].rect;
            if (std::fabs(first.center().y - r.center().y) <= std::min(first.height, r.height) / 2) {
                rows.back().push_back(i);
                continue;
            }
        }
        rows.push_back({i});
    }
    for (auto& row : rows)
        std::sort(row.begin(), row.end(),
                  [&](size_t a, size_t b) { return items[a].rect.center().x < items[b].rect.center().x; });
    return rows;
}

int IndexOf(const std::vector<UIKeyFocus::Reachable>& items, const vt::GameObject* object) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].object == object) return static_cast<int>(i);
    return -1;
}

bool AnyOutsideLevel(const std::vector<UIKeyFocus::Reachable>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const UIKeyFocus::Reachable& r) { return !r.overLevel; });
}

// Where focus starts: the main action, else the first button off the HUD, else the first.
const UIKeyFocus::Reachable* StartOf(const std::vector<UIKeyFocus::Reachable>& items) {
    for (const auto& r : items)
        if (r.mainAction && !r.overLevel) return &r;
    for (const auto& r : items)
        if (!r.overLevel) return &r;
    return items.empty() ? nullptr : &items.front();
}

vt::Rect Grow(vt::Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The ring: a bright band between two dark edges, so one of them stands out against any background, with
// the rounded corners of the game's buttons. Nine-sliced: it keeps its corners around any button.
constexpr const char* kRingSprite = "FocusRing";
void PaintRing(vt::Bitmap& b) {
    const vt::Shape ring = vt::Shape::RoundedRect({4, 4, 88, 88}, 30);
    b.Stroke(ring, 2 * UIKeyFocus::kRingEdge + UIKeyFocus::kRingBand, vt::Paint::Solid(palette::kNight));
    b.Stroke(ring, UIKeyFocus::kRingBand, vt::Paint::Solid(palette::kGlow));
}

}  // namespace

std::vector<UIKeyFocus::Reachable> UIKeyFocus::FindReachable() {
    std::vector<Reachable> found;
    const vt::UIEventSystem* events = vt::UIEventSystem::Current();
    if (!events) return found;
    for (vt::Canvas* canvas : vt::Canvas::ActiveCanvases())
        if (canvas->isRootCanvas()) Collect(*events, *canvas->gameObject(), false, found);
    // Reading order: top to bottom (screen y grows upwards), then left to right within a row.
    std::stable_sort(found.begin(), found.end(), [](const Reachable& a, const Reachable& b) {
        return a.rect.center().y > b.rect.center().y;
    });
    std::vector<Reachable> ordered;
    ordered.reserve(found.size());
    for (const auto& row : Rows(found))
        for (size_t i : row) ordered.push_back(found[i]);
    return ordered;
}

bool UIKeyFocus::KeysReachLevel() { return !AnyOutsideLevel(FindReachable()); }

void UIKeyFocus::Awake() { art::Register({art::Sliced(art::Recipe(kRingSprite, {96, 96}, PaintRing), 40)}); }

void UIKeyFocus::OnEnable() {
    mDrawLayer =
        vt::UIDrawLayers::Add(kRingDrawOrder, [self = vt::Ref<UIKeyFocus>(this)](vt::UIDrawContext& ctx) {
            if (self) self->DrawRing(ctx);
        });
}

void UIKeyFocus::OnDisable() {
    vt::UIDrawLayers::Remove(mDrawLayer);
    mDrawLayer = 0;
}

void UIKeyFocus::Update() {
    using vt::Input;
    using vt::KeyCode;
    // Keys typed into a field are the field's.
    if (const vt::UIEventSystem* events = vt::UIEventSystem::Current(); events && events->wantsTextInput())
        return;

    const bool shift = Input::GetKey(KeyCode::Shift);
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    const bool left = Input::GetKeyDown(KeyCode::Left), right = Input::GetKeyDown(KeyCode::Right);
    const bool up = Input::GetKeyDown(KeyCode::Up), down = Input::GetKeyDown(KeyCode::Down);
    const bool enter = Input::GetKeyDown(KeyCode::Return), space = Input::GetKeyDown(KeyCode::Space);
    const bool anyKey = tab || left || right || up || down || enter || space;
    if (!anyKey && !mKeyboardInUse) return;

    const std::vector<Reachable> reachable = FindReachable();
    const bool overScreen = AnyOutsideLevel(reachable);
    // Over the level only Tab and Enter are the interface's; arrows and Space aim and shoot.
    const bool navigates = tab || (overScreen && (left || right || up || down));
    const bool presses = enter || (overScreen && space);
    if (navigates || presses) mKeyboardInUse = true;
    if (!mKeyboardInUse) return;

    int at = IndexOf(reachable, mFocused.get());
    if (at < 0) mFocused = nullptr;
    // A screen came up (or the keyboard was first used on one): focus goes to its main action, and this
    // frame's key only shows it.
    if (!mFocused && overScreen) {
        if (const Reachable* start = StartOf(reachable)) mFocused = start->object;
        return;
    }
    if (navigates) {
        if (!mFocused) {
            // Tab over the level: onto the first HUD button.
            if (!reachable.empty()) mFocused = reachable[shift ? reachable.size() - 1 : 0].object;
            return;
        }
        const Reachable& current = reachable[static_cast<size_t>(at)];
        if (tab)
            Move(reachable, shift ? -1 : 1, false);
        else if ((left || right) && current.slider)
            Step(*current.slider, left ? -1 : 1);
        else if (left || right)
            Move(reachable, left ? -1 : 1, false);
        else
            Move(reachable, up ? -1 : 1, true);
        return;
    }
    if (presses && mFocused && !reachable[static_cast<size_t>(at)].slider)
        Press(reachable[static_cast<size_t>(at)]);
}

void UIKeyFocus::Step(vt::Slider& slider, int direction) {
    const float step = slider.wholeNumbers ? 1.0f : (slider.maxValue - slider.minValue) / kSliderSteps;
    slider.SetValue(slider.value() + static_cast<float>(direction) * step);
}

void UIKeyFocus::Move(const std::vector<Reachable>& reachable, int step, bool byRow) {
    const int n = static_cast<int>(reachable.size());
    const int at = IndexOf(reachable, mFocused.get());
    if (n == 0 || at < 0) return;
    if (!byRow) {
        mFocused = reachable[static_cast<size_t>((at + step + n) % n)].object;
        return;
    }
    // Up and down go to the neighbouring row (wrapping), onto the button nearest across.
    const auto rows = Rows(reachable);
    const int rowCount = static_cast<int>(rows.size());
    int row = 0;
    for (int r = 0; r < rowCount; ++r)
        if (std::find(rows[r].begin(), rows[r].end(), static_cast<size_t>(at)) != rows[r].end()) row = r;
    const auto& next = rows[static_cast<size_t>((row + step + rowCount) % rowCount)];
    const float x = reachable[static_cast<size_t>(at)].rect.center().x;
    size_t best = next.front();
    for (size_t i : next)
        if (std::fabs(reachable[i].rect.center().x - x) < std::fabs(reachable[best].rect.center().x - x))
            best = i;
    mFocused = reachable[best].object;
}

void UIKeyFocus::Press(const Reachable& button) {
    vt::GameObject* object = button.object;
    if (auto* engineButton = object->GetComponent<vt::Button>()) {
        engineButton->Press();
        return;
    }
    // A click where the player would tap it, as the event system delivers one.
    vt::PointerEventData click;
    click.position = click.pressPosition = button.rect.center();
    click.pointerCurrentRaycast = click.pointerPressRaycast = object;
    click.pointerPress = object;
    click.eligibleForClick = true;
    click.clickCount = 1;
    click.clickTime = vt::Time::unscaledTime();
    vt::ExecuteEvents::Execute(object, vt::PointerEventKind::Click, click);
}

void UIKeyFocus::DrawRing(vt::UIDrawContext& ctx) {
    if (!mKeyboardInUse || !mFocused) return;
    auto* rt = mFocused->GetComponent<vt::RectTransform>();
    if (!rt || !mFocused->activeInHierarchy()) return;
    vt::ImageDraw ring;
    ring.sprite = vt::Sprites::Get(kRingSprite).get();
    ring.rect = Grow(rt->screenRect(), kRingGap);
    ring.sliced = true;
    ctx.DrawImage(ring);
}

}  // namespace vantrel
