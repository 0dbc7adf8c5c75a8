// A local remote-configuration server for trying the game's remote values by hand, the forced update
// above all. It listens on the loopback address only.
//
//   ./build/ci/tools/config_server --version 9.0          # every running build is older: the popup shows
//   ./build/ci/app/vantrel --config-url http://127.0.0.1:8787/config.json
//
// Flags: --port N (8787), --version V (the APP_VERSION_KEY value, default 9.0), --welcome TEXT,
// --delay SECONDS (answer late, to try the timeout), --garbage (answer with text that is not JSON).
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    int port = 8787;
    std::string version = "9.0";
    std::string welcome = "Welcome back";
    double delay = 0;
    bool garbage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--port") {
            port = std::atoi(next().c_str());
        } else if (a == "--version") {
            version = next();
        } else if (a == "--welcome") {
            welcome = next();
        } else if (a == "--delay") {
            delay = std::atof(next().c_str());
        } else if (a == "--garbage") {
            garbage = true;
        } else {
            std::fprintf(
                stderr,
                "usage: config_server [--port N] [--version V] [--welcome TEXT] [--delay S] [--garbage]\n");
            return a == "--help" ? 0 : 2;
        }
    }
    const std::string body =
        garbage ? std::string("this is not a configuration")
                : nlohmann::json{{"APP_VERSION_KEY", version}, {"WELCOME_KEY", welcome}}.dump();
    httplib::Server server;
    auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        std::fprintf(stderr, "config_server: GET %s\n", request.path.c_str());
        if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        response.set_content(body, "application/json");
    };
    server.Get("/", answer);
    server.Get("/config.json", answer);
    std::fprintf(stderr, "config_server: http://127.0.0.1:%d/config.json answers %s\n", port, body.c_str());
    if (!server.listen("127.0.0.1", port)) {
        std::fprintf(stderr, "config_server: could not listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    return 0;
}
