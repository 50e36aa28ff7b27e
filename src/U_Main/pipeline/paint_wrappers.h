#pragma once
// The conversion wrappers of the painting styles 4, 5, 6, 7, 8, 9, 17 and 20.

namespace ink {

class Conversion;

void ProcessPainting(Conversion& c);            // 4
void ProcessPainting2(Conversion& c);           // 5
void ProcessPainting3(Conversion& c);           // 6
void ProcessPainting4(Conversion& c);           // 7
void ProcessRegionGrowing(Conversion& c);       // 8 and 9
void ProcessCartoonify(Conversion& c);          // 17
void ProcessExpressivePainting(Conversion& c);  // 20

}  // namespace ink
