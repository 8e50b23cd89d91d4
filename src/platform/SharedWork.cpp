/*
 * Cuts a range into nearly equal runs and works them off on helper threads and the caller, which
 * joins the helpers before it returns.
 */
#include "platform/SharedWork.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace dravik {

void shareWork(std::size_t count, std::size_t threads, const std::function<void(std::size_t, std::size_t)>& work)
{
    threads = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1));
    // Ten items on three threads give [0, 3), [3, 6) and [6, 10): each slice ends where the next
    // begins.
    const auto slice = [&](std::size_t k) { work(count * k / threads, count * (k + 1) / threads); };
    std::vector<std::thread> helpers;
    std::size_t k = 1;
    try {
        for (; k < threads; ++k)
            helpers.emplace_back(slice, k);
    } catch (const std::system_error&) {
        // No more threads to be had: this one does the slices left over.
    }
    slice(0);
    for (std::size_t rest = k; rest < threads; ++rest)
        slice(rest);
    for (std::thread& t : helpers)
        t.join();
}

} // namespace dravik
