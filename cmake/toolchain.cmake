# Compiler settings, and the one way a target of ours is made.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# With paths relative to the checkout, every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library, for sound code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-use-after-free)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(BRANNOCK_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# brannock_sources(TARGET [HEADERS_FROM OTHER] FOLDER...): every source file below the folders belongs to the target.
# A precompiled header is over 100 MB, so targets built with the same flags share OTHER's.
function(brannock_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" HEADERS_FROM "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX /app/main.cpp$)
    target_sources(${target} PRIVATE ${sources})
    # Nothing is exported by name, and a shared library's <target>_EXPORTS would differ from the shared header's.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    if(arg_HEADERS_FROM)
        target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${BRANNOCK_COMMON_HEADERS})
    endif()
endfunction()
