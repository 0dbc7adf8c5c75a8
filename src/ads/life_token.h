// Lets a callback that outlives its object find out: it holds weak(), and the object's token dies with
// the object. A copy of the object gets a token of its own.
#pragma once

#include <memory>

namespace vantrel {

class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<const char> weak() const { return mToken; }

private:
    std::shared_ptr<const char> mToken = std::make_shared<const char>('\0');
};

}  // namespace vantrel
