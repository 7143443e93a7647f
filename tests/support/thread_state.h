#pragma once

#include <sys/types.h>

// True when the thread `thread_id` of this process sleeps (its state in
// /proc is S): it waits in a call such as poll, or on a condition variable.
bool thread_sleeps(pid_t thread_id);
