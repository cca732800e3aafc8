// A real HTTP server on a free loopback port, for as long as it lives. Its handlers run on threads of their own.
#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace support {

class Listening {
public:
    // The server has all its handlers by now.
    explicit Listening(httplib::Server& configured)
        : server(configured),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([this] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Listening() {
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path = {}, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}{}", origin, port, path);
    }

private:
    httplib::Server& server;
    int port;
    std::thread thread;
};

}  // namespace support
