#pragma once
// The program's pictures come from its own Qt resources (":/artwork/..."), never from files
// beside the executable. The engine's pictures go into an ink::Artwork; the windows' pictures
// into InterfaceArt; icons stay SVG and are opened by path.

#include <string>

#include "U_graphics/artwork.h"
#include "U_graphics/raster.h"

namespace ink {

struct InterfaceArt {
    Raster panelBackground;       // Image10, 1920 x 1080 (Charcoal and Obsidian styles)
    Raster panelBackgroundSlate;  // Image11, 1920 x 1200 (Slate style)
    Raster splash;                // splash picture, 480 x 300
    Raster logo;                  // about-box logo, 280 x 110, drawn at (250, 0) of the strip
    Raster donateEuro;            // 160 x 64
    Raster donateDollar;          // 160 x 64
    Raster waiting;               // Image6: kWaitingFrames frames of 48 x 48, left to right
    Raster startupPicture;        // design-time source picture; the drawing starts as its copy
};
inline constexpr int kWaitingFrames = 12;

// The engine's pictures, each decoded from the resources on its first read. A missing or
// unreadable one (a broken build) throws PictureError naming it, at that read.
Artwork LoadArtwork();
// Throws PictureError naming the resource when one is missing or unreadable.
InterfaceArt LoadInterfaceArt();

// Resource path of an SVG icon by name: "icon1" … "icon17", "icon5off", "icon6off", "highlight",
// "dropdown_arrow", "draw_pencil", "collapse", "collapse_hover", "script", "script_hover", "max",
// "hand_cursor" (hot spot at (13, 3) of its 32 x 32).
std::string IconResource(const std::string& name);
// Resource path of a PNG picture by its file name without extension ("splash", "logo", ...).
std::string PictureResource(const std::string& name);

}  // namespace ink
