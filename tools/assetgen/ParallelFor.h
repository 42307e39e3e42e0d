// Runs count independent jobs on a few threads and waits for all of them.
#pragma once

#include <cstddef>
#include <functional>

namespace assetgen {

// threads 0 means one per hardware thread. A job must not throw.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

}  // namespace assetgen
