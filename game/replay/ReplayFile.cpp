#include "game/replay/ReplayFile.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "game/replay/ReplayCodec.h"

namespace {

std::string Named(const std::filesystem::path& path, const std::string& problem) {
    return fmt::format("Replay {}: {}", path.string(), problem);
}

}  // namespace

bool ReplayFile::Save(const Replay& replay, const std::filesystem::path& path, std::string& error) {
    const std::vector<std::uint8_t> bytes = ReplayCodec::Encode(replay);
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            error = Named(path, "cannot be written");
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code renameError;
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
    if (status || size > maxFileBytes) {
        error =
            Named(path, status ? "cannot be read" : fmt::format("{} bytes, too large for a replay", size));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        error = Named(path, "cannot be read");
        return std::nullopt;
    }
    std::string problem;
    std::optional<Replay> replay = ReplayCodec::Decode(bytes, problem);
    if (!replay) {
        error = Named(path, problem);
    }
    return replay;
}
