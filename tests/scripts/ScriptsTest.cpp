#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

const std::filesystem::path source = JALANAN_SOURCE_DIR;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of this test's own, with stand-ins for programs the scripts call, removed afterwards.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jalanan-scripts-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : "";
        std::filesystem::create_directories(folder / "bin");
    }
    ~Sandbox() { std::filesystem::remove_all(folder); }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // A program of that name, found before the real one, that runs the given shell lines.
    void StandIn(const std::string& name, const std::string& lines) {
        const std::filesystem::path program = folder / "bin" / name;
        std::ofstream(program) << "#!/bin/sh\n" << lines << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // Runs the command with the stand-ins first on the path; answers its exit code, with what it
    // wrote to its error stream.
    int Run(const std::string& command, std::string& errors) const {
        const std::filesystem::path errorFile = folder / "errors";
        const std::string line = "env PATH=\"" + (folder / "bin").string() + ":$PATH\" " + command +
                                 " >/dev/null 2>\"" + errorFile.string() + "\" </dev/null";
        const int status = std::system(line.c_str());
        errors = Contents(errorFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder;
};

// Without a display the player hears so at once, before minutes of set-up and compiling.
TEST(Scripts, PlayWithoutADisplayStopsBeforeBuilding) {
    Sandbox sandbox;
    const std::filesystem::path built = sandbox.folder / "built";
    sandbox.StandIn("cmake", "touch '" + built.string() + "'");
    sandbox.StandIn("dpkg-query", "touch '" + built.string() + "'");
    std::string errors;
    const int exitCode = sandbox.Run(
        "env -u DISPLAY -u WAYLAND_DISPLAY bash '" + (source / "scripts" / "play").string() + "'", errors);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(errors.find("No display found"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(built)) << "nothing was set up or built";
}

// A fresh Debian installed with a root password has no sudo; the hint must work there too, and
// fetch the package lists first.
TEST(Scripts, SetupAsAnOrdinaryUserPrintsAnInstallLineThatNeedsNoSudo) {
    Sandbox sandbox;
    std::filesystem::create_directories(sandbox.folder / "checkout" / "scripts");
    std::filesystem::copy(source / "scripts" / "setup", sandbox.folder / "checkout" / "scripts" / "setup");
    std::ofstream(sandbox.folder / "checkout" / "scripts" / "packages.txt") << "jalanan-missing-package\n";
    sandbox.StandIn("id", "echo 1000");
    std::string errors;
    const int exitCode =
        sandbox.Run("bash '" + (sandbox.folder / "checkout" / "scripts" / "setup").string() + "'", errors);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(errors.find("su -c 'apt-get update && apt-get install -y jalanan-missing-package'"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("sudo"), std::string::npos) << errors;
}

// A bare -j starts as many compilers as there are files, which a 2-core machine cannot hold.
TEST(Scripts, EveryBuildCommandInTheReadmeBoundsItsJobs) {
    const std::string readme = Contents(source / "README.md");
    ASSERT_FALSE(readme.empty());
    static const std::regex bareJobs(R"(cmake --build[^\n]*-j(\s*(&&|$|\n)|\s+-))");
    std::smatch found;
    EXPECT_FALSE(std::regex_search(readme, found, bareJobs)) << found.str();
    EXPECT_NE(readme.find("cmake --build"), std::string::npos);
}

}  // namespace
