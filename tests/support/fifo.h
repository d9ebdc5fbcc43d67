#pragma once
// FIFOs for the tests of readers that must refuse them without blocking.
#include <filesystem>
#include <functional>

namespace kemx::test {

// Makes a FIFO at `path`; false when the platform refuses.
bool MakeFifo(const std::filesystem::path& path);

// Runs `read` on another thread and tells whether it came back within a few
// seconds. A read that blocks on `fifo` is set free by opening the FIFO for
// writing, so that a regression fails the test instead of hanging the suite.
bool ReturnsPromptly(const std::filesystem::path& fifo, const std::function<void()>& read);

}  // namespace kemx::test
