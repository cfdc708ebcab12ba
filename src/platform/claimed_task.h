#pragma once
// A piece of work handed to a thread of its own, which the thread that needs
// its result does itself when the other has not begun it by then. A thread
// can be slow to start on a busy machine; the work then waits for nobody.

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

namespace marnolt {

template <typename T>
class ClaimedTask {
 public:
  explicit ClaimedTask(std::function<T()> work) : work_(std::move(work)) {
    try {
      helper_ = std::async(std::launch::async, [this] {
        if (claim()) result_.emplace(work_());
      });
    } catch (const std::system_error&) {
      // No thread to be had: take() does the work.
    }
  }
  // Waits for the helper thread to end.
  ~ClaimedTask() = default;

  ClaimedTask(const ClaimedTask&) = delete;
  ClaimedTask& operator=(const ClaimedTask&) = delete;

  // The work's result, or what it threw. Once only.
  [[nodiscard]] T take() {
    taken_ = true;
    if (claim()) return work_();
    helper_.get();
    return std::move(*result_);
  }

  // True until take() is called.
  bool pending() const { return !taken_; }

 private:
  bool claim() { return !claimed_.exchange(true); }

  std::function<T()> work_;
  std::atomic<bool> claimed_{false};
  std::optional<T> result_;
  bool taken_ = false;
  std::future<void> helper_;  // last: its end waits for the thread
};

}  // namespace marnolt
