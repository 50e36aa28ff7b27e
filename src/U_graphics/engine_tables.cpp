/*
 * Builds the stroke-angle table once, on the first DirectionTable call, as a function-local
 * static.
 */
#include "engine_tables.h"

#include <cmath>

namespace ink {

const std::vector<double>& DirectionTable() {
    static const std::vector<double> table = [] {
        std::vector<double> t;
        FillDirectionTable(t);
        return t;
    }();
    return table;
}

void FillDirectionTable(std::vector<double>& table) {
    table.assign(511 * 511, 0.0);
    // Example: i = 1, j = 1 gives atan(1) + 1.5707, about 2.3561.
    for (int i = -255; i <= 255; ++i)
        for (int j = -255; j <= 255; ++j)
            table[(i + 255) * 511 + (j + 255)] =
                i != 0 ? std::atan(static_cast<double>(j) / i) + 1.5707 : 3.14159;
}

}  // namespace ink
