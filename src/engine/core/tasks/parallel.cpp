/*
 * Splits an index range into batches that the caller and its workers claim from one atomic
 * counter, so a thread that finishes early takes more.
 */
#include "engine/core/tasks/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace wt {

void ParallelFor(int count, int batchSize, const std::function<void(int index)>& work) {
    batchSize = std::max(batchSize, 1);
    std::atomic<int> next = 0;
    const auto takeBatches = [&] {
        for (int first = next.fetch_add(batchSize); first < count; first = next.fetch_add(batchSize)) {
            for (int index = first; index < std::min(first + batchSize, count); ++index) work(index);
        }
    };

    // Rounds up: 10 indices in batches of 4 make 3 batches, the last of 2.
    const int batches = (count + batchSize - 1) / batchSize;
    const int threads = std::min(batches, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::future<void>> workers;  // Each waits for its thread when destroyed, also during unwinding.
    // Starts at 1 because the caller works too, alone if the hardware count is 0.
    for (int i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, takeBatches));
    takeBatches();
    for (auto& worker : workers) worker.get();
}

}  // namespace wt
