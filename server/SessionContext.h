#pragma once

#include <spdlog/logger.h>

#include <boost/asio/thread_pool.hpp>
#include <functional>

#include "server/HttpReply.h"
#include "server/HttpRequest.h"
#include "server/OpenConnections.h"
#include "server/ServerSettings.h"

namespace server {

// What every connection of one service shares.
struct SessionContext {
    const ServerSettings& settings;
    // Answers a whole request; never throws.
    std::function<HttpReply(const HttpRequest&)> answer;
    // True for a request that may take seconds to answer, which runs on a worker rather than on the
    // I/O thread.
    std::function<bool(const HttpRequest&)> takesLong;
    boost::asio::thread_pool& workers;
    spdlog::logger& log;
    OpenConnections& connections;
};

}  // namespace server
