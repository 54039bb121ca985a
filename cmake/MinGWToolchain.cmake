# Cross-compiling for 64-bit Windows from Linux with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64-posix: the POSIX-threads variant, which has std::thread and
# std::mutex). HALVEX_WINDOWS_PREFIX names the prefix that scripts/build-windows-deps.sh fills
# with the third-party libraries built for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(HALVEX_WINDOWS_PREFIX "" CACHE PATH "Prefix of the third-party libraries built for Windows")
# try_compile projects read this file again; they need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HALVEX_WINDOWS_PREFIX)
# Only the cross environment's libraries and headers, never the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${HALVEX_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static programs: no MinGW runtime DLLs to carry next to each .exe (nor into Wine's path).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# pkg-config (utf8proc) looks in the prefix only.
if(HALVEX_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${HALVEX_WINDOWS_PREFIX}/lib/pkgconfig:${HALVEX_WINDOWS_PREFIX}/share/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
