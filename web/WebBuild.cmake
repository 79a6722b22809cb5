# Settings of the web build (emcmake, with the libraries of scripts/web-deps in JALANAN_WEB_DEPS).
set(JALANAN_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH "Prefix of the libraries built for the web")
# The host-built sound generator, run at build time (a WebAssembly one could not write the clips).
set(JALANAN_HOST_SFXGEN "" CACHE FILEPATH "sfxgen built for this machine")

list(APPEND CMAKE_PREFIX_PATH "${JALANAN_WEB_DEPS}")
list(APPEND CMAKE_FIND_ROOT_PATH "${JALANAN_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${JALANAN_WEB_DEPS}/lib/pkgconfig:${JALANAN_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Stand-ins for the C++20 headers that the web's C++ library lacks, ahead of its own.
include_directories(SYSTEM BEFORE "${PROJECT_SOURCE_DIR}/engine/compat")
# The game catches exceptions; without these flags a throw aborts. The coroutine stand-in uses the
# library's experimental names, which the compiler warns about.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The folder the page is served from: the page's own files and the game's program and data.
set(JALANAN_WEB_SITE "${CMAKE_BINARY_DIR}/site")

# Links a program for the page: the browser drives its frame loop, its files are packed into one
# download at the paths the code reads them from, and the saved-data folder lives in IndexedDB.
function(jalanan_web_program target)
    set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    set(packed "${PROJECT_SOURCE_DIR}/assets" "${JALANAN_AUDIO_DIR}" ${fonts})
    set(preloads)
    foreach(path ${packed})
        list(APPEND preloads "SHELL:--preload-file ${path}@${path}")
    endforeach()
    set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${JALANAN_WEB_SITE}")
    target_link_options(${target} PRIVATE
        ${preloads}
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=134217728
        -sENVIRONMENT=web
        -sMIN_WEBGL_VERSION=2
        -sMAX_WEBGL_VERSION=2
        -lidbfs.js
        "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
        # SDL resumes its audio context on the first touch with this helper; browsers start sound
        # only after one.
        "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${fonts})
endfunction()
