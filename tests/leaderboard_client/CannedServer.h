#pragma once

#include <httplib.h>

#include <string>
#include <thread>

// A tiny HTTP server on a free loopback port that gives every GET and POST the same reply, for
// replies the real service never sends.
class CannedServer {
public:
    CannedServer(int status, std::string body);
    ~CannedServer();
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server http;
    std::thread serving;
    int port = 0;
};
