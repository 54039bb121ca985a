include(CMakePackageConfigHelpers)

# The installed package asks a consumer for exactly the third-party targets the libraries
# link. Each target a library may link is listed once below with what finds it again: the
# lines for the CMake package, the pkg-config module and the Debian development package. A
# listed target that the installed libraries do not pass on is not asked for. The link
# interface is what gets installed: a static library passes its private links on as
# $<LINK_ONLY:...>, a shared library only its public ones.
set(HALVEX_FIND_DEPENDENCIES "")
set(HALVEX_PC_REQUIRES "")
set(HALVEX_DEB_DEPENDS "")
set(_halvex_linked "")
set(_halvex_all_links "")
foreach(_library HalvexMath HalvexTools HalvexApplication)
  get_target_property(_links ${_library} INTERFACE_LINK_LIBRARIES)
  if(_links)
    string(REGEX REPLACE "\\$<LINK_ONLY:([^>]*)>" "\\1" _links "${_links}")
    list(APPEND _halvex_linked ${_links})
  endif()
  # The check below also sees what a shared library links privately.
  get_target_property(_links ${_library} LINK_LIBRARIES)
  if(_links)
    list(APPEND _halvex_all_links ${_links})
  endif()
endforeach()
set(_halvex_known "")
function(halvex_package_dependency target)
  cmake_parse_arguments(ARG "" "PKGCONFIG;DEB" "FIND" ${ARGN})
  set(_halvex_known ${_halvex_known} ${target} PARENT_SCOPE)
  if(target IN_LIST _halvex_linked)
    list(JOIN ARG_FIND "\n" _find)
    string(APPEND HALVEX_FIND_DEPENDENCIES "${_find}\n")
    set(HALVEX_FIND_DEPENDENCIES "${HALVEX_FIND_DEPENDENCIES}" PARENT_SCOPE)
    if(ARG_PKGCONFIG)
      string(STRIP "${HALVEX_PC_REQUIRES} ${ARG_PKGCONFIG}" _requires)
      set(HALVEX_PC_REQUIRES "${_requires}" PARENT_SCOPE)
    endif()
    if(ARG_DEB)
      set(HALVEX_DEB_DEPENDS ${HALVEX_DEB_DEPENDS} ${ARG_DEB} PARENT_SCOPE)
    endif()
  endif()
endfunction()
halvex_package_dependency(Threads::Threads FIND "find_dependency(Threads)")  # -pthread in halvex.pc
halvex_package_dependency(pugixml::pugixml FIND "find_dependency(pugixml CONFIG)" PKGCONFIG pugixml
  DEB libpugixml-dev)
halvex_package_dependency(fmt::fmt FIND "find_dependency(fmt CONFIG)" PKGCONFIG fmt DEB libfmt-dev)
halvex_package_dependency(PkgConfig::UTF8PROC
  FIND "find_dependency(PkgConfig)" "pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)"
  PKGCONFIG libutf8proc DEB libutf8proc-dev)
halvex_package_dependency(ZLIB::ZLIB FIND "find_dependency(ZLIB)" PKGCONFIG zlib DEB zlib1g-dev)
halvex_package_dependency(PNG::PNG FIND "find_dependency(PNG)" PKGCONFIG libpng DEB libpng-dev)
halvex_package_dependency(JPEG::JPEG FIND "find_dependency(JPEG)" PKGCONFIG libjpeg DEB libjpeg-dev)
string(STRIP "${HALVEX_FIND_DEPENDENCIES}" HALVEX_FIND_DEPENDENCIES)
foreach(_link IN LISTS _halvex_linked _halvex_all_links)
  if(TARGET ${_link})
    get_target_property(_imported ${_link} IMPORTED)
    if(_imported AND NOT _link IN_LIST _halvex_known)
      message(FATAL_ERROR "cmake/HalvexInstall.cmake: a library links ${_link}; add how a consumer finds it")
    endif()
  endif()
endforeach()

# Install components, one per Debian package (cmake/HalvexPackaging.cmake): each shared
# library its own (the real file and its SONAME link), Development (headers, the CMake
# package, halvex.pc, the unversioned links and any static library), Program (apps/halvex).
install(DIRECTORY include/halvex DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
foreach(_library HalvexMath HalvexTools HalvexApplication)
  install(TARGETS ${_library}
          EXPORT HalvexTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${_library} NAMELINK_COMPONENT Development
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${_library}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()
install(EXPORT HalvexTargets NAMESPACE Halvex:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex
        COMPONENT Development)

configure_package_config_file(cmake/HalvexConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/HalvexConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex)
# The same promise as the SONAME (cmake/HalvexTargets.cmake): before 1.0 a minor release may
# break compatibility.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(_halvex_compatibility SameMinorVersion)
else()
  set(_halvex_compatibility SameMajorVersion)
endif()
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/HalvexConfigVersion.cmake
  COMPATIBILITY ${_halvex_compatibility})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/HalvexConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/HalvexConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex COMPONENT Development)

file(RELATIVE_PATH HALVEX_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/halvex.pc.in ${CMAKE_CURRENT_BINARY_DIR}/halvex.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/halvex.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT Development)
