// paint_sheet sheet OUT.png   the eight painting styles on the test photos with the shipped
//                             artwork, one photo per row:
//                             the photo, then styles 4, 5, 6, 7, 8, 9, 17 and 20.
// paint_sheet hashes [big|small [STYLE]]
//                             a hash of every style's drawing, full conversion and preview, on
//                             the test photos (and with "big" on a 4000 x 3000 picture), for
//                             checking that a change of speed changed no output bit.

#include "sheet_support.h"

int main(int argc, char** argv) {
    static constexpr int kStyles[] = {4, 5, 6, 7, 8, 9, 17, 20};
    return ink::RunSheetTool({"paint_sheet", kStyles}, argc, argv);
}
