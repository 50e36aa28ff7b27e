// The interface icons as SVG (QtSvg renders them crisp at any scale). One family: 32 x 32
// view box, light 2-pixel outlines with round ends for the dark window styles, one warm
// accent colour; greyed twins use the same drawing in a dim grey.

#include <string>

#include "pictures.h"

namespace art {
namespace {

// Outline colour of the normal icons and of the dropdown, collapse and script drawings; Icon
// replaces it with kDim for a greyed twin.
const char* kLine = "#e8e8e8";
// Accent colour for each icon's second layer and for the hover strokes. The highlight, draw_pencil
// and max pictures write the same value as a literal, so changing this constant alone leaves those
// three unchanged.
const char* kAccent = "#f0a040";
// Used for both layers of a greyed icon, so its accent is dimmed as well.
const char* kDim = "#6e6e6e";

// Wraps body in a square svg root whose width, height and view box all equal size, so one user
// unit is one pixel at the nominal size: size 32 gives width="32" height="32" viewBox="0 0 32 32".
// Body is inserted verbatim.
std::string Svg(int size, const std::string& body) {
    const std::string s = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
           "\" viewBox=\"0 0 " + s + " " + s + "\">\n" + body + "</svg>\n";
}

// Puts body in a g element with no fill and a 2-wide, round-capped stroke in colour, which the
// children inherit. A child's own attributes, such as stroke-dasharray, still apply on top.
std::string Group(const char* colour, const std::string& body) {
    return std::string("<g fill=\"none\" stroke=\"") + colour +
           "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + body +
           "</g>\n";
}

// Icon drawings: outline part, accent part.
struct Drawing {
    // SVG elements drawn in the outline colour.
    const char* outline;
    // SVG elements drawn in the accent colour, painted over the outline because their group comes
    // later.
    const char* accent;
};

// Entry n-1 holds icon n. The loop in InterfaceIcons reads exactly 17 entries in this order, and
// the greyed twins read entries 4 and 5.
const Drawing kIcons[17] = {
    // 1 open: folder
    {"<path d=\"M4 9h9l3 3h12v13H4z\"/>", "<path d=\"M4 25l4-9h22l-4 9\"/>"},
    // 2 save: disk
    {"<path d=\"M5 5h18l4 4v18H5z\"/><path d=\"M10 5v7h11V5\"/>",
     "<rect x=\"10\" y=\"18\" width=\"12\" height=\"9\"/>"},
    // 3 copy drawing
    {"<rect x=\"11\" y=\"4\" width=\"16\" height=\"19\" rx=\"1\"/><path d=\"M7 9H5v19h16v-2\"/>",
     "<path d=\"M15 16l4-5 3 4 2-2\"/>"},
    // 4 paste
    {"<path d=\"M11 6H7v22h18V6h-4\"/><rect x=\"11\" y=\"3\" width=\"10\" height=\"5\" rx=\"1\"/>",
     "<path d=\"M11 16h10M11 21h7\"/>"},
    // 5 undo
    {"<path d=\"M9 13h12a6 6 0 0 1 0 12h-8\"/>", "<path d=\"M13 8l-5 5 5 5\"/>"},
    // 6 redo
    {"<path d=\"M23 13H11a6 6 0 0 0 0 12h8\"/>", "<path d=\"M19 8l5 5-5 5\"/>"},
    // 7 crop
    {"<path d=\"M9 3v20h20M3 9h20v20\"/>", "<path d=\"M13 13h6v6\" stroke-dasharray=\"2 2\"/>"},
    // 8 modify source: sliders
    {"<path d=\"M5 9h22M5 16h22M5 23h22\"/>",
     "<circle cx=\"11\" cy=\"9\" r=\"2.5\"/><circle cx=\"21\" cy=\"16\" r=\"2.5\"/><circle "
     "cx=\"14\" cy=\"23\" r=\"2.5\"/>"},
    // 9 drawing parameters: pencil
    {"<path d=\"M6 26l2-7L22 5l5 5-14 14z\"/><path d=\"M19 8l5 5\"/>",
     "<path d=\"M6 26l2-7 5 5z\"/>"},
    // 10 add text
    {"<path d=\"M7 8V5h18v3M16 5v22M12 27h8\"/>", "<path d=\"M24 20v8M20 24h8\"/>"},
    // 11 print
    {"<path d=\"M9 12V4h14v8\"/><rect x=\"4\" y=\"12\" width=\"24\" height=\"11\" rx=\"2\"/><path "
     "d=\"M9 19h14v9H9z\"/>",
     "<path d=\"M24 16h1\"/>"},
    // 12 about: i in a circle
    {"<circle cx=\"16\" cy=\"16\" r=\"12\"/>", "<path d=\"M16 14v9M16 9v1\"/>"},
    // 13 online help: question mark
    {"<circle cx=\"16\" cy=\"16\" r=\"12\"/>",
     "<path d=\"M12 12a4 4 0 1 1 5 4c-1 .5-1 1.5-1 3M16 23v1\"/>"},
    // 14 coffee
    {"<path d=\"M6 13h16v7a6 6 0 0 1-6 6h-4a6 6 0 0 1-6-6z\"/><path d=\"M22 15h2a3 3 0 0 1 0 "
     "6h-2\"/>",
     "<path d=\"M11 4c-1 2 1 3 0 5M16 4c-1 2 1 3 0 5\"/>"},
    // 15 zoom out
    {"<circle cx=\"14\" cy=\"14\" r=\"9\"/><path d=\"M21 21l7 7\"/>", "<path d=\"M10 14h8\"/>"},
    // 16 zoom 100 %
    {"<circle cx=\"14\" cy=\"14\" r=\"9\"/><path d=\"M21 21l7 7\"/>",
     "<path d=\"M11 11h6v6h-6z\"/>"},
    // 17 zoom in
    {"<circle cx=\"14\" cy=\"14\" r=\"9\"/><path d=\"M21 21l7 7\"/>",
     "<path d=\"M10 14h8M14 10v8\"/>"},
};

// Builds a 32 x 32 icon with the outline group first and the accent group second, so the accent
// paints on top where the two cross. With dim set, both groups use kDim.
std::string Icon(const Drawing& d, bool dim) {
    return Svg(32, Group(dim ? kDim : kLine, d.outline) + Group(dim ? kDim : kAccent, d.accent));
}

}  // namespace

// Returns name and SVG-text pairs, and the names become file stems. The order is the 17 numbered
// icons, the two greyed twins, then the one-off pictures.
std::vector<VectorIcon> InterfaceIcons() {
    std::vector<VectorIcon> out;
    // n starts at 1 so the names run from "icon1" to "icon17" while the table index stays 0-based.
    for (int n = 1; n <= 17; ++n)
        out.push_back({"icon" + std::to_string(n), Icon(kIcons[n - 1], false)});
    // Entry 4 is icon 5 (undo), so this is its greyed twin; entry 5 below gives greyed redo.
    out.push_back({"icon5off", Icon(kIcons[4], true)});
    out.push_back({"icon6off", Icon(kIcons[5], true)});
    // A 48 x 48 rounded frame with a faint white fill and a semi-transparent accent border; the
    // inset of 1 keeps the 1.5 stroke inside the view box.
    out.push_back({"highlight",
                   Svg(48,
                       "<rect x=\"1\" y=\"1\" width=\"46\" height=\"46\" rx=\"7\" fill=\"#ffffff\" "
                       "fill-opacity=\"0.08\" stroke=\"#f0a040\" stroke-opacity=\"0.7\" "
                       "stroke-width=\"1.5\"/>\n")});
    out.push_back({"dropdown_arrow", Svg(16, Group(kLine, "<path d=\"M4 6l4 4 4-4\"/>"))});
    // A filled pencil with its own dark edge instead of the shared outline group. The accent body
    // comes first, then the pale tip, then the dark point drawn last so it sits on the tip.
    out.push_back(
        {"draw_pencil", Svg(32,
                            "<path d=\"M5 27l2-7L21 6l5 5-14 14z\" fill=\"#f0a040\" "
                            "stroke=\"#3a2a10\" stroke-width=\"1.5\" "
                            "stroke-linejoin=\"round\"/>\n<path d=\"M5 27l2-7 5 5z\" "
                            "fill=\"#f3dcb0\" stroke=\"#3a2a10\" "
                            "stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n<path d=\"M5 27l1-3 "
                            "2 2z\" fill=\"#303030\"/>\n"
                            "<path d=\"M18 9l5 5\" stroke=\"#3a2a10\" stroke-width=\"1.5\"/>\n")});
    // Shared by the normal and hover variants so that both draw the same double chevron.
    const std::string collapse = "<path d=\"M8 14l6 6 6-6M8 8l6 6 6-6\"/>";
    out.push_back({"collapse", Svg(28, Group(kLine, collapse))});
    // Adds a faint rounded square behind the same chevrons and strokes them in the accent colour.
    // The square comes first so the chevrons stay on top.
    out.push_back({"collapse_hover", Svg(28,
                                         "<rect x=\"1\" y=\"1\" width=\"26\" height=\"26\" "
                                         "rx=\"5\" fill=\"#ffffff\" fill-opacity=\"0.1\"/>\n" +
                                             Group(kAccent, collapse))});
    const std::string script =
        "<path d=\"M8 4h12l4 4v16H8z\"/><path d=\"M12 11h8M12 15h8M12 19h5\"/>";
    out.push_back({"script", Svg(28, Group(kLine, script))});
    out.push_back({"script_hover", Svg(28,
                                       "<rect x=\"1\" y=\"1\" width=\"26\" height=\"26\" rx=\"5\" "
                                       "fill=\"#ffffff\" fill-opacity=\"0.1\"/>\n" +
                                           Group(kAccent, script))});
    // Written out by hand instead of through Svg because the picture is 36 x 16, not square. It is
    // an accent-filled badge with lettering stroked in a dark grey group.
    out.push_back(
        {"max",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"16\" viewBox=\"0 0 36 "
         "16\">\n"
         "<rect x=\"0.5\" y=\"0.5\" width=\"35\" height=\"15\" rx=\"4\" fill=\"#f0a040\"/>\n" +
             Group("#2a2a2a",
                   "<path d=\"M6 12V4l3 5 3-5v8M16 12l3-8 3 8M17 9.5h4M25 4l6 8M31 4l-6 8\"/>") +
             "</svg>\n"});
    // One closed path with a white fill and a black 1.5 edge, not drawn with the shared outline
    // style.
    out.push_back({"hand_cursor", Svg(32,
                                      "<path d=\"M11 17V6a2 2 0 0 1 4 0v8V4a2 2 0 0 1 4 0v10v-8a2 "
                                      "2 0 0 1 4 0v9v-5a2 2 0 0 1 4 0v10"
                                      "c0 6-4 10-9 10h-2c-4 0-6-2-8-5l-4-6a2 2 0 0 1 3-3z\" "
                                      "fill=\"#ffffff\" stroke=\"#000000\" "
                                      "stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n")});
    return out;
}

}  // namespace art
