#pragma once
// Tables the engine fills once and reads in many styles.

#include <vector>

namespace ink {

struct EngineTables {
    EngineTables();

    // Stroke angle for gradient (i, j), i and j in -255..255.
    double direction(int i, int j) const { return DirectionTable[(i + 255) * 511 + (j + 255)]; }
    std::vector<double> DirectionTable;  // 511 x 511, [i + 255][j + 255]
};

// ArcTan(j / i) + 1.5707, or 3.14159 when i = 0 (the literal constants, not full-precision pi).
void FillDirectionTable(std::vector<double>& table);

}  // namespace ink
