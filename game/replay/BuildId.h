#pragma once

// This build's id: a digest of the code, art and data a ride depends on. A replay carries the id of
// the build that recorded it, so a build can tell a replay it may not play alike from one it will.
class BuildId {
public:
    // 16 lowercase hexadecimal digits.
    static const char* Current();
};
