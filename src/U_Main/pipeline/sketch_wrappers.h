/*
 * Declares one entry point per sketch-like style. Each takes the Conversion that carries the
 * state, the host and the sliders, and its trailing number is its slot in the dispatch table.
 */
#pragma once
// The wrappers of the pencil, pen-and-ink and halftone styles (0, 1, 2, 3, 16, 18, 21, 23, 24, 26).

namespace ink {

// A forward declaration is enough because only references to Conversion appear here.
class Conversion;

void ProcessPencilSketch(Conversion& c);      // 0
void ProcessSobelFilter(Conversion& c);       // 1
void ProcessColourSobel(Conversion& c);       // 2
void ProcessPenandInkSketch(Conversion& c);   // 3
void ProcessPencilStrokes(Conversion& c);     // 16
void ProcessColourInk(Conversion& c);         // 18
void ProcessPenandInkSketch2(Conversion& c);  // 21
void ProcessNewPencilSketch(Conversion& c);   // 23
void ProcessPencilSketch5(Conversion& c);     // 24
void ProcessHalfToneLines(Conversion& c);     // 26

}  // namespace ink
