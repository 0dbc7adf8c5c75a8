/*
 * Turns delivered tokens and messages into events. Each delivery is posted to MainThread, so
 * listeners run when the queue is next worked through, not inside the Deliver call.
 */
#include "platform/services/push_messaging.h"

#include "platform/services/main_thread.h"

namespace vt {
namespace {
struct Events {
    Event<const void*, const TokenReceivedEventArgs&> token;
    Event<const void*, const MessageReceivedEventArgs&> message;
};
Events& E() {
    static Events e;
    return e;
}
// Only its address matters, as the sender's identity; the value is not read.
const int kService = 0;  // the sender of every event: the service
}  // namespace

Event<const void*, const TokenReceivedEventArgs&>& PushMessaging::TokenReceived() { return E().token; }
Event<const void*, const MessageReceivedEventArgs&>& PushMessaging::MessageReceived() { return E().message; }

void PushMessaging::DeliverToken(const std::string& token) {
    // The lambda holds its own copy, since the caller's string may be gone when it runs.
    MainThread::Post([token] { E().token.Invoke(&kService, TokenReceivedEventArgs{token}); });
}

void PushMessaging::Deliver(const PushMessage& message) {
    MainThread::Post([message] { E().message.Invoke(&kService, MessageReceivedEventArgs{message}); });
}

namespace detail {
void ResetPushMessaging() {
    E().token.Clear();
    E().message.Clear();
}
}  // namespace detail

}  // namespace vt
