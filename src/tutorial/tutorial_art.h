#pragma once

namespace vantrel {

// The tutorial hints' art: the pointing hand ("TutorialHand", its fingertip at the top, 41% from the
// left) and the glowing ring that marks what to tap ("TutorialRing").
void RegisterTutorialArt();

// Where the fingertip sits in the hand sprite, as a pivot (0..1 from the left and from the bottom).
inline constexpr float kHandTipX = 0.41f;
inline constexpr float kHandTipY = 0.97f;

}  // namespace vantrel
