#pragma once
// For tests: the write limit of the OS seam's writers under the name tests include it by. It is
// no part of the installed interface; the library declares it in src/os/WriteFaults.h.

#include "os/WriteFaults.h"
