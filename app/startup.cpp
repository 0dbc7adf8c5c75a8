#include "startup.h"

#include "platform/data_dir.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "scenes.h"

namespace vantrel {

void StartServices(const CommandLine& cl) {
    vt::Prefs::Open(vt::ResolveDataDir(cl.dataDir));
    if (cl.seed) vt::Random::InitState(*cl.seed);
    RegisterScenes();
}

}  // namespace vantrel
