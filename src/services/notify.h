// The daily reminder: whenever the player leaves the game, one notification is scheduled for the same
// time the next day; coming back cancels it.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace vantrel {

class Notify : public vt::Behaviour<Notify> {
public:
    static constexpr const char* kSmallIcon = "emblem-favorite";  // the heart of the icon theme

    std::string m_Title = "Vantrel";
    std::vector<std::string> m_Content;  // one is drawn per reminder

    void OnApplicationPause(bool paused) override;
};

}  // namespace vantrel
