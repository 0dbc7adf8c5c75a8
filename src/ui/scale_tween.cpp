/*
 * Launches the tween once from Start and keeps no handle to it.
 */
#include "ui/scale_tween.h"

#include "platform/game_object.h"
#include "platform/tween/tween.h"

namespace vantrel {

void ScaleTween::Start() { vt::Tween::MoveLocal(gameObject(), m_EndScale, 1.0f).SetEase(m_TweenType); }

}  // namespace vantrel
