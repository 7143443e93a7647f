#pragma once

#include <string_view>

// The one temporary file of a run that must go if the run is interrupted.
// Its path is kept in a static buffer, so that a signal handler can remove
// the file without allocating or locking anything. Change the remembered
// path only while signals are blocked (see BlockedSignals): the handler
// then never sees it half written.

// Remembers the path of the temporary file. Returns false, remembering
// nothing, when the path does not fit the buffer.
bool remember_temporary_file(std::string_view path);

// The temporary file is gone or has become the result: forgets it.
void forget_temporary_file();

// Removes the remembered temporary file, if there is one, and forgets it.
// Async-signal-safe: made to be called from a signal handler.
void remove_temporary_file_now();
