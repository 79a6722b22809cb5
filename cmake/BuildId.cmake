# Writes the game's build id: a digest of every file a ride depends on (the engine, the game, the
# ads, the art and data) and of whether the developer panel is built in. Two builds with the same id
# play a replay alike; a replay recorded by a build with another id may not. The file is rewritten
# only when the id changes, so an unchanged tree compiles nothing again.
#   cmake -DSOURCE_ROOT=... -DOUTPUT=... -DDEV_TOOLS=ON|OFF -P BuildId.cmake
file(GLOB_RECURSE inputs RELATIVE "${SOURCE_ROOT}"
    "${SOURCE_ROOT}/engine/*" "${SOURCE_ROOT}/game/*" "${SOURCE_ROOT}/services/ads/*"
    "${SOURCE_ROOT}/assets/*")
list(SORT inputs)
set(listing "developer panel ${DEV_TOOLS}\n")
foreach(input IN LISTS inputs)
    file(SHA256 "${SOURCE_ROOT}/${input}" digest)
    string(APPEND listing "${digest} ${input}\n")
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING "${digest}" 0 16 id)
set(text "// Written by cmake/BuildId.cmake.\n#include \"game/replay/BuildId.h\"\n\nconst char* BuildId::Current() {\n    return \"${id}\";\n}\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
