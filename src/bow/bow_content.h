// The bow and arrow components that content files may name, with their settings.
#pragma once

namespace vantrel {

void RegisterBowComponents();

}  // namespace vantrel
