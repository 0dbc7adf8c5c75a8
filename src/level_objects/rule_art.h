// Art for the special level rules painted by code: the bird that must not be shot, in three wing frames
// ("Bird_WingsUp", "Bird_WingsMid", "Bird_WingsDown") and dazed once hit ("Bird_Dazed"), a loose
// "Feather" for its burst, and the order badges of sequence targets ("SequenceBadge_1" to "_5").
#pragma once

namespace vantrel {

// Adds the bird frames, the feather and the order badges to the sprite set (once).
void RegisterRuleArt();

}  // namespace vantrel
