# Every library comes from the system; scripts/setup names the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Debian ships neither a CMake package nor a pkg-config file for the navigation libraries.
add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour DetourCrowd)
  find_library(${part}_LIBRARY ${part} REQUIRED)
  target_link_libraries(recast INTERFACE ${${part}_LIBRARY})
endforeach()
