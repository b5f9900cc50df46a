/*
 * Loads tiny levels from picture and legend text, then checks which price model each tile or enemy
 * shows. A second test checks that costs beyond what the marks can show make the scene fail to
 * load with a DataError. The two tests share no level.
 */
#include "platform/render/Drawables.h"
#include "support/Level.h"

namespace tv {

namespace {
    /// The model that the mark at that path shows, or "nothing".
    std::string shownAt(std::string_view path)
    {
        const Handle<Object> mark = world().findByPath(path);
        // A missing path throws instead of reading as "nothing", so a mistyped path cannot pass
        // for a mark that is switched off.
        if (!mark)
            throw std::runtime_error("there is no mark at " + std::string(path));
        const Handle<MeshRenderer> renderer = mark->get<MeshRenderer>();
        return renderer->isEnabled() && renderer->mesh ? renderer->mesh->name() : "nothing";
    }
}

TEST(PriceMarks, ShowAsManyBatteriesAsTheTileOrTheFightCosts)
{
    // Cell names in the paths below are column first, then row: "g" is Cell_2_0 and "a" is
    // Cell_0_1.
    DrawnLevel level({.rows = {"w s g", "a S b"},
        .legend
        = "w: {tile: Tile1, TileScript: {m_iCosts: 3}}, s: {tile: Tile2}, g: {tile: Tile0},"
          "a: {keep: Enemy, set: {Enemy: {m_iEnergyCost: 3}}}, b: {keep: Enemy, set: {Enemy: {m_iEnergyCost: 0}}}"});
    const std::pair<const char*, const char*> marks[] = {
        {"BoardPieces/Cell_0_0/WoodTileLook", "WoodTile3"},
        {"BoardPieces/Cell_1_0/StoneTileLook", "StoneTile2"},
        {"BoardPieces/Cell_2_0/GlassTileLook", "GlassTile"},
        {"BoardPieces/Cell_0_1/Look/Imp/SteelSwords/Price", "PriceTagThree"},
        {"BoardPieces/Cell_0_1/Look/Imp/EnergySwords/Gain", "GainTagThree"},
        {"BoardPieces/Cell_2_1/Look/Imp/SteelSwords/Price", "nothing"},
    };
    for (const auto& [path, model] : marks)
        EXPECT_EQ(shownAt(path), model) << path;
}

TEST(PriceMarks, ACostThatNoMarkCanShowDoesNotLoad)
{
    // The bad enemy costs, 4 and -1, lie just outside 0 to 3.
    const std::pair<const char*, const char*> cases[] = {
        {"a: {tile: Tile1, TileScript: {m_iCosts: 4}}", "3 at most"},
        {"a: {keep: Enemy, set: {Enemy: {m_iEnergyCost: 4}}}", "0 to 3"},
        {"a: {keep: Enemy, set: {Enemy: {m_iEnergyCost: -1}}}", "0 to 3"},
    };
    for (const auto& [legend, fault] : cases) {
        sharedAssets().defineScene(
            "Test", fmt::format("base: Level\nboard: {{picture: \"S a\", legend: {{{}}}}}", legend));
        // The message must hold both the reason and the scene's file name.
        EXPECT_THAT([] { sharedAssets().scene("Test"); },
            testing::ThrowsMessage<DataError>(
                testing::AllOf(testing::HasSubstr(fault), testing::HasSubstr("Test.yaml:"))))
            << legend;
    }
}

}
