#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Collects every log line written while it lives, so tests can assert the exact texts.
class LogCapture {
public:
    struct Line {
        bool isError;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const;
    // True when some line has exactly this text.
    bool Contains(const std::string& text) const;
    // Number of lines with exactly this text.
    int Count(const std::string& text) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink;
};

}  // namespace engine
