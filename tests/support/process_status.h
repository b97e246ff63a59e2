#pragma once

#include <sys/types.h>

// Whether the process has a handler for SIGTERM: SDL installs one when it
// starts, after which the signal becomes a quit request.
bool CatchesTerm(pid_t pid);
