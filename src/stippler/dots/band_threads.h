#pragma once

#include <cstddef>
#include <functional>

namespace dravik::stippler {

// Runs work(band, slot) once for every band of [0, bands), on the calling
// thread and up to threads - 1 helpers, which take the bands in turn. `slot`
// (below `threads`) names the thread, for state of its own; a helper that
// cannot start leaves its bands to the others. Returns when every band is
// done, with all the work's writes visible to the caller.
void run_bands(unsigned threads, std::size_t bands,
               const std::function<void(std::size_t band, unsigned slot)>& work);

}  // namespace dravik::stippler
