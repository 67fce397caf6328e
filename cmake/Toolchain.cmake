# Compiler settings shared by every target, and the two functions the other lists are written with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports -Wrestrict and -Wmaybe-uninitialized inside its own <string> and <optional>.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(LAMPLIGHT_SANITIZE)
  add_compile_options(-fsanitize=${LAMPLIGHT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LAMPLIGHT_SANITIZE})
endif()
if(LAMPLIGHT_FUZZ)
  # Every object tells the fuzzer what it covers; only the fuzzers themselves link its driver. clang 14 can't
  # emit the check of calls through function pointers into a coroutine's split halves beside the coverage.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Sets `variable` to every .cpp below the given folders.
function(lamplight_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Links `target` against system libraries, named as pkg-config knows them.
function(lamplight_use target)
  foreach(library IN LISTS ARGN)
    if(NOT TARGET PkgConfig::${library})
      pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${library})
  endforeach()
endfunction()

# Gives `target` the headers of system libraries that it opens itself when it first calls them, rather than
# links (see host/system/LateLibrary.h).
function(lamplight_use_late target)
  foreach(library IN LISTS ARGN)
    if(NOT TARGET PkgConfig::${library})
      pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
    endif()
    target_include_directories(${target} SYSTEM PRIVATE
                               $<TARGET_PROPERTY:PkgConfig::${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${library},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
