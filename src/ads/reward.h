// What a rewarded advertisement grants when watched to the end.
#pragma once

#include <string>

namespace vantrel {

struct Reward {
    std::string Type;
    double Amount = 0;
};

}  // namespace vantrel
