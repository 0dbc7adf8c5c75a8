// Runtime permissions: whether the player allowed something, asked once and the answer stored.
//
// The question itself is the game's to show (a dialog of its own); the application gives the asker. A
// permission is asked at most once: the answer is kept in the preference store, and a later request is
// answered from it without asking again.
#pragma once

#include <functional>
#include <string>

namespace vt {

class Permissions {
public:
    using Answer = std::function<void(bool granted)>;
    // Shows the question for a permission and calls the answer once the player has chosen.
    using Asker = std::function<void(const std::string& permission, Answer answer)>;

    static void SetAsker(Asker asker);

    static bool HasUserAuthorizedPermission(const std::string& permission);
    // Whether the player has answered (either way).
    static bool WasAsked(const std::string& permission);
    // Asks when the player has not answered yet and an asker is set; otherwise does nothing.
    static void RequestUserPermission(const std::string& permission);

    // The preference key holding the answer (1 granted, 0 refused).
    static std::string PrefsKey(const std::string& permission) { return "Permission_" + permission; }
};

}  // namespace vt
