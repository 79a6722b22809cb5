/*
 * Hooks a sink into the shared logger for as long as a capture lives and answers questions about
 * the lines it stored.
 */
#include "engine/core/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

// Defined in Log.cpp; Log.h does not declare it, so this signature must be kept in step by hand.
spdlog::logger& LogBackend();

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Line> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view into the logger's own buffer, so the text is copied. Critical
        // messages count as errors too.
        lines.push_back({msg.level >= spdlog::level::err, std::string(msg.payload.begin(), msg.payload.end())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) { LogBackend().sinks().push_back(sink); }

LogCapture::~LogCapture() {
    auto& sinks = LogBackend().sinks();
    // Erases this capture's own sink alone, so other captures go on recording.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

const std::vector<LogCapture::Line>& LogCapture::Lines() const { return sink->lines; }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(std::count_if(sink->lines.begin(), sink->lines.end(),
                                          [&](const Line& line) { return line.text == text; }));
}

void LogCapture::Clear() { sink->lines.clear(); }

}  // namespace engine
