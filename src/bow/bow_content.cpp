#include "bow/bow_content.h"

#include "bow/arrow.h"
#include "bow/arrow_divert.h"
#include "bow/arrow_particle_destroy.h"
#include "bow/bow_arrow_controller.h"
#include "bow/bow_art.h"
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

// Each type's settings are its field list, next to its members.
void RegisterBowComponents() {
    RegisterBowArt();
    vt::ComponentRegistry::Register<BowArrowController>("BowArrowController");
    vt::ComponentRegistry::Register<ParabolaTest>("ParabolaTest");
    vt::ComponentRegistry::Register<Arrow>("Arrow");
    vt::ComponentRegistry::Register<MultipleArrow>("MultipleArrow");
    // A split arrow shoots the arrows it launches at once; one that launches itself would never stop.
    vt::ComponentRegistry::SetSpawns<MultipleArrow>("MultipleArrow", [](const MultipleArrow& a) {
        return a.m_ArrowDirections.empty() ? nullptr : a.m_ArrowTemplate.get();
    });
    vt::ComponentRegistry::Register<ArrowDivert>("ArrowDivert");
    vt::ComponentRegistry::Register<ArrowParticleDestroy>("ArrowParticleDestroy");
    vt::ComponentRegistry::Register<BowPositionUpdater>("BowPositionUpdater");
}

}  // namespace vantrel
