/*
 * Saves and loads replays as files, leaving the format to ReplayCodec and adding what the disk
 * brings with it: size limits, read errors and replacing a file in one step. Load goes from cheap
 * to costly checks, namely the file's kind, its reported size, the bytes, the decoding and last
 * the text. Helpers describe a problem without the path, and Named puts the path in front of it.
 */
#include "game/replay/ReplayFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayText.h"

namespace {

std::string Named(const std::filesystem::path& path, const std::string& problem) {
    return fmt::format("Replay {}: {}", path.string(), problem);
}

std::string ReadFailure(int code) {
    return fmt::format("cannot be read: {}", std::strerror(code));
}

// Reads at most one byte more than a replay may hold: some files (under /proc, say) report a size
// of 0 and then give more, or fail at the first read.
bool ReadBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& problem) {
    // The unique_ptr closes the file on each of the returns below.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        problem = ReadFailure(errno);
        return false;
    }
    constexpr std::size_t chunkBytes = 64u << 10;
    std::vector<std::uint8_t> chunk(chunkBytes);
    // The limit is 512 chunks of 64 KiB. At exactly 512 full chunks the loop reads once more,
    // which tells a file of just the permitted size (0 further bytes) from a larger one. Memory
    // use stays within one chunk of the limit.
    while (bytes.size() <= ReplayFile::maxFileBytes) {
        const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file.get());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
        // A short read means the end or an error; ferror below tells which.
        if (read < chunk.size()) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        problem = ReadFailure(errno);
        return false;
    }
    if (bytes.size() > ReplayFile::maxFileBytes) {
        problem = fmt::format("more than {} bytes, too large for a replay", ReplayFile::maxFileBytes);
        return false;
    }
    return true;
}

// Keys and texts become saved values of the run and parts of log lines: only well-formed text may.
std::optional<std::string> MalformedText(const Replay& replay) {
    for (const SavedValue& value : replay.savedValues) {
        if (!ReplayText::IsUtf8(value.key)) {
            return fmt::format("damaged: saved value key \"{}\" is not UTF-8 text",
                               ReplayText::Escaped(value.key));
        }
        if (!ReplayText::IsUtf8(value.text)) {
            return fmt::format("damaged: saved value \"{}\" holds \"{}\", which is not UTF-8 text",
                               ReplayText::Escaped(value.key), ReplayText::Escaped(value.text));
        }
    }
    return std::nullopt;
}

}  // namespace

bool ReplayFile::Save(const Replay& replay, const std::filesystem::path& path, std::string& error) {
    const std::vector<std::uint8_t> bytes = ReplayCodec::Encode(replay);
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        // Written under another name, so a failure here leaves an earlier replay at path
        // untouched.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a full disk may show only now; the stream is
        // therefore tested after the close.
        out.close();
        if (!out) {
            error = Named(path, "cannot be written");
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code renameError;
    // The partial file lies in the same folder as path, so this is a rename within one directory
    // and not a copy.
    std::filesystem::rename(partial, path, renameError);
    if (renameError) {
        error = Named(path, "cannot be written: " + renameError.message());
        return false;
    }
    return true;
}

std::optional<Replay> ReplayFile::Load(const std::filesystem::path& path, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        error = Named(path, std::filesystem::exists(path, status) ? "is not a file" : "missing");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, status);
    // Refuses a plainly oversized file before reading it. ReadBytes applies the limit again,
    // because the reported size may not match what the file gives.
    if (status || size > maxFileBytes) {
        error =
            Named(path, status ? "cannot be read" : fmt::format("{} bytes, too large for a replay", size));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!ReadBytes(path, bytes, problem)) {
        error = Named(path, problem);
        return std::nullopt;
    }
    std::optional<Replay> replay = ReplayCodec::Decode(bytes, problem);
    if (!replay) {
        // The problem may quote text from the file.
        error = Named(path, ReplayText::Escaped(problem));
        return std::nullopt;
    }
    // MalformedText has already escaped the text it quotes, so its message goes in as it is.
    if (const std::optional<std::string> malformed = MalformedText(*replay)) {
        error = Named(path, *malformed);
        return std::nullopt;
    }
    return replay;
}
