/*
 * Sends the game's messages to one spdlog logger on stderr, created on first use and shared with
 * other engine code through LogBackend.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

spdlog::logger& GameLogger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("jalanan");
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return created;
    }();
    return *logger;
}

}  // namespace

// Passed as an argument, not as the format string, so braces in a message are printed as they are.
void Log::Info(std::string_view message) { GameLogger().info("{}", message); }

void Log::Error(std::string_view message) { GameLogger().error("{}", message); }

spdlog::logger& LogBackend() { return GameLogger(); }

}  // namespace engine
