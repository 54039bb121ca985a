# What the shared libraries export: the public interface and nothing else.
#
# The public headers declare everything in namespace Halvex; the internal headers (src/) in a
# namespace Detail, an anonymous namespace or one of the internal namespaces below. No header
# carries an export annotation: each library is linked with a version script that
# cmake/halvex-exports.sh writes from the library's own objects just before the link, making
# global the symbols of namespace Halvex whose demangled names involve no internal namespace,
# and local everything else (the internals, the standard library's instantiations). Version
# script wildcards cannot say "Halvex::* except Detail" (a global wildcard always beats a local
# one), hence the list of exact names.

# Demangled-name fragments that mark a symbol as internal.
set(HALVEX_INTERNAL_SYMBOL_MARKERS
  "::Detail::"
  "(anonymous namespace)"
  "Halvex::OS::Posix::"
  "Halvex::OS::Windows::"
  "Halvex::OS::LimitWrites("
  "Halvex::OS::UnlimitWrites("
  "Halvex::Tools::DocumentDataLists::"
  "Halvex::Tools::ReferenceText::"
  "Halvex::Tools::SettingsXml::"
  "Halvex::Tools::UserSettingsStore::"
  "Halvex::Tools::XmlChars::"
  "Halvex::Tools::XmlInput::"
  "Halvex::Tools::XmlFile::"
  "Halvex::Tools::XmlValues::")

# A namespace that src/ opens must be a public one, Detail, or on the list above; a new
# internal namespace missing from the list would otherwise be exported.
function(_halvex_check_internal_namespaces)
  # Testing (src/halvex/testing/ResetRegistry.h) has no public header and stays exported: Tools
  # and Application register their resets with Math across the shared libraries.
  set(_known Detail pugi Testing)
  file(GLOB_RECURSE _headers ${PROJECT_SOURCE_DIR}/include/*.h)
  foreach(_file IN LISTS _headers)
    file(STRINGS ${_file} _lines REGEX "^[ \t]*namespace [A-Za-z_][A-Za-z0-9_:]*[ \t]*{")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^[ \t]*namespace ([A-Za-z0-9_:]+).*" "\\1" _name "${_line}")
      string(REPLACE "::" ";" _parts "${_name}")
      list(APPEND _known ${_parts})
    endforeach()
  endforeach()
  foreach(_marker IN LISTS HALVEX_INTERNAL_SYMBOL_MARKERS)
    if(_marker MATCHES "::([A-Za-z0-9_]+)::$")
      list(APPEND _known ${CMAKE_MATCH_1})
    endif()
  endforeach()
  # A nested declaration ("namespace ZipFormat {") names only its last part: the names seen
  # inside a Detail in a qualified declaration count as internal wherever they appear.
  file(GLOB_RECURSE _sources ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(_declared "")
  foreach(_file IN LISTS _sources)
    file(STRINGS ${_file} _lines REGEX "^[ \t]*namespace [A-Za-z_][A-Za-z0-9_:]*[ \t]*{")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^[ \t]*namespace ([A-Za-z0-9_:]+).*" "\\1" _name "${_line}")
      list(APPEND _declared "${_file}|${_name}")
      if(_name MATCHES "(^|::)Detail::(.*)$")
        string(REPLACE "::" ";" _parts "${CMAKE_MATCH_2}")
        list(APPEND _known ${_parts})
      endif()
    endforeach()
  endforeach()
  foreach(_declaration IN LISTS _declared)
    string(REGEX REPLACE "^(.*)\\|(.*)$" "\\1;\\2" _declaration "${_declaration}")
    list(GET _declaration 0 _file)
    list(GET _declaration 1 _name)
    string(REGEX REPLACE ".*::" "" _last "${_name}")
    if(NOT _last IN_LIST _known)
      file(RELATIVE_PATH _relative ${PROJECT_SOURCE_DIR} ${_file})
      message(FATAL_ERROR "${_relative}: namespace ${_name} is not declared by a public header; "
                          "list it in HALVEX_INTERNAL_SYMBOL_MARKERS (cmake/HalvexExports.cmake) "
                          "or the shared libraries will export it")
    endif()
  endforeach()
endfunction()

if(BUILD_SHARED_LIBS)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    message(FATAL_ERROR "Shared libraries are built for Linux (ELF, GNU ld) only; "
                        "leave BUILD_SHARED_LIBS off elsewhere")
  endif()
  _halvex_check_internal_namespaces()
  if(NOT CMAKE_NM)
    message(FATAL_ERROR "The shared libraries' symbol lists need nm (binutils)")
  endif()
  find_program(HALVEX_CXXFILT NAMES c++filt REQUIRED)
endif()

# Links <target> (a shared library) with the version script written from its objects.
function(halvex_export_public_symbols target)
  set(_objects ${CMAKE_CURRENT_BINARY_DIR}/${target}.objects)
  set(_map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(GENERATE OUTPUT ${_objects} CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/halvex-exports.sh ${CMAKE_NM} ${HALVEX_CXXFILT} ${_objects} ${_map}
            ${HALVEX_INTERNAL_SYMBOL_MARKERS}
    COMMENT "Listing the public symbols of ${target}"
    VERBATIM)
  # --no-undefined: a library that needs a symbol nobody exports fails here, not in a host.
  target_link_options(${target} PRIVATE "LINKER:--version-script=${_map}" "LINKER:--no-undefined")
endfunction()
