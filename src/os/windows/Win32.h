#pragma once
// The one way the Windows sources include the Windows API: the Unicode entry points, no
// min/max macros, and only the core of <windows.h>. The generic-text macros that windows.h
// defines for names this library also uses are taken back here.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif

#include <windows.h>

// Halvex code calls the W functions by their full names; these generic names are its own.
#undef GetFileAttributes
#undef SetFileAttributes
#undef CreateDirectory
#undef CreateFile
#undef DeleteFile
#undef ReplaceFile
#undef GetUserName
#undef GetComputerName
