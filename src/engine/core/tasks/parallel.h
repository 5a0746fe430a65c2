#pragma once

#include <functional>

namespace wt {

/// Calls `work` for each index below `count`, in batches shared among threads, and returns when all are done.
/// A single batch runs on the caller's thread. The first exception that leaves `work` is thrown again at the end.
void ParallelFor(int count, int batchSize, const std::function<void(int index)>& work);

}  // namespace wt
