# The installed libraries; tools/packages.txt names their packages.
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)

pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(MozJS REQUIRED IMPORTED_TARGET mozjs-102)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-16)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
# The sound library beneath SDL, whose own error lines the client keeps out of the log.
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)

# The executables' allocator: docs/performance.md gives the measurements that chose it. The sanitizers replace the
# allocator with their own, so under them the executables keep the C library's.
add_library(allocator INTERFACE)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    pkg_check_modules(JEMALLOC REQUIRED IMPORTED_TARGET jemalloc)
    target_link_libraries(allocator INTERFACE PkgConfig::JEMALLOC)
endif()
