#pragma once

// SIGINT, SIGTERM and SIGHUP: the handler removes the run's temporary file
// (see temporary_file_guard.h) and then lets the process die of the same
// signal, with its default action restored, so that the shell sees it
// (130 for Ctrl-C). A signal that was ignored when the program started
// (nohup, a background job) stays ignored.

// Installs the handler. Call once, before the position file is created.
void handle_interrupt_signals();
