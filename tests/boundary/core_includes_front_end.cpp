// Compiled as the core is compiled, this file must fail: the core sees its
// own two folders and nothing of the front end, so that the readers and
// writers cannot print, exit or choose an exit status behind its back.
#include "extraction/conversion.h"
#include "front_end/driver.h"
