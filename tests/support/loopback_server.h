// Test helper: an HTTP server on the loopback address, on a free port, serving what a test gives it.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
public:
    LoopbackServer() {
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // This httplib has no wait_until_ready: the listening thread starts at once.
        for (int i = 0; i < 2000 && !mServer.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers GET path with body, after delaySeconds.
    void Serve(const std::string& path, std::string body, double delaySeconds = 0, int status = 200) {
        mServer.Get(path, [body = std::move(body), delaySeconds, status](const httplib::Request&,
                                                                         httplib::Response& response) {
            if (delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds));
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(mPort) + path;
    }
    void Stop() {
        if (!mThread.joinable()) return;
        mServer.stop();
        mThread.join();
    }

private:
    httplib::Server mServer;
    int mPort = 0;
    std::thread mThread;
};

}  // namespace test
