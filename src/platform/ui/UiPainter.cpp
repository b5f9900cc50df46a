/*
 * Turns the graphics of one canvas into textured triangles in a FlatBatch. The tree is first
 * flattened into entries that carry the tint and sink inherited from above, then each entry is
 * selected and its graphic calls back to paint pictures, pies or text. All of these end in
 * vertex(), which applies the matrix, the snapping and the tint that belong to the selected entry.
 * So select() has to come before any painting or rasterScale(), and the entries must outlive the
 * loop, since the painter keeps a pointer to the current one.
 */
#include "platform/ui/UiPainter.h"

#include "platform/system/Device.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

#include <glm/common.hpp>

namespace tv {

namespace {
    constexpr Color c_pressedTint {0.86f, 0.86f, 0.88f};
    constexpr float c_pressedSink = 2;
    /// In square units: anything larger takes long enough to rasterise to be felt.
    constexpr float c_largePictureArea = 200 * 200;
    /// Layouts land on half pixels all the time; rounding exactly there would flicker.
    constexpr float c_snapBias = 0.53f;

    /// Where a nine-slice cuts one axis: on the rectangle, and on the picture.
    struct Cuts {
        std::array<float, 4> onRect;
        std::array<float, 4> onPicture;

        // Call it only for slices with some width, as it divides by that width; slices() skips the
        // empty ones first.
        float toPicture(size_t slice, float place) const
        {
            return blend(onPicture[slice], onPicture[slice + 1], unblend(onRect[slice], onRect[slice + 1], place));
        }
    };

    Cuts cuts(float start, float size, float border, float pictureSize)
    {
        // A rectangle too small for both borders shares its size between them: 12 wide with a
        // border of 10 gives two edges of 6 and no middle. The cuts on the picture stay put, so
        // the corners are squeezed, not cropped.
        const float edge = std::min(border, size / 2);
        const float share = border / pictureSize;
        return {{start, start + edge, start + size - edge, start + size}, {0, share, 1 - share, 1}};
    }
}

UiPainter::UiPainter(FlatBatch& batch, const Canvas& canvas, Vec2 targetSize)
    : m_batch(batch)
    , m_canvas(canvas)
    , m_targetSize(targetSize)
{
    const Handle<Camera> camera = canvas.camera();
    // Without a camera, world units are pixels: on a screen 480 wide, x = 240 lands on 0 and x =
    // 480 on 1. Depth is flattened to 0.
    m_worldToClip
        = camera ? camera->viewProjection() : composeMatrix({-1, -1, 0}, c_unrotated, {2.0f / screen().size(), 0});
    // The target may have another resolution than the screen: at a scale of 2, a target twice as
    // wide as the screen gets 4 pixels per unit.
    m_canvasPixelsPerUnit = screen().uiScale() * targetSize.x / screen().size().x;
    if (canvas.space() == Canvas::Space::World && camera) {
        // Measured where the camera looks, and in coarse steps, so that a moving camera keeps its pictures.
        const Vec3 normal = canvas.object().forward();
        const float depth = std::abs(dot(canvas.position() - camera->position(), normal));
        const float exact
            = canvas.object().scale().x * targetSize.y / (2 * std::max(depth, 1.0f) * camera->halfViewSize().y);
        // Steps of an eighth of an octave, about 9 percent: 2.16 becomes 2 to the power of 9/8, or
        // 2.18. The lower bound keeps the logarithm finite.
        m_canvasPixelsPerUnit = std::exp2(std::round(std::log2(std::max(exact, 1e-3f)) * 8) / 8);
    }
}

void UiPainter::paintAll()
{
    std::vector<Entry> entries;
    gather(m_canvas.object(), {}, entries);
    // Stable, so that within a queue the order of the tree remains and children cover their
    // parents.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.graphic->material.queue; });
    for (const Entry& entry : entries) {
        select(entry);
        if (!isOffScreen(entry.graphic->rect().localRect()))
            entry.graphic->paint(*this);
        else
            prefetchIfLarge(*entry.graphic);
    }
}

void UiPainter::prefetchAll()
{
    std::vector<Entry> entries;
    gather(m_canvas.object(), {}, entries);
    for (const Entry& entry : entries) {
        // The raster scale depends on the selected entry, even though nothing is painted.
        select(entry);
        prefetchIfLarge(*entry.graphic);
    }
}

void UiPainter::prefetchIfLarge(const UiGraphic& graphic)
{
    const auto* image = dynamic_cast<const UiImage*>(&graphic);
    if (image && image->sprite && image->sprite->size().x * image->sprite->size().y > c_largePictureArea)
        m_batch.prefetch(*image->sprite, rasterScale(image->sprite, graphic.rect().size()));
}

void UiPainter::gather(const Object& object, Look look, std::vector<Entry>& entries) const
{
    // A canvas further down is painted by its own painter. The canvas being painted has to be let
    // through, or nothing would be gathered.
    if (!object.isActive() || (&object != &m_canvas.object() && object.get<Canvas>()))
        return;
    // The look is a copy, so changes reach this object and those below it but not its siblings.
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    if (const Handle<UiGroup> group = object.get<UiGroup>(); group && group->isEnabled())
        look.tint.a *= group->opacity;
    if (const Handle<UiButton> button = object.get<UiButton>()) {
        if (!button->interactable)
            look.tint = look.tint * button->disabledTint;
        else if (ui().pressed().get() == &object)
            look = {look.tint * c_pressedTint, c_pressedSink};
    }
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
        if (graphic && graphic->isLive() && graphic->shownColor().a * look.tint.a > 0)
            entries.push_back({graphic, look});
    }
    for (size_t i = 0; i < object.childCount(); ++i)
        gather(object.child(i), look, entries);
}

void UiPainter::select(const Entry& entry)
{
    const Object& object = entry.graphic->object();
    m_entry = &entry;
    // Read from the right: the sink is applied in the object's own units, so a button scaled up
    // sinks further.
    m_toClip = m_worldToClip * object.matrix() * composeMatrix(c_down * entry.look.sink, c_unrotated, c_one);
    m_outline = object.get<UiOutline>();
    if (m_outline && !m_outline->isEnabled())
        m_outline = nullptr;

    const float ownScale = std::abs(object.scale().x / m_canvas.object().scale().x);
    // Just two levels, so that an object growing from 1 to 1.3 keeps the pictures it has.
    m_pixelsPerUnit = m_canvasPixelsPerUnit * (ownScale > 1.4f ? 2.0f : 1.0f);
    // How far one unit to the right moves on the target, averaged over 100 units. Any turn or odd
    // scale shows up as a difference; the tolerance adds up to one pixel over 500 units.
    const Vec2 across = (toPixels(toClip({100, 0})) - toPixels(toClip({0, 0}))) / 100.0f;
    m_snaps = m_canvas.space() != Canvas::Space::World && distance(across, Vec2(m_pixelsPerUnit, 0)) < 0.002f;
}

bool UiPainter::isOffScreen(const Rect& rect) const
{
    const Vec4 center = toClip(rect.center());
    // The full width and height rather than half of them, which leaves a margin for outlines and
    // the like. Comparing with w avoids the division, and a centre at or behind the camera counts
    // as off screen.
    const Vec2 reach = glm::abs(Vec2(m_toClip[0]) * rect.width) + glm::abs(Vec2(m_toClip[1]) * rect.height);
    return !(center.w > 0) || std::abs(center.x) > center.w + reach.x || std::abs(center.y) > center.w + reach.y;
}

FlatBatch::Vertex UiPainter::vertex(Vec2 point, Vec2 uv, Color color) const
{
    Vec4 clip = toClip(point);
    // Pixel 10.499 and pixel 10.501 both become 11; the switch happens near 10.47, away from the
    // halves.
    if (m_snaps)
        clip = {glm::floor(toPixels(clip) + c_snapBias) / m_targetSize * 2.0f - 1.0f, 0, 1};
    else if (m_canvas.space() != Canvas::Space::World)
        clip.z = 0;
    return {clip, uv, FlatBatch::premultiply(color * m_entry->look.tint, m_entry->graphic->material.additive)};
}

void UiPainter::quad(FlatBatch::Texture texture, const Rect& rect, const Rect& uv, Color color)
{
    // Bottom left, top left, top right, bottom right. Texture rows run downwards, so the bottom
    // corners take the larger v.
    m_batch.addQuad(texture,
        {vertex(rect.min(), {uv.x, uv.max().y}, color), vertex({rect.x, rect.max().y}, uv.min(), color),
            vertex(rect.max(), {uv.max().x, uv.y}, color), vertex({rect.max().x, rect.y}, uv.max(), color)});
}

float UiPainter::rasterScale(const Sprite* sprite, Vec2 size) const
{
    float stretch = 1;
    if (sprite && sprite->border() == 0) {
        // Rasterised for the size it is shown at, in steps of a quarter octave. A strip stretched one way stays as it
        // is.
        const Vec2 ratio = glm::abs(size) / sprite->size();
        // The smaller ratio decides: a 100 x 100 picture shown at 150 x 300 has 1.5, rounded up to
        // 2 to the power of 0.75, or 1.68. The 0.01 keeps a ratio a hair above 1 from jumping a
        // step, and the 0.05 keeps the logarithm finite for an empty size.
        stretch = std::exp2(std::ceil(std::log2(std::max(std::min(ratio.x, ratio.y), 0.05f)) * 4 - 0.01f) / 4);
    }
    return m_pixelsPerUnit * stretch;
}

void UiPainter::image(const Sprite* sprite, const Rect& rect, const Rect& window, Color color)
{
    if (m_outline) {
        // Four copies shifted along the diagonals lie beneath the picture. The window shifts with
        // them, or it would cut the outline off.
        for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            const auto shifted = [shift = side * m_outline->width](const Rect& r) {
                return Rect {r.x + shift.x, r.y + shift.y, r.width, r.height};
            };
            slices(sprite, shifted(rect), shifted(window), m_outline->color * c_white.withAlpha(color.a));
        }
    }
    slices(sprite, rect, window, color);
}

void UiPainter::slices(const Sprite* sprite, const Rect& rect, const Rect& window, Color color)
{
    const FlatBatch::Texture texture = m_batch.textureOf(sprite, rasterScale(sprite, rect.size()));
    const float border = sprite ? sprite->border() : 0;
    const Vec2 pictureSize = sprite ? sprite->size() : Vec2(1);
    const Cuts across = cuts(rect.x, rect.width, border, pictureSize.x);
    const Cuts up = cuts(rect.y, rect.height, border, pictureSize.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Without a border the outer slices are empty and only the middle one is left. The
            // picture coordinates are taken after clipping, so a window over the left 30 of 100
            // units shows the first 0.3 of the picture instead of squeezing it.
            const Vec2 low = glm::max(Vec2(across.onRect[column], up.onRect[row]), window.min());
            const Vec2 high = glm::min(Vec2(across.onRect[column + 1], up.onRect[row + 1]), window.max());
            if (low.x >= high.x || low.y >= high.y)
                continue;
            const auto u = [&](float x) { return across.toPicture(column, x); };
            const auto v = [&](float y) { return 1 - up.toPicture(row, y); };
            quad(texture, {low.x, low.y, high.x - low.x, high.y - low.y},
                {u(low.x), v(high.y), u(high.x) - u(low.x), v(low.y) - v(high.y)}, color);
        }
    }
}

void UiPainter::pie(const Sprite* sprite, const Rect& rect, float share, Color color)
{
    const FlatBatch::Texture texture = m_batch.textureOf(sprite, rasterScale(sprite, rect.size()));
    // Rounded to whole pixels, the moving edge would advance in jerks. It stays off until the next
    // select().
    m_snaps = false;
    const auto at = [&](Vec2 offset) {
        return vertex(rect.center() + offset * rect.size() / 2.0f, Vec2(offset.x, -offset.y) / 2.0f + 0.5f, color);
    };
    const auto rim = [&](float turn) {
        const Vec2 direction {std::sin(2 * c_pi * turn), std::cos(2 * c_pi * turn)};
        // Pushes the point on the circle out to the square: an eighth of a turn lands on the
        // corner (1, 1).
        return at(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Eighths put a boundary on each corner, so the outer side of every triangle runs along a
    // straight edge. A share of 0.3 gives wedges ending at 0.125, 0.25 and 0.3; a share of 0 gives
    // none.
    constexpr int wedges = 8;
    const auto edge = [&](int wedge) { return std::min(static_cast<float>(wedge) / wedges, share); };
    for (int wedge = 0; wedge < wedges && edge(wedge) < share; ++wedge)
        m_batch.addTriangle(texture, at({0, 0}), rim(edge(wedge)), rim(edge(wedge + 1)));
}

void UiPainter::text(const TextLayout& layout, Vec2 origin, Color color)
{
    if (m_outline)
        letters(layout, origin, m_outline->color * c_white.withAlpha(color.a), m_outline->width);
    letters(layout, origin, color, 0);
}

void UiPainter::letters(const TextLayout& layout, Vec2 origin, Color color, float outline)
{
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.fontSize * m_pixelsPerUnit)));
    // Rounds up, but lets up to a quarter of a pixel go: 2.2 becomes 2 and 2.3 becomes 3. No
    // outline stays 0.
    const int outlinePixels = static_cast<int>(std::ceil(outline * m_pixelsPerUnit - 0.25f));
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto [box, uv] = m_batch.glyph(*letter.font, letter.code, pixelSize, outlinePixels);
        // Glyph boxes are in pixels from the pen, so they are divided back into units here.
        const Vec2 corner = origin + letter.pen + box.min() / m_pixelsPerUnit;
        quad(m_batch.glyphTexture(), {corner.x, corner.y, box.width / m_pixelsPerUnit, box.height / m_pixelsPerUnit},
            uv, color);
    }
}

}
