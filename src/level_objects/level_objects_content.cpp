#include "level_objects/level_objects_content.h"

#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "level_objects/target_rotation.h"
#include "platform/content/content.h"

namespace vantrel {

void RegisterLevelObjectComponents() {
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
    vt::ComponentRegistry::Register<Target>("Target");
    vt::ComponentRegistry::Register<NonShootingItem>("NonShootingItem");
}

}  // namespace vantrel
