#include "CannedServer.h"

#include <stdexcept>

CannedServer::CannedServer(int status, std::string body) {
    const auto reply = [status, body](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    };
    http.Get(".*", reply);
    http.Post(".*", reply);
    port = http.bind_to_any_port("127.0.0.1");
    if (port < 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    serving = std::thread([this] { http.listen_after_bind(); });
    // A stop that came before the accept loop began would be lost, and joining would then hang.
    while (!http.is_running()) {
        std::this_thread::yield();
    }
}

CannedServer::~CannedServer() {
    http.stop();
    serving.join();
}
