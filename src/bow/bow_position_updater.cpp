#include "bow/bow_position_updater.h"

#include "bow/bow_arrow_controller.h"
#include "bow/bow_manager.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

namespace vantrel {

vt::GameObject* BowPositionUpdater::Bow() {
    // Spots spawn with their level, one frame before the level's bow: the bow is looked up when it is
    // needed, and again whenever the one found last has gone (a new attempt, a new skin).
    if (!mBow) {
        BowManager* bows = BowManager::pInstance.get();
        BowArrowController* bow =
            bows && bows->bow() ? bows->bow() : vt::FindObjectOfType<BowArrowController>();
        mBow = bow ? bow->gameObject() : nullptr;
    }
    return mBow.get();
}

void BowPositionUpdater::Start() {
    mCollider2d = GetComponent<vt::Collider2D>();
    mSpriteRenderer = GetComponent<vt::SpriteRenderer>();
    Hide();
    StartCoroutine(CollectSpots());
}

vt::Routine BowPositionUpdater::CollectSpots() {
    co_await vt::EndOfFrame();
    mBowPositionUpdaters.clear();
    for (BowPositionUpdater* spot : vt::FindObjectsOfType<BowPositionUpdater>())
        mBowPositionUpdaters.emplace_back(spot);
}

void BowPositionUpdater::Show() {
    if (mSpriteRenderer) mSpriteRenderer->SetEnabled(true);
    if (mCollider2d) mCollider2d->SetEnabled(true);
}

void BowPositionUpdater::Hide() {
    if (mSpriteRenderer) mSpriteRenderer->SetEnabled(false);
    if (mCollider2d) mCollider2d->SetEnabled(false);
}

bool BowPositionUpdater::isShown() const { return mSpriteRenderer && mSpriteRenderer->enabled(); }

void BowPositionUpdater::Init() {
    Show();
    vt::GameObject* bow = Bow();
    if (bow && (bow->transform().position() - transform().position()).SqrMagnitude() < 1e-10f) Hide();
}

void BowPositionUpdater::OnMouseDown() {
    for (const auto& spot : mBowPositionUpdaters)
        if (spot) spot->Show();
    if (vt::GameObject* bow = Bow()) {
        bow->transform().SetPosition(transform().position());
        // The bow now stands under the pointer: this press must not become a pull.
        if (auto* controller = bow->GetComponent<BowArrowController>()) controller->IgnoreCurrentPress();
    }
    if (mCollider2d) mCollider2d->SetEnabled(false);
    if (mSpriteRenderer) mSpriteRenderer->SetEnabled(false);
    OnBowAreaSelected.Invoke();
}

}  // namespace vantrel
