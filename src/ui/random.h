#pragma once
// The generator behind freshrandom and nextrandom. Reseeding mixes the clock
// into the state instead of replacing it, so draws made within one clock tick
// still differ.

#include <cstdint>

namespace quillory::ui {

inline std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline double fraction(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

inline void reseed(std::uint64_t& state, std::uint64_t clockNanos) {
    std::uint64_t mix = clockNanos;
    state ^= splitmix(mix);
}

}  // namespace quillory::ui
