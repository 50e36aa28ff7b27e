// stylised_sheet sheet OUT.png   the stylised styles on the test photos, one photo per row: the
//                                photo, then styles 10, 11, 12, 13, 15, 19, 22 and 25.
// stylised_sheet hashes [big|small [STYLE]]
//                                a hash of every style's drawing on the test photos (and with
//                                "big" on a 4000 x 3000 picture): full conversion, conversion
//                                with the parameters window shown, and the window's own preview
//                                run; with each, a hash of the calls it made of its host, and the
//                                drawings cancels leave: a change of speed must change none.

#include "sheet_support.h"

int main(int argc, char** argv) {
    static constexpr int kStyles[] = {10, 11, 12, 13, 15, 19, 22, 25};
    return ink::RunSheetTool({"stylised_sheet", kStyles, true}, argc, argv);
}
