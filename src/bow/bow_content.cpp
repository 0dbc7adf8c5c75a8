#include "bow/bow_content.h"

#include "bow/arrow.h"
#include "bow/arrow_particle_destroy.h"
#include "bow/bow_art.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_position_updater.h"
#include "bow/multiple_arrow.h"
#include "bow/trajectory_preview.h"
#include "platform/content/content.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"

namespace vantrel {
namespace {
void ReadArrow(Arrow& a, vt::SettingsReader& r) {
    r.Component("m_Rigidbody", a.m_Rigidbody);
    r.Field("m_DestroyTime", a.m_DestroyTime);
    r.Component("m_Collider", a.m_Collider);
    r.Component("m_SpriteRenderer", a.m_SpriteRenderer);
    r.Asset("m_SolidBodyHitClip", a.m_SolidBodyHitClip);
    r.Component("m_Particles", a.m_Particles);
    r.Field("m_MaxHeight", a.m_MaxHeight);
}
}  // namespace

void RegisterBowComponents() {
    RegisterBowArt();
    vt::ComponentRegistry::Register<BowArrowController>("BowArrowController", [](BowArrowController& b, vt::SettingsReader& r) {
        r.Template("m_ArrowTemplate", b.m_ArrowTemplate);
        r.Component("pSpriteRenderer", b.pSpriteRenderer);
        r.Component("m_StringLineRenderer", b.m_StringLineRenderer);
        r.Asset("m_BowStringPull", b.m_BowStringPull);
        r.Asset("m_ArrowShoot", b.m_ArrowShoot);
        r.Field("m_MaxSpeed", b.m_MaxSpeed);
        r.Field("m_AfterTapCenter", b.m_AfterTapCenter);
        r.Field("m_AfterTapSize", b.m_AfterTapSize);
    });
    vt::ComponentRegistry::Register<ParabolaTest>("ParabolaTest", [](ParabolaTest& p, vt::SettingsReader& r) {
        r.Field("_TimeDiff", p._TimeDiff);
        r.Field("m_UseLevelManagerTimeDiff", p.m_UseLevelManagerTimeDiff);
        r.Field("m_StopAtSolids", p.m_StopAtSolids);
        r.Field("m_DotsPerPath", p.m_DotsPerPath);
    });
    vt::ComponentRegistry::Register<Arrow>("Arrow", ReadArrow);
    vt::ComponentRegistry::Register<MultipleArrow>("MultipleArrow", [](MultipleArrow& m, vt::SettingsReader& r) {
        ReadArrow(m, r);
        r.Template("m_ArrowTemplate", m.m_ArrowTemplate);
        r.ObjectList("m_ArrowDirections", m.m_ArrowDirections);
        r.Field("m_Scale", m.m_Scale);
    });
    vt::ComponentRegistry::Register<ArrowParticleDestroy>("ArrowParticleDestroy", [](ArrowParticleDestroy& a, vt::SettingsReader& r) {
        r.Field("m_DestroyDelay", a.m_DestroyDelay);
        r.Component("m_ParticleSystem", a.m_ParticleSystem);
    });
    vt::ComponentRegistry::Register<BowPositionUpdater>("BowPositionUpdater");
}

}  // namespace vantrel
