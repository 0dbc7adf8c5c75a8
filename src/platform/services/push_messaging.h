// The push messaging service client: a registration token and messages sent to this install. The desktop
// has no push service; messages reach the game through Deliver (a test, a local tool).
#pragma once

#include <map>
#include <string>

#include "platform/event.h"

namespace vt {

struct TokenReceivedEventArgs {
    std::string Token;
};

struct PushMessage {
    std::string From;  // the sender
    std::map<std::string, std::string> Data;
};

struct MessageReceivedEventArgs {
    PushMessage Message;
};

class PushMessaging {
public:
    // Raised on the main thread; the sender is the messaging service itself.
    static Event<const void*, const TokenReceivedEventArgs&>& TokenReceived();
    static Event<const void*, const MessageReceivedEventArgs&>& MessageReceived();

    // Hands a token or a message to the listeners on the next frame, as the service's thread would.
    static void DeliverToken(const std::string& token);
    static void Deliver(const PushMessage& message);
};

}  // namespace vt
