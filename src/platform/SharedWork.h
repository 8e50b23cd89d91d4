#pragma once
// Independent work on many items shared out among a few threads: the calling thread takes the
// first slice and helper threads the others, each a run of neighbouring items.  Where no thread
// can be had, the calling thread does every slice itself.
#include <cstddef>
#include <functional>

namespace dravik {

// Calls work(begin, end) once for each of up to `threads` slices of [0, count), and returns when
// all are done.  Every item falls in exactly one slice.
void shareWork(std::size_t count, std::size_t threads, const std::function<void(std::size_t, std::size_t)>& work);

} // namespace dravik
