#include "level_objects/level_objects_content.h"

#include "level_objects/burst_particles.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "level_objects/sequence_manager.h"
#include "level_objects/target_art.h"
#include "level_objects/target_rotation.h"
#include "platform/content/content.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/particle_effect.h"

namespace vantrel {

void RegisterLevelObjectComponents() {
    RegisterLevelObjectArt();
    vt::ComponentRegistry::Register<TargetRotation>("TargetRotation", [](TargetRotation& t, vt::SettingsReader& r) {
        r.Enum("m_RotationDirection", t.m_RotationDirection,
               {{"ClockWise", eRotationDirection::ClockWise}, {"None", eRotationDirection::None},
                {"AntiClockWise", eRotationDirection::AntiClockWise}});
        r.Field("m_RotationSpeed", t.m_RotationSpeed);
    });
    vt::ComponentRegistry::Register<ObjectFollowPath>("ObjectFollowPath", [](ObjectFollowPath& o, vt::SettingsReader& r) {
        r.ObjectList("m_PathPoints", o.m_PathPoints);
        r.Field("m_MoveSpeed", o.m_MoveSpeed);
    });
    auto readBurstable = [](BurstableBase& t, vt::SettingsReader& r) {
        r.Template("m_Particle", t.m_Particle);
        r.Field("m_Colors", t.m_Colors);
        r.Asset("m_DestroyClip", t.m_DestroyClip);
        r.ComponentList("m_RigidBodies", t.m_RigidBodies);
        r.Component("m_Animator", t.m_Animator);
        r.Component("m_Collider", t.m_Collider);
        r.Object("m_StandingPlatform", t.m_StandingPlatform);
    };
    auto readTarget = [readBurstable](Target& t, vt::SettingsReader& r) {
        readBurstable(t, r);
        r.Component("m_SequenceManagerBase", t.m_SequenceManagerBase);
        r.Object("m_SequenceNumber", t.m_SequenceNumber);
    };
    vt::ComponentRegistry::Register<Target>("Target", readTarget);
    vt::ComponentRegistry::Register<DamageTarget>("DamageTarget", [readTarget](DamageTarget& t, vt::SettingsReader& r) {
        readTarget(t, r);
        r.Field("m_Damage", t.m_Damage);
        r.Field("m_Health", t.m_Health);
        r.ComponentList("m_Armor", t.m_Armor);
    });
    vt::ComponentRegistry::Register<PropsTarget>("PropsTarget", readBurstable);
    vt::ComponentRegistry::Register<BurstParticles>("BurstParticles", [](BurstParticles& b, vt::SettingsReader& r) {
        r.Component("m_ParticleSystem", b.m_ParticleSystem);
    });
    vt::ComponentRegistry::Register<SequenceManager>("SequenceManager");
    vt::ComponentRegistry::Register<NonShootingItem>("NonShootingItem");
}

}  // namespace vantrel
