// A conversion decodes only the shipped pictures its style reads, so that start-up and the styles
// that need no artwork do not pay for the others.

#include <gtest/gtest.h>

#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion.h"
#include "U_graphics/tiles.h"

namespace ink {
namespace {

// Holds one engine whose resources are loaded but not yet decoded, so a test can see exactly what
// its conversions decoded.
struct Loaded {
    EngineState engine;
    Loaded() { LoadEngineResources(engine); }

    void convert(int style, bool texture = false) {
        engine.params.selectStyle(style);
        engine.params.finishing.texture = texture;
        MainState state;
        // A small uniform 24x16 picture keeps each conversion quick; only which artwork gets read
        // matters here.
        state.setSourcePicture(Raster(24, 16, Bgr{40, 120, 200}));
        QuietConversionHost host;
        Conversion c(engine, state, host);
        ASSERT_TRUE(c.Timer1Timer());
    }
    std::vector<const char*> decoded() const {
        const Artwork& a = engine.art;
        // Lists every lazily decoded picture with a name. decoded() returns the names whose
        // loaded() is true in this fixed order, and the expected vectors depend on that order.
        const std::pair<const char*, const LazyPicture*> all[] = {
            {"pencil strip", &a.pencilStrip},      {"scribble", &a.pencilScribble},
            {"stroke", &a.pencilStroke},           {"stroke 2", &a.pencilStroke2},
            {"tone tiles", &a.pencilTones},        {"ink tiles", &a.inkTones},
            {"paper", &a.paperTextures},           {"old paper", &a.oldPaper},
            {"watercolour", &a.watercolorTexture}, {"impasto", &a.impastoTexture},
            {"brush sheet", &a.brushSheet},        {"brush shape", &a.brushShape}};
        std::vector<const char*> names;
        for (const auto& [name, picture] : all)
            if (picture->loaded()) names.push_back(name);
        return names;
    }
};

TEST(ArtworkOnFirstUse, StyleWithoutArtworkDecodesNothing) {
    Loaded l;
    l.convert(14);
    EXPECT_TRUE(l.decoded().empty());
    // Style 14 also leaves the texture tables unloaded and the paper texture uncut.
    EXPECT_FALSE(l.engine.tables.textureTablesLoaded);
    EXPECT_FALSE(l.engine.paperTexture.loaded());
}

TEST(ArtworkOnFirstUse, StyleDecodesWhatItReads) {
    Loaded l;
    l.convert(4);  // the brush sheet for its outlines, the watercolour table for its paper
    // The names come in table order, not in the order the style read them.
    EXPECT_EQ(l.decoded(), (std::vector<const char*>{"watercolour", "impasto", "brush sheet"}));
    EXPECT_TRUE(l.engine.tables.textureTablesLoaded);
    EXPECT_NE(l.engine.tables.WatercolorTextureMean, 0);
}

TEST(ArtworkOnFirstUse, SelectedPaperTextureIsCutWhenATexturedDrawingReadsIt) {
    Loaded l;
    // Selecting texture 7 alone cuts nothing. The tile is cut only when a conversion with texture
    // on reads it, and it must equal what CopyTile cuts from the paper sheet with the arguments 2
    // and 1.
    l.engine.selectTexture(7);
    l.convert(14);
    EXPECT_FALSE(l.engine.paperTexture.loaded());
    l.convert(14, true);
    ASSERT_TRUE(l.engine.paperTexture.loaded());
    Raster tile(256, 256);
    CopyTile(l.engine.art.paperTextures, tile, 256, 256, 2, 1);
    EXPECT_TRUE(l.engine.paperTexture.get() == tile);
}

}  // namespace
}  // namespace ink
