#pragma once
// A seeded source of fractions, for sweeping a generator over many draws.

#include "common/drawsource.h"

#include <cstdint>

namespace quillory::test {

class Sweep final : public DrawSource {
public:
    explicit Sweep(std::uint64_t seed) : state_(seed) {}
    double fresh() override { return step(); }
    double next() override { return step(); }

private:
    double step() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    std::uint64_t state_;
};

}  // namespace quillory::test
