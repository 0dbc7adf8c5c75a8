// The ears of the scene: the global volume every sound is played at, on top of its own volume.
//
// The volume is one value for the whole program (0..1, full by default) and keeps its setting across
// scenes and engines. The component itself holds nothing; scenes may carry it on their camera.
#pragma once

#include "platform/component.h"

namespace vt {

class AudioListener : public Behaviour<AudioListener> {
public:
    static float volume();
    // Clamped to 0..1; applies at once to everything playing.
    static void SetVolume(float volume);
    // A factor on top of the volume, for a while (a full-screen advertisement ducks the game's sound);
    // the player's volume setting is left as it is. 1 is no ducking.
    static float duck();
    static void SetDuck(float factor);
};

}  // namespace vt
