# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install` installs,
# in one package: the libraries, the headers, the CMake package, halvex.pc, the halvex program
# and its sample installation. Meant for a shared build (scripts/check-package.sh makes one):
# the package then needs only the runtime libraries, which dpkg-shlibdeps finds from the ELF
# files. A static build's package also asks for the development packages of the libraries it
# links, which a host needs to link it (HALVEX_DEB_DEPENDS, cmake/HalvexInstall.cmake).
set(HALVEX_PACKAGE_MAINTAINER "Halvex maintainers <maintainers@halvex.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME halvex)
set(CPACK_PACKAGE_VENDOR "Halvex")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${HALVEX_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
# A Debian package installs under /usr whatever prefix the build folder was configured with.
# Configured with CMAKE_INSTALL_PREFIX=/usr, the libraries go to the multiarch folder
# (GNUInstallDirs), as Debian's own do.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HALVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The application-services layer of a desktop CAD program for building services: where
files live, the reference data read at start-up, the user's settings and their migration,
backup and restore, messages and dialogs through host-window interfaces, icons at any DPI,
ZIP and zlib, the machine report.
.
This package holds the C++20 libraries Halvex::Math, Halvex::Tools and Halvex::Application
with their headers, CMake package (find_package(Halvex)) and pkg-config module (halvex),
and the halvex program with a sample installation.")
# Depends: the runtime libraries of every ELF file in the package (dpkg-shlibdeps, dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A shlibs file, so packages built against this one depend on it, and the ldconfig calls.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
if(HALVEX_DEB_DEPENDS)
  list(JOIN HALVEX_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
include(CPack)
