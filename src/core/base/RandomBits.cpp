#include "base/RandomBits.h"

#include <atomic>
#include <random>

namespace vlm {

std::uint64_t freshRandomBits() {
  static std::atomic<std::uint64_t> state = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  // SplitMix64: the count's step, then a mix in which every bit of the count reaches every bit of
  // the result; a one-to-one mapping, so distinct counts give distinct numbers.
  constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15u;
  std::uint64_t mixed = state.fetch_add(kStep, std::memory_order_relaxed) + kStep;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  return mixed ^ (mixed >> 31);
}

}  // namespace vlm
