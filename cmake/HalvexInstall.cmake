include(CMakePackageConfigHelpers)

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
