/*
 * Plays small YAML scenes in a Session and checks what the interface and animation code make of
 * them. A test builds its Session first, sends pointer, key or time steps through it, then reads
 * the result from live objects found by name. Clicks are observed through Mark, an inactive object
 * that the button's onClick switches on. The text tests lay out strings directly instead.
 */
#include "platform/animation/Animator.h"
#include "platform/ui/Widgets.h"
#include "support/Play.h"

#include <map>

namespace tv {

constexpr const char* c_panelScene = R"(objects:
  - {name: Eye, position: [3, 15, -2], rotation: [80, 0, 0], Camera: {main: true}}
  - name: Canvas
    Canvas: {space: Camera, camera: Eye}
    children:
      - name: Button
        UiRect: {anchor: TopLeft, offset: [10, -20], size: [100, 50]}
        UiImage: {}
        UiButton: {onClick: [Object.setActive(true) on Mark]}
      - {name: Field, UiRect: {size: [200, 40]}, UiImage: {}, UiText: {}, UiInputField: {label: .}}
      - {name: Mark, active: false})";

TEST(Ui, ACameraCanvasStaysOnItsPixelsAtAnySizeAndWhereverTheCameraGoes)
{
    // The canvas doubles at this size: offset 10 becomes 20 pixels, and the button's top lies at
    // 1440 - 2 * 20 = 1400, so with a height of 100 it starts at 1300. Y grows upward.
    Session session = playScene(c_panelScene, {.screen = {960, 1440}});
    objectNamed("Eye").setPosition({-4, 20, 9});
    const Rect rect = objectNamed("Button").get<UiRect>()->screenRect();
    EXPECT_LT(distance(rect.min(), Vec2(20, 1300)), 0.01f);
    EXPECT_LT(distance(rect.size(), Vec2(200, 100)), 0.01f);
}

TEST(Ui, OnlyAPressAndReleaseOnAnInteractableButtonClicks)
{
    Session session = playScene(c_panelScene);
    const Vec2 onButton {30, 680};
    // The button covers x 10 to 110 here, so moving from 30 to 80 never leaves it. The movement
    // alone cancels the click, while the press still selects.
    session.press(onButton);
    session.move(onButton + Vec2(50, 0));
    session.release();
    EXPECT_FALSE(objectNamed("Mark").isActive()) << "a drag cancels the click";
    EXPECT_TRUE(ui().hasSelection());

    objectNamed("Button").get<UiButton>()->interactable = false;
    session.tap(onButton);
    EXPECT_FALSE(objectNamed("Mark").isActive());
    session.tap({400, 100});
    EXPECT_FALSE(ui().hasSelection());

    // As a fast mouse does: both events before one frame.
    objectNamed("Button").get<UiButton>()->interactable = true;
    input().post({InputEvent::Kind::Press, 0, onButton});
    input().post({InputEvent::Kind::Release, 0, onButton});
    // A frame takes in one press or release, so the release, and the click with it, waits for the
    // second frame.
    session.frames();
    EXPECT_TRUE(input().pointerPressed() && !input().pointerReleased());
    session.frames();
    EXPECT_TRUE(objectNamed("Mark").isActive());
}

TEST(Ui, AButtonTakesPressesOnlyWhereItIsOnTheScreen)
{
    Session session = playScene(c_panelScene);
    Object& button = objectNamed("Button");
    const auto pixels = [&] { return button.get<UiRect>()->screenRect(); };
    // Puts the centre 5 pixels left of the screen, with x 0 to 45 of the button still in view. A
    // tap on that centre must miss, though the rectangle contains it.
    button.setLocalPosition(button.localPosition() - Vec3(pixels().center().x + 5, 0, 0));
    session.tap(pixels().center());
    EXPECT_FALSE(objectNamed("Mark").isActive());
    session.click(button);
    EXPECT_TRUE(objectNamed("Mark").isActive());
}

TEST(Ui, AnInputFieldTakesWholeLettersWhileSelected)
{
    Session session = playScene(c_panelScene);
    session.type("unheard");
    session.click(objectNamed("Field"));
    // \b is a backspace. It must remove the whole ß, two bytes in UTF-8, before the e is added.
    session.type("größ\be");
    EXPECT_TRUE(session.showsText("gröe"));
    EXPECT_EQ(objectNamed("Field").get<UiInputField>()->text(), "gröe");
}

TEST(Ui, TextWrapsShrinksAndHidesItsMarkup)
{
    Session session = playScene(c_bareScene);
    // Spaces and tags produce no letters: 3 + 3 + 4 + 3 = 13. Letter 3 is the italic f, hence the
    // other font.
    const TextLayout wrapped("dig <i>für</i> gold\nnow", {.fontSize = 20, .box = {70, 0}});
    EXPECT_EQ(wrapped.letters.size(), 13);
    EXPECT_NE(wrapped.letters[0].font, wrapped.letters[3].font);
    EXPECT_FLOAT_EQ(wrapped.extent.y, 3 * 20 * Font::c_lineHeight);

    const TextLayout squeezed("Unbreakable", {.fontSize = 20, .box = {70, 30}});
    EXPECT_LE(squeezed.extent.x, 70);
}

TEST(Ui, CentredTextEvensOutItsLinesAndAlignedTextKeepsItsRag)
{
    Session session = playScene(c_bareScene);
    // Spans from each line's first letter to its last, top line first.
    const auto spans = [](const TextLayout& layout) {
        // Letters share a line when their pen heights are exactly equal. The greatest height sorts
        // first, which puts the top line at index 0.
        std::map<float, std::pair<float, float>, std::greater<>> lines;
        for (const TextLayout::Letter& letter : layout.letters) {
            auto [line, isNew] = lines.try_emplace(letter.pen.y, letter.pen.x, letter.pen.x);
            line->second.first = std::min(line->second.first, letter.pen.x);
            line->second.second = std::max(line->second.second, letter.pen.x);
        }
        std::vector<float> widths;
        for (const auto& [baseline, span] : lines)
            widths.push_back(span.second - span.first);
        return widths;
    };
    const std::string text = "A rating helps other diggers find our game, and we would be thrilled to bits.";
    // The wide box keeps the text on one line to measure it. At 0.47 of that width it needs 1 /
    // 0.47, about 2.13 lines, so the third holds just a remainder.
    const float oneLine = TextLayout(text, {.fontSize = 20, .box = {10000, 0}}).extent.x;
    // Three lines, of which the greedy break leaves the last one word long.
    const Vec2 box {oneLine * 0.47f, 0};

    const std::vector<float> ragged = spans(TextLayout(text, {.fontSize = 20, .align = TextAlign::Left, .box = box}));
    ASSERT_EQ(ragged.size(), 3);
    EXPECT_LT(ragged[2], ragged[0] / 4) << "the fixture must leave a lone word";

    // No alignment is given, which means centred. The evening out must come from moving the
    // breaks, not from a smaller font.
    const TextLayout centred(text, {.fontSize = 20, .box = box});
    const std::vector<float> even = spans(centred);
    ASSERT_EQ(even.size(), 3);
    EXPECT_GT(even[2], even[0] / 2);
    EXPECT_EQ(centred.fontSize, 20);
    EXPECT_LT(centred.extent.x, box.x);
}

TEST(Animation, FollowsParametersFadesAndRaisesEvents)
{
    sharedAssets().define("animations",
        Data::fromYaml(R"(
TestHop:
  parameters: {Go: trigger}
  states:
    Rest: {}
    Hop: {length: 1, tracks: {Body.position.y: 2}, events: [[0.9, ParticleEmitter.stop]]}
  transitions: [{from: Rest, to: Hop, when: Go, fade: 0.5}, {from: Hop, to: Rest, atEnd: true}])",
            "t"));
    Session session = playScene("objects: [{name: A, Animator: {set: TestHop}, children: [{name: Body, position: [0, "
                                "1, 0], ParticleEmitter: {}}]}]");
    const auto emitting = [] {
        Referent& emitter = *objectNamed("Body").components().front();
        return classOf(emitter).write(&emitter)["emitting"].asFlag();
    };
    // The track adds to Body's resting height of 1. A quarter second is half the 0.5 fade, giving
    // 1 + 0.5 * 2 = 2. At 0.75 the fade is over and the height is 3, with the 0.9 event still
    // ahead.
    objectNamed("A").get<Animator>()->setTrigger("Go");
    session.wait(0.25f);
    EXPECT_NEAR(objectNamed("Body").position().y, 2, 0.01f);
    session.wait(0.5f);
    EXPECT_EQ(objectNamed("Body").position().y, 3);
    EXPECT_TRUE(emitting());
    session.wait(0.5f);
    EXPECT_FALSE(emitting());
    EXPECT_EQ(objectNamed("Body").position().y, 1) << "the trigger is used up, so it stays at rest";
}

}
