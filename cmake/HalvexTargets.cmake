# Helpers shared by the library, test and benchmark folders.

include(${CMAKE_CURRENT_LIST_DIR}/HalvexExports.cmake)

# Platform-specific sources are chosen here once, by operating system.
if(WIN32)
  set(HALVEX_PLATFORM_DIR windows)
elseif(UNIX)
  set(HALVEX_PLATFORM_DIR posix)
else()
  message(FATAL_ERROR "No platform implementation for ${CMAKE_SYSTEM_NAME}")
endif()

function(halvex_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  endif()
endfunction()

# halvex_add_test(<name> SOURCES ... [LIBRARIES ...] [LABELS ...])
# One GoogleTest executable per test folder (and one more for its threaded cases); cases are
# registered with CTest one by one. A program links only the library its folder tests —
# tests/math/ Halvex.Math, tests/tools/ and tests/os/ Halvex.Tools (the OS seam lives in it),
# tests/application/ and tests/sample/ Halvex.Application — so a test that reaches into a
# higher library fails to link. LIBRARIES adds third-party libraries a test reads directly.
# The label "threads" marks tests that .ci/run also runs under ThreadSanitizer.
function(halvex_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" _tested ${_folder})
  if(_tested STREQUAL "math")
    set(_library HalvexMath)
  elseif(_tested STREQUAL "tools" OR _tested STREQUAL "os")
    set(_library HalvexTools)
  elseif(_tested STREQUAL "application" OR _tested STREQUAL "sample")
    set(_library HalvexApplication)
  else()
    message(FATAL_ERROR "halvex_add_test: no library is tested under tests/${_folder}")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${_library} ${ARG_LIBRARIES} halvex_test_support GTest::gtest GTest::gmock)
  halvex_warnings(${name})
  # Discovered tests get one label: the one given (for example "threads") or else the
  # program's name. (A list would not survive the way discovery hands properties on.)
  if(ARG_LABELS)
    list(GET ARG_LABELS 0 label)
  else()
    set(label ${name})
  endif()
  # Under an emulator (Wine) a program's first start on a busy machine can take a while.
  if(CMAKE_CROSSCOMPILING)
    set(_discovery_timeout 300)
  else()
    set(_discovery_timeout 60)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT ${_discovery_timeout} PROPERTIES LABELS ${label})
  # One target builds just the threaded tests, for the ThreadSanitizer run.
  if("threads" IN_LIST ARG_LABELS)
    add_dependencies(halvex_threads_tests ${name})
  endif()
endfunction()

# Adds every immediate subfolder of the current source folder that has a CMakeLists.txt.
# Each subsystem folder lists its own sources with target_sources().
macro(halvex_add_subsystem_folders)
  file(GLOB _halvex_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _halvex_children)
  foreach(_child IN LISTS _halvex_children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# Common setup of the three library targets.
function(halvex_library target alias)
  add_library(${target})
  add_library(Halvex::${alias} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${alias} OUTPUT_NAME ${target})
  target_include_directories(${target}
    PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_features(${target} PUBLIC cxx_std_20)
  halvex_warnings(${target})
  if(BUILD_SHARED_LIBS)
    # SONAME: while the major version is 0 every minor release may break the ABI, so the
    # SONAME carries major.minor (libHalvexTools.so.0.1); from 1.0 on, the major alone.
    if(PROJECT_VERSION_MAJOR EQUAL 0)
      set(_soversion ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    else()
      set(_soversion ${PROJECT_VERSION_MAJOR})
    endif()
    # Inline member functions are compiled into every host that calls them; exporting them
    # too would only grow the dynamic symbol table (their static locals stay exported).
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${_soversion}
                                               VISIBILITY_INLINES_HIDDEN ON)
    halvex_export_public_symbols(${target})
  endif()
endfunction()
