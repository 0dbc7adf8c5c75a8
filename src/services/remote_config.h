// The remote configuration's key names, and the one instance the game reads them from.
#pragma once

#include <string>

namespace vantrel {

class RemoteConfig {
public:
    std::string WELCOME_KEY = "WELCOME_KEY";
    std::string APP_VERSION_KEY = "APP_VERSION_KEY";
};

class Constant {
public:
    // Created on first use.
    static inline vantrel::RemoteConfig RemoteConfig;
};

}  // namespace vantrel
