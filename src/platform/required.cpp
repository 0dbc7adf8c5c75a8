/*
 * Logs an error for each unset reference, going through the whole list so one call reports every
 * missing one.
 */
#include "platform/required.h"

#include "platform/log.h"

namespace vt {

bool RequireReferences(const std::string& owner, std::initializer_list<RequiredReference> references) {
    bool all = true;
    for (const RequiredReference& r : references) {
        if (r.set) continue;
        Log::Error(owner + ": " + r.name + " is not set");
        all = false;
    }
    return all;
}

}  // namespace vt
