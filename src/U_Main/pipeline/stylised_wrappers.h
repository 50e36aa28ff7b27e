#pragma once
// Wrappers of the photo, mosaic, polygon and random-brushstroke styles.

namespace ink {

class Conversion;

void ProcessColouredSquares(Conversion& c);  // 10
void ProcessColouredCircles(Conversion& c);  // 11
void ProcessVivify(Conversion& c);           // 12
void ProcessAlphaBlend(Conversion& c);       // 13
void ProcessRandomStrokes(Conversion& c);    // 15
void ProcessSepia(Conversion& c);            // 19
void ProcessRandomPolygons(Conversion& c);   // 22
void ProcessShadedTriangles(Conversion& c);  // 25

}  // namespace ink
