find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The standard headers and glm, compiled once for every target.
add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_folders(TARGET FOLDER...): builds TARGET from every source below the folders.
function(add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# use_packages(TARGET MODULE...): links pkg-config modules, whose headers only TARGET sees.
function(use_packages target)
    pkg_check_modules(${target}_packages REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
endfunction()
