include(CMakePackageConfigHelpers)

# The installed package asks a consumer for exactly the third-party targets the libraries
# link. Each target a library may link is listed once below with what finds it again: the
# lines for the CMake package and the pkg-config module. A listed target that no library
# links is not asked for.
set(HALVEX_FIND_DEPENDENCIES "")
set(HALVEX_PC_REQUIRES "")
set(_halvex_linked "")
foreach(_library HalvexMath HalvexTools HalvexApplication)
  foreach(_property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(_links ${_library} ${_property})
    if(_links)
      string(REGEX REPLACE "\\$<LINK_ONLY:([^>]*)>" "\\1" _links "${_links}")
      list(APPEND _halvex_linked ${_links})
    endif()
  endforeach()
endforeach()
set(_halvex_known "")
function(halvex_package_dependency target)
  cmake_parse_arguments(ARG "" "PKGCONFIG" "FIND" ${ARGN})
  set(_halvex_known ${_halvex_known} ${target} PARENT_SCOPE)
  if(target IN_LIST _halvex_linked)
    list(JOIN ARG_FIND "\n" _find)
    string(APPEND HALVEX_FIND_DEPENDENCIES "${_find}\n")
    set(HALVEX_FIND_DEPENDENCIES "${HALVEX_FIND_DEPENDENCIES}" PARENT_SCOPE)
    if(ARG_PKGCONFIG)
      string(STRIP "${HALVEX_PC_REQUIRES} ${ARG_PKGCONFIG}" _requires)
      set(HALVEX_PC_REQUIRES "${_requires}" PARENT_SCOPE)
    endif()
  endif()
endfunction()
halvex_package_dependency(Threads::Threads FIND "find_dependency(Threads)")  # -pthread in halvex.pc
halvex_package_dependency(pugixml::pugixml FIND "find_dependency(pugixml CONFIG)" PKGCONFIG pugixml)
halvex_package_dependency(fmt::fmt FIND "find_dependency(fmt CONFIG)" PKGCONFIG fmt)
halvex_package_dependency(PkgConfig::UTF8PROC
  FIND "find_dependency(PkgConfig)" "pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)"
  PKGCONFIG libutf8proc)
halvex_package_dependency(ZLIB::ZLIB FIND "find_dependency(ZLIB)" PKGCONFIG zlib)
halvex_package_dependency(PNG::PNG FIND "find_dependency(PNG)" PKGCONFIG libpng)
halvex_package_dependency(JPEG::JPEG FIND "find_dependency(JPEG)" PKGCONFIG libjpeg)
string(STRIP "${HALVEX_FIND_DEPENDENCIES}" HALVEX_FIND_DEPENDENCIES)
foreach(_link IN LISTS _halvex_linked)
  if(TARGET ${_link})
    get_target_property(_imported ${_link} IMPORTED)
    if(_imported AND NOT _link IN_LIST _halvex_known)
      message(FATAL_ERROR "cmake/HalvexInstall.cmake: a library links ${_link}; add how a consumer finds it")
    endif()
  endif()
endforeach()

install(DIRECTORY include/halvex DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS HalvexMath HalvexTools HalvexApplication
        EXPORT HalvexTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT HalvexTargets NAMESPACE Halvex:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex)

configure_package_config_file(cmake/HalvexConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/HalvexConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/HalvexConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/HalvexConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/HalvexConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex)

file(RELATIVE_PATH HALVEX_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/halvex.pc.in ${CMAKE_CURRENT_BINARY_DIR}/halvex.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/halvex.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
