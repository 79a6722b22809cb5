#pragma once

#include <cstdint>
#include <limits>

// 32-bit sums that stop at the largest (or smallest) value instead of wrapping round.
class SaturatingInt {
public:
    static constexpr int Add(int total, int amount) {
        const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
        if (sum > std::numeric_limits<int>::max()) {
            return std::numeric_limits<int>::max();
        }
        if (sum < std::numeric_limits<int>::min()) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(sum);
    }
};
