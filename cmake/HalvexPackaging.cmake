# The Debian packages: `cpack -G DEB` in a build folder packs what `cmake --install` installs,
# split by install component as Debian ships libraries:
#   libhalvexmath<so>, libhalvextools<so>, libhalvexapplication<so>  one shared library each,
#       named after its SONAME (<so> is the SONAME version, cmake/HalvexTargets.cmake)
#   libhalvex-dev   the headers, the CMake package, halvex.pc, the unversioned .so links and,
#                   in a static build, the static libraries
#   halvex          the halvex program, its sample installation, manual page and bash completion
# Each holds /usr/share/doc/<package>/copyright and changelog.gz (a native package: the
# project makes its own packages). Meant for a shared
# build (scripts/check-package.sh makes one): the packages then depend on the runtime
# libraries, which dpkg-shlibdeps finds from the ELF files. A static build's -dev package also
# asks for the development packages of the libraries it links (HALVEX_DEB_DEPENDS,
# cmake/HalvexInstall.cmake). A further package (a desktop host) installs into a component of
# its own and gets a block here like Program's: the component in HALVEX_PACKAGE_COMPONENTS, its
# package name, section, description and cpack_add_component with what it depends on.
set(HALVEX_PACKAGE_MAINTAINER "Halvex maintainers <maintainers@halvex.invalid>"
    CACHE STRING "The Maintainer field of the Debian packages")

if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(_halvex_so ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
else()
  set(_halvex_so ${PROJECT_VERSION_MAJOR})
endif()

set(CPACK_PACKAGE_NAME halvex)
set(CPACK_PACKAGE_VENDOR "Halvex")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HALVEX_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB)
# A Debian package installs under /usr whatever prefix the build folder was configured with.
# Configured with CMAKE_INSTALL_PREFIX=/usr, the libraries go to the multiarch folder
# (GNUInstallDirs), as Debian's own do.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HALVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://halvex.invalid/")
# Depends: the runtime libraries of every ELF file in a package (dpkg-shlibdeps, dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program and the libraries need each other's libraries, which are in other packages of
# this build: dpkg-shlibdeps finds them in the build folder; the Depends between the
# packages come from the components (= this version).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src/math ${PROJECT_BINARY_DIR}/src/tools
    ${PROJECT_BINARY_DIR}/src/application)
# A shlibs file, so packages built against a library depend on it, and the ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

# CPack indents each line of a description and turns empty lines into " .".
set(_halvex_about
  "The application-services layer of a desktop CAD program for building
services: where files live, the reference data read at start-up, the user's
settings and their migration, backup and restore, messages and dialogs through
host-window interfaces, icons at any DPI, ZIP and zlib, the machine report.")

# The libraries' packages let dpkg's trigger run ldconfig. CPack also writes postinst and
# postrm scripts that call it, the old way: cmake/debian/DropLdconfigScripts.cmake takes them
# out of the finished packages again.
set(_halvex_control ${CMAKE_CURRENT_BINARY_DIR}/package-control)
file(WRITE ${_halvex_control}/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/debian/CPackProject.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/DropLdconfigScripts.cmake)

set(HALVEX_PACKAGE_COMPONENTS HalvexMath HalvexTools HalvexApplication Development Program)
set(CPACK_COMPONENTS_ALL ${HALVEX_PACKAGE_COMPONENTS})

set(_halvex_library_summary_HalvexMath "identifiers, number and string conversions")
set(_halvex_library_summary_HalvexTools "settings store, data documents, host interfaces, OS seam")
set(_halvex_library_summary_HalvexApplication "the application services a host calls")
foreach(_library HalvexMath HalvexTools HalvexApplication)
  string(TOUPPER ${_library} _upper)
  string(TOLOWER ${_library} _lower)
  set(CPACK_DEBIAN_${_upper}_PACKAGE_NAME lib${_lower}${_halvex_so})
  set(CPACK_DEBIAN_${_upper}_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_${_upper}_DESCRIPTION
    "Halvex library: ${_halvex_library_summary_${_library}}\n${_halvex_about}\n\nThis package holds the shared library lib${_library}.so.${_halvex_so}.")
  set(CPACK_DEBIAN_${_upper}_PACKAGE_CONTROL_EXTRA ${_halvex_control}/triggers)
endforeach()

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libhalvex-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "Halvex libraries: development files\n${_halvex_about}\n\nThis package holds the headers of Halvex::Math, Halvex::Tools and
Halvex::Application, their CMake package (find_package(Halvex)) and pkg-config
module (halvex).")
if(HALVEX_DEB_DEPENDS)
  list(JOIN HALVEX_DEB_DEPENDS ", " CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS)
endif()

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME halvex)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "Terminal host of the Halvex libraries: demo and user-data tool\n${_halvex_about}\n\nThis package holds the halvex program: a demo of the whole library on a sample
installation, and commands for an installation and a user's data folder
(paths, settings, backup and restore, ZIP and zlib, the machine report, icons).")

# The copyright file and a changelog of every package, in /usr/share/doc/<package>/.
set(_halvex_doc ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
find_program(HALVEX_GZIP gzip REQUIRED)
string(TIMESTAMP _halvex_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_halvex_date "Thu, 01 Jan 1970 00:00:00 +0000")
endif()
foreach(_component IN LISTS HALVEX_PACKAGE_COMPONENTS)
  string(TOUPPER ${_component} _upper)
  set(_package ${CPACK_DEBIAN_${_upper}_PACKAGE_NAME})
  if(NOT _package)
    continue()
  endif()
  file(MAKE_DIRECTORY ${_halvex_doc}/${_package})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${_halvex_doc}/${_package}/copyright COPYONLY)
  file(WRITE ${_halvex_doc}/${_package}/changelog
    "${_package} (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
    "  * Release ${PROJECT_VERSION}; see CHANGELOG.md in the source.\n\n"
    " -- ${HALVEX_PACKAGE_MAINTAINER}  ${_halvex_date}\n")
  # gzip -n: no time stamp in the header (lintian asks for it).
  execute_process(COMMAND ${HALVEX_GZIP} -9nc ${_halvex_doc}/${_package}/changelog
                  OUTPUT_FILE ${_halvex_doc}/${_package}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${_halvex_doc}/${_package}/copyright ${_halvex_doc}/${_package}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package} COMPONENT ${_component} EXCLUDE_FROM_ALL)
endforeach()
include(CPack)
# Each package depends on the packages of the components it needs (= this version).
cpack_add_component(HalvexMath)
cpack_add_component(HalvexTools DEPENDS HalvexMath)
cpack_add_component(HalvexApplication DEPENDS HalvexTools)
cpack_add_component(Development DEPENDS HalvexMath HalvexTools HalvexApplication)
cpack_add_component(Program DEPENDS HalvexApplication)
