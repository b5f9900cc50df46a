/*
 * Checks what ends up on the screen by reading single pixels of a drawn window, and how deep
 * models may include one another. The drawing tests play a small scene under a camera that looks
 * straight down, change one thing at a time and call colorAt(), which runs the game on, draws and
 * reads back. The order of their steps matters, as each expectation builds on the changes before
 * it.
 */
#include "platform/render/Drawables.h"
#include "platform/system/Window.h"
#include "support/Play.h"

namespace tv {

/// The colour at that pixel as three digits from 0 to 9, which is coarse enough for any driver.
static std::string colorAt(Session& session, int x, int y)
{
    // The game runs on before the drawing, so a change made just before the call is in the
    // picture, but each call also moves the scene on in time.
    session.frames();
    session.window().draw();
    const Bitmap picture = session.window().picture();
    // Takes y upwards from the bottom, while the rows of the picture are stored from the top: y =
    // 0 reads the last row. A pixel has four bytes, of which the fourth is not looked at.
    const uint8_t* pixel = &picture.pixels.at(static_cast<size_t>((picture.height - 1 - y) * picture.width + x) * 4);
    // Rounds to the nearest of ten steps: 255 gives 9, and 128 gives 4.52 and so 5.
    const auto digit = [](int level) { return std::lround(level * 9 / 255.0); };
    return fmt::format("{}{}{}", digit(pixel[0]), digit(pixel[1]), digit(pixel[2]));
}

TEST(Drawing, LayersTheWorldInsetsCanvasesAndWhatGoesInFrontOfThem)
{
    sharedAssets().define("models", Data::fromYaml("TestCube: [{box: 1}]", "t"));
    Session session = playScene(R"(objects:
      - {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {main: true, background: "#0000ff"}}
      - {name: Inset, position: [50, 10, 0], Camera: {viewport: [0, 0, 0.2, 0.2], background: "#ffff00", order: 1}}
      - {name: Cube, MeshRenderer: {mesh: TestCube, material: {color: "#ff0000"}}}
      - {name: Sun, rotation: [90, 0, 0], Light: {kind: Sun, intensity: 2, skyAmbient: "#000000"}}
      - {name: Panel, active: false, Canvas: {}, UiImage: {color: "#00ff00", fillAmount: 0.6}})");
    EXPECT_EQ(colorAt(session, 240, 360), "900");
    EXPECT_EQ(colorAt(session, 400, 600), "009");
    EXPECT_EQ(colorAt(session, 20, 20), "990");
    // The ambient light is black already, so without the sun a lit cube turns black. That tells
    // shading apart from plain colour.
    objectNamed("Sun").get<Light>()->intensity = 0;
    EXPECT_EQ(colorAt(session, 240, 360), "000");

    objectNamed("Panel").setActive(true);
    EXPECT_EQ(colorAt(session, 240, 360), "090");
    EXPECT_EQ(colorAt(session, 20, 20), "090");
    EXPECT_EQ(colorAt(session, 400, 600), "009") << "beyond the fill";

    // The panel still covers this pixel and the sun is still out. Red can return only if the cube
    // is drawn over the canvas and takes its colour without light.
    MeshRenderer& cube = *objectNamed("Cube").get<MeshRenderer>();
    cube.sortingLayer = Drawable::c_inFrontOfUi;
    cube.material.unlit = true;
    EXPECT_EQ(colorAt(session, 240, 360), "900");
}

TEST(Drawing, ALineRemoversBeamShowsThroughTheBoardButUnderTheHud)
{
    sharedAssets().define("models", Data::fromYaml("TestBlock: [{box: 1}]", "t"));
    Session session = playScene(R"(objects:
      - {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {main: true, background: "#0000ff"}}
      - {name: Tile, MeshRenderer: {mesh: TestBlock, material: {color: "#ff0000", unlit: true}}}
      - {name: Hud, active: false, Canvas: {}, UiImage: {color: "#00ff00"}})");
    // It runs through the middle of the tile, as the beam runs through the tiles of its row.
    LineRenderer& beam = *world().spawn("LineBeam").get<LineRenderer>();
    // At the height of the tile's centre, the beam lies below the upper face that the camera sees,
    // so a plain depth test would hide it.
    beam.startPoint = {-20, 0, 0};
    beam.endPoint = {20, 0, 0};
    // Gives the beam time to widen; colorAt() then runs on once more.
    session.frames(12);
    EXPECT_EQ(colorAt(session, 240, 360), "859") << "the beam, at its widest";

    objectNamed("Hud").setActive(true);
    EXPECT_EQ(colorAt(session, 240, 360), "090");
}

TEST(Models, IncludeOneAnotherUpToTheirLimitAndACycleIsNamedAsOne)
{
    // Chains of 9 and 10 models, each holding the next, in models/chain.yaml; then two that hold each other.
    std::string chains;
    for (const auto& [prefix, length] : {std::pair("Nine", 9), std::pair("Ten", 10)}) {
        for (int i = 0; i < length; ++i) {
            // The last model of a chain holds only its box. Nine0 becomes the line "Nine0: [{box:
            // 0.1}, {model: Nine1}]".
            const std::string next = i + 1 < length ? fmt::format(", {{model: {}{}}}", prefix, i + 1) : "";
            chains += fmt::format("{}{}: [{{box: 0.1}}{}]\n", prefix, i, next);
        }
    }
    chains += "LoopA: [{box: 0.1}, {model: LoopB}]\nLoopB: [{box: 0.1}, {model: LoopA}]\n";
    sharedAssets().define("models", Data::fromYaml(chains, "models/chain.yaml"));

    EXPECT_NO_THROW(sharedAssets().get<Mesh>("Nine0"));
    EXPECT_THAT([] { sharedAssets().get<Mesh>("Ten0"); },
        testing::ThrowsMessage<DataError>(
            testing::StrEq("models/chain.yaml:18: models include one another more than 8 deep")));
    EXPECT_THAT([] { sharedAssets().get<Mesh>("LoopA"); },
        testing::ThrowsMessage<DataError>(testing::StrEq("models/chain.yaml:21: the model includes itself")));
}

}
