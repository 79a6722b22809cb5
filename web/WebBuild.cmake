# Settings of the web build (emcmake, with the libraries of scripts/web-deps in JALANAN_WEB_DEPS).
set(JALANAN_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH "Prefix of the libraries built for the web")
# The host-built sound generator, run at build time (a WebAssembly one could not write the clips).
set(JALANAN_HOST_SFXGEN "" CACHE FILEPATH "sfxgen built for this machine")

# Ahead of emscripten's own folders, whose SDL2 package stands for its downloading SDL port.
list(PREPEND CMAKE_PREFIX_PATH "${JALANAN_WEB_DEPS}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${JALANAN_WEB_DEPS}")
set(SDL2_DIR "${JALANAN_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "SDL2 built for the web" FORCE)
set(ENV{PKG_CONFIG_LIBDIR} "${JALANAN_WEB_DEPS}/lib/pkgconfig:${JALANAN_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Stand-ins for the C++20 headers that the web's C++ library lacks, ahead of its own.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/engine/compat")
# The game catches exceptions; without these flags a throw aborts. The coroutine stand-in uses the
# library's experimental names, which the compiler warns about.
# USE_SDL=0 keeps emscripten's own SDL headers off the include path.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -sUSE_SDL=0)
add_link_options(-fexceptions)

# The folder the page is served from: the page's own files and the game's program and data.
set(JALANAN_WEB_SITE "${CMAKE_BINARY_DIR}/site")

# Links a program for the page: the browser drives its frame loop, its files are packed into one
# download at the paths the code reads them from, and the saved-data folder lives in IndexedDB.
# jalanan_web_program(target [FOLDER]): the program goes into FOLDER (default: the game's site).
function(jalanan_web_program target)
    set(folder "${JALANAN_WEB_SITE}")
    if(ARGC GREATER 1)
        set(folder "${ARGV1}")
    endif()
    set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    set(packed "${PROJECT_SOURCE_DIR}/assets" ${JALANAN_AUDIO_FILES} ${fonts})
    set(preloads)
    foreach(path ${packed})
        list(APPEND preloads "SHELL:--preload-file ${path}@${path}")
    endforeach()
    set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${folder}")
    target_link_options(${target} PRIVATE
        ${preloads}
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=134217728
        -sENVIRONMENT=web
        -sMIN_WEBGL_VERSION=2
        -sMAX_WEBGL_VERSION=2
        -lidbfs.js
        "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
        # SDL resumes its audio context on the first touch with a helper the runtime leaves out
        # unless asked (browsers start sound only after one); the list is a file, as its names
        # start with a dollar sign.
        "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-functions.json")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${fonts} ${JALANAN_AUDIO_FILES}
                                                           ${PROJECT_SOURCE_DIR}/web/library-functions.json)
    add_dependencies(${target} game_audio)
endfunction()

# The libraries are static here, and SDL's mixer names its target for that; the engine links the
# usual name.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
foreach(library SDL2::SDL2 SDL2_mixer::SDL2_mixer)
    if(NOT TARGET ${library} AND TARGET ${library}-static)
        add_library(${library} ALIAS ${library}-static)
    endif()
endforeach()
