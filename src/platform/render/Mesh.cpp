/*
 * Builds a mesh from a list of simple shapes written in data. Mesh::load() runs a Modeller, which
 * makes triangles for each shape, colours and places them, and builds included models by calling
 * itself. Nearly every shape comes down to rings of points that skin() joins and closes, so the
 * direction and point count of those rings matter throughout. load() then sorts solid triangles
 * before see-through ones, merges equal vertices and measures the bounds.
 */
#include "platform/render/Mesh.h"

#include "platform/data/Values.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <bit>
#include <numeric>

namespace tv {

namespace {
    using Triangle = std::array<Mesh::Vertex, 3>;
    using Triangles = std::vector<Triangle>;
    /// Points in the x/z plane, running from +x toward +z.
    using Outline = std::vector<Vec2>;
    using Ring = std::vector<Vec3>;
    using Recolouring = std::map<std::string, Color>;

    constexpr size_t c_maxModelNesting = 8;
    constexpr int c_maxSides = 64;
    // Also keeps the indices within 16 bits: 20000 triangles have at most 60000 corners, below
    // 65536.
    constexpr size_t c_maxTriangles = 20000;
    constexpr float c_shadowHeight = 0.012f;
    constexpr Color c_shadowColor {0.1f, 0.06f, 0.18f, 0.38f};

    // Twice the signed area of the triangle, positive when it runs from +x toward +z: (0, 0), (1,
    // 0), (0, 1) gives 1.
    float turnOf(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    Ring ringAt(const Outline& outline, float height)
    {
        Ring ring;
        for (const Vec2 point : outline)
            ring.emplace_back(point.x, height, point.y);
        return ring;
    }

    Outline circle(float radius, int sides)
    {
        Outline outline;
        for (int i = 0; i < sides; ++i) {
            // The half step turns flat sides, not corners, toward the axes: 4 sides start at 45
            // degrees and make a square in line with x and z. The radius reaches to the corners.
            const float angle = 2 * c_pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
            outline.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        return outline;
    }

    // Gives cornerSteps + 1 points for each corner, even with a radius of 0, where they coincide.
    // Two outlines with the same steps therefore always match point for point, as skin() needs.
    Outline roundedRectangle(Vec2 half, float radius, int cornerSteps)
    {
        Outline outline;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 side {corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
            for (int i = 0; i <= cornerSteps; ++i) {
                const float angle = c_pi / 2 * (static_cast<float>(corner) + unblend(0, cornerSteps, i));
                outline.push_back(side * (half - radius) + radius * Vec2(std::cos(angle), std::sin(angle)));
            }
        }
        return outline;
    }

    // Moves each point so that both of its edges shift inward by `amount`. On a straight run that
    // is `amount` itself; at a right angle it is `amount` along each axis. The floor of 0.3 keeps
    // very sharp corners from shooting far away. Inward is to the left of each edge, so the
    // outline must run from +x toward +z.
    Outline inset(const Outline& outline, float amount)
    {
        Outline result;
        for (size_t i = 0, count = outline.size(); i < count; ++i) {
            const auto inward = [](Vec2 edge) { return Vec2(normalized({-edge.y, edge.x, 0})); };
            const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
            const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
            result.push_back(outline[i] + (before + after) * (amount / std::max(1 + dot(before, after), 0.3f)));
        }
        return result;
    }

    void addTriangle(Triangles& out, Vec3 a, Vec3 b, Vec3 c, Vec3 normal)
    {
        // The cross product is twice the area. Rings that shrink to a point and outlines with
        // coinciding points yield triangles without area, and this is where they are dropped.
        if (length(cross(b - a, c - a)) > 1e-9f)
            out.push_back({Mesh::Vertex {a, normal}, {b, normal}, {c, normal}});
    }

    /// Closes a level ring by clipping one ear after another, so it need not be convex.
    void addCap(Triangles& out, Ring ring, Vec3 normal)
    {
        const auto level = [](Vec3 p) { return Vec2(p.x, p.z); };
        // After a full round without an ear the loop gives up, so a ring that crosses itself
        // cannot hang it.
        for (size_t i = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); ++i) {
            const size_t middle = (i + 1) % ring.size();
            const Vec3 a = ring[i % ring.size()];
            const Vec3 b = ring[middle];
            const Vec3 c = ring[(i + 2) % ring.size()];
            const auto liesInside = [&](Vec3 p) {
                // Points equal to a corner do not count, because rings may hold the same point
                // twice and would otherwise block their own ears.
                return p != a && p != b && p != c && turnOf(level(a), level(b), level(p)) >= 0
                    && turnOf(level(b), level(c), level(p)) >= 0 && turnOf(level(c), level(a), level(p)) >= 0;
            };
            // b is an ear if the ring does not bend inward there and no other point lies in the
            // triangle. A turn of 0 is allowed: b is then removed and addTriangle() drops the
            // empty triangle.
            if (turnOf(level(a), level(b), level(c)) < 0 || std::ranges::any_of(ring, liesInside)) {
                ++misses;
                continue;
            }
            // x cross z points to -y, so a, b, c in ring order face down, and a lid that faces up
            // needs the reverse.
            normal.y > 0 ? addTriangle(out, a, c, b, normal) : addTriangle(out, a, b, c, normal);
            ring.erase(ring.begin() + static_cast<ptrdiff_t>(middle));
            misses = 0;
        }
    }

    void smoothNormals(Triangles& triangles)
    {
        // Corners count as the same point if they round to the same 0.0001 step, as rounding
        // errors may keep them from being exactly equal.
        const auto keyOf = [](Vec3 p) {
            return std::array {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
        };
        std::map<std::array<long, 3>, std::vector<Vec3>> faces;
        for (const Triangle& triangle : triangles) {
            for (const Mesh::Vertex& vertex : triangle) {
                std::vector<Vec3>& normals = faces[keyOf(vertex.position)];
                // Each direction counts once per point. Otherwise a flat side that meets the point
                // with two triangles would pull the normal harder than a side that meets it with
                // one.
                if (std::ranges::count(normals, vertex.normal) == 0)
                    normals.push_back(vertex.normal);
            }
        }
        for (Triangle& triangle : triangles) {
            for (Mesh::Vertex& vertex : triangle) {
                const std::vector<Vec3>& normals = faces[keyOf(vertex.position)];
                vertex.normal = normalized(std::accumulate(normals.begin(), normals.end(), c_zero));
            }
        }
    }

    /// Every solid shape is a skin over rings of equal point count, from the bottom up, with a lid on either end.
    Triangles skin(const std::vector<Ring>& rings, const Data& shape, bool smoothByDefault)
    {
        Triangles out;
        for (size_t r = 1; r < rings.size(); ++r) {
            const Ring& low = rings[r - 1];
            const Ring& high = rings[r];
            for (size_t i = 0; i < low.size(); ++i) {
                const size_t next = (i + 1) % low.size();
                // The cross product of the quad's diagonals still gives a direction when one of
                // its edges has shrunk to a point, as at the poles of a sphere. It points outward
                // only if the rings run from +x toward +z and are listed from the bottom up.
                const Vec3 normal = normalized(cross(high[i] - low[next], high[next] - low[i]));
                addTriangle(out, low[i], high[i], low[next], normal);
                addTriangle(out, low[next], high[i], high[next], normal);
            }
        }
        // Smoothing comes before the caps, so the lid and bottom keep flat normals and a crisp
        // rim.
        if (shape.flagOr("smooth", smoothByDefault))
            smoothNormals(out);
        if (shape.flagOr("lid", true))
            addCap(out, rings.back(), c_up);
        if (shape.flagOr("bottom", true))
            addCap(out, rings.front(), c_down);
        return out;
    }

    // `lid` is the outline drawn in by the bevel and must have as many points as `outline`. A box
    // from -0.5 to 0.5 with a bevel of 0.1 on both ends gets rings at -0.5, -0.4, 0.4 and 0.5;
    // without a bevel there are just two.
    Triangles prism(const Outline& outline, const Outline& lid, float low, float high, float bevel, bool bevelBelow,
        const Data& shape)
    {
        std::vector<Ring> rings;
        if (bevel > 0 && bevelBelow)
            rings = {ringAt(lid, low), ringAt(outline, low + bevel)};
        else
            rings = {ringAt(outline, low)};
        rings.push_back(ringAt(outline, high - bevel));
        if (bevel > 0)
            rings.push_back(ringAt(lid, high));
        return skin(rings, shape, false);
    }

    int sidesOf(const Data& shape) { return std::clamp(shape.intOr("sides", 8), 3, c_maxSides); }

    // Each profile point is a radius and a height, listed from the bottom up. A radius of 0 still
    // gives a full ring of coinciding points, so the counts match.
    Triangles lathe(const std::vector<Vec2>& profile, const Data& shape, bool smoothByDefault)
    {
        std::vector<Ring> rings;
        rings.reserve(profile.size());
        for (const Vec2 point : profile)
            rings.push_back(ringAt(circle(point.x, sidesOf(shape)), point.y));
        return skin(rings, shape, smoothByDefault);
    }

    void transform(Triangles& triangles, const Mat4& matrix)
    {
        // Normals need the inverse transpose to stay upright on an uneven scale: with (2, 1, 1), a
        // slope's normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
        for (Triangle& triangle : triangles) {
            for (Mesh::Vertex& vertex : triangle) {
                vertex.position = transformPoint(matrix, vertex.position);
                vertex.normal = normalized(forNormals * vertex.normal);
            }
            // A mirroring matrix reverses the winding, so two corners change places to keep the
            // front outside.
            if (mirrors)
                std::swap(triangle[1], triangle[2]);
        }
    }

    class Modeller {
    public:
        /// For the model of that name.
        Modeller(Assets& assets, const std::string& name)
            : m_assets(assets)
            , m_including {name}
        {
        }

        Triangles build(const Data& recipe, const Recolouring& recolouring)
        {
            Triangles all;
            for (const Data& shape : recipe.items()) {
                shape.allowOnly({"box", "sphere", "cylinder", "lathe", "extrude", "shadow", "model", "color", "shade",
                    "glow", "at", "turn", "scale", "mirror", "smooth", "bottom", "lid", "bevel", "sides", "top",
                    "height", "soft", "round", "recolor"});
                Triangles triangles = shape.find("model") ? include(shape, recolouring) : generate(shape, recolouring);
                const Vec3 scale = readOr(shape, "scale", m_assets, c_one);
                // Placement comes after the shape is coloured, so `shade` follows the shape's own
                // height, however it is turned.
                transform(triangles,
                    composeMatrix(
                        readOr(shape, "at", m_assets, c_zero), readOr(shape, "turn", m_assets, c_unrotated), scale));
                all.insert(all.end(), triangles.begin(), triangles.end());
                if (shape.flagOr("mirror", false)) {
                    // The copy is reflected across the model's x = 0 after placement: a shape at x
                    // 0.5 gains a twin at -0.5.
                    transform(triangles, composeMatrix(c_zero, c_unrotated, {-1, 1, 1}));
                    all.insert(all.end(), triangles.begin(), triangles.end());
                }
                if (all.size() > c_maxTriangles)
                    shape.fail(fmt::format("the model has more than {} triangles", c_maxTriangles));
            }
            return all;
        }

    private:
        Color colorOf(const Data* name, const Recolouring& recolouring, Color fallback)
        {
            if (!name)
                return fallback;
            // Only colours given by name can be swapped; one written out in place is read as it
            // stands.
            const auto swapped = name->isScalar() ? recolouring.find(name->asText()) : recolouring.end();
            return swapped != recolouring.end() ? swapped->second : read<Color>(*name, m_assets);
        }

        Triangles include(const Data& shape, const Recolouring& outer)
        {
            const Data& name = shape["model"];
            // Only the chain of models now being built is searched, so a model may appear many
            // times side by side, but not inside itself.
            if (std::ranges::find(m_including, name.asText()) != m_including.end())
                name.fail("the model includes itself");
            // The list starts with the model being loaded, so this allows 8 includes below it.
            if (m_including.size() > c_maxModelNesting)
                name.fail(fmt::format("models include one another more than {} deep", c_maxModelNesting));
            Recolouring recolouring = outer;
            if (const Data* swaps = shape.find("recolor")) {
                // The swaps start from the outer ones, so those reach nested models too. Each new
                // colour is looked up in `outer` and not in the map being filled, so the order of
                // the swaps has no effect.
                for (const Data& swap : swaps->entries())
                    recolouring[swap.key()] = colorOf(&swap, outer, c_white);
            }
            m_including.push_back(name.asText());
            Triangles triangles = build(m_assets.definition(Mesh::c_folder, name), recolouring);
            m_including.pop_back();
            return triangles;
        }

        Triangles generate(const Data& shape, const Recolouring& recolouring)
        {
            // A shadow sets its own vertex colours, so `shade` and `glow` do not apply to it.
            if (shape.find("shadow"))
                return shadow(shape, colorOf(shape.find("color"), recolouring, c_shadowColor));

            Triangles triangles = solid(shape);
            const Color color = colorOf(shape.find("color"), recolouring, c_white);
            const Color shade = colorOf(shape.find("shade"), recolouring, color);
            Vec2 heights {INFINITY, -INFINITY};
            for (const Triangle& triangle : triangles) {
                for (const Mesh::Vertex& vertex : triangle)
                    heights = {std::min(heights.x, vertex.position.y), std::max(heights.y, vertex.position.y)};
            }
            const float glow = shape.floatOr("glow", 0);
            for (Triangle& triangle : triangles) {
                for (Mesh::Vertex& vertex : triangle) {
                    // The top gets `color` and the bottom `shade`: for a shape from -0.5 to 0.5, a
                    // vertex at 0 is an even mix. Without `shade` both are the same colour.
                    vertex.color = blend(color, shade, unblend(heights.y, heights.x, vertex.position.y));
                    vertex.glow = glow;
                }
            }
            return triangles;
        }

        std::vector<Vec2> points(const Data& list, size_t atLeast)
        {
            std::vector<Vec2> result;
            for (const Data& item : list.items())
                result.push_back(read<Vec2>(item, m_assets));
            if (result.size() < atLeast)
                list.fail(fmt::format("expected at least {} points", atLeast));
            return result;
        }

        // If a shape names several kinds, the first one tested here wins.
        Triangles solid(const Data& shape)
        {
            if (const Data* size = shape.find("box"))
                return box(read<Vec3>(*size, m_assets) / 2.0f, shape);
            if (const Data* size = shape.find("sphere"))
                return sphere(read<Vec3>(*size, m_assets), shape);
            if (const Data* profile = shape.find("lathe"))
                return lathe(points(*profile, 2), shape, false);
            if (const Data* outline = shape.find("extrude"))
                return extrusion(points(*outline, 3), shape);
            if (!shape.find("cylinder"))
                shape.fail("expected one of box, sphere, cylinder, lathe, extrude, shadow, model");
            const Vec2 size = read<Vec2>(shape["cylinder"], m_assets);
            // The size is the diameter and the height, and `top` is the upper diameter. A cylinder
            // of (1, 2) with a top of 0 has the profile (0.5, -1), (0, 1), which is a cone.
            return lathe({{size.x / 2, -size.y / 2}, {shape.floatOr("top", size.x) / 2, size.y / 2}}, shape, false);
        }

        static Triangles box(Vec3 half, const Data& shape)
        {
            // Limited to the smallest half side, so opposite bevels can meet but not cross: a box
            // 0.2 high takes at most 0.1.
            const float bevel = std::min({shape.floatOr("bevel", 0), half.x, half.y, half.z});
            const Vec2 plan {half.x, half.z};
            // With a bevel, each corner has two points in both outlines; in the lid they coincide.
            // Without one, a single point is enough.
            const int steps = bevel > 0 ? 1 : 0;
            return prism(roundedRectangle(plan, bevel, steps), roundedRectangle(plan - bevel, 0, steps), -half.y,
                half.y, bevel, shape.flagOr("bottom", true), shape);
        }

        static Triangles sphere(Vec3 size, const Data& shape)
        {
            // 8 sides give 4 bands, and so 5 rings with the poles.
            const int bands = std::max(sidesOf(shape) / 2, 2);
            std::vector<Vec2> profile;
            for (int i = 0; i <= bands; ++i) {
                const float angle = c_pi * unblend(0, bands, i);
                // The sine of a rounded pi is not exactly 0, so the upper pole is set by hand to
                // let its ring shrink to one point.
                profile.emplace_back(i == bands ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2);
            }
            Triangles triangles = lathe(profile, shape, true);
            // The profile has a diameter of 1, so the size serves directly as the scale, and
            // transform() corrects the normals of a flattened sphere.
            transform(triangles, composeMatrix(c_zero, c_unrotated, size));
            return triangles;
        }

        static Triangles extrusion(Outline outline, const Data& shape)
        {
            // The sum is twice the signed area, which also holds for outlines that are not convex.
            // If it is negative, the points run the wrong way for inset() and skin(), and are
            // turned round.
            float area = 0;
            for (size_t i = 2; i < outline.size(); ++i)
                area += turnOf(outline[0], outline[i - 1], outline[i]);
            if (area < 0)
                std::ranges::reverse(outline);
            const float height = shape.floatOr("height", 0.1f);
            const float bevel = std::min(shape.floatOr("bevel", 0), height);
            return prism(outline, inset(outline, bevel), 0, height, bevel, false, shape);
        }

        /// A flat patch whose rim, `soft` wide, fades to nothing.
        Triangles shadow(const Data& shape, Color color)
        {
            const Vec2 half = read<Vec2>(shape["shadow"], m_assets) / 2.0f;
            const float narrowest = std::min(half.x, half.y);
            const float soft = std::min(shape.floatOr("soft", narrowest * 0.55f), narrowest);
            // A single number makes a round shadow, a pair one with corners as round as the rim is
            // wide. With 1, both halves are 0.5, `soft` is 0.275 and `round` is 0.5, leaving a
            // core of radius 0.225. Keeping `round` at or above `soft` keeps the core's radius
            // from going negative.
            const float round
                = std::clamp(shape.floatOr("round", shape["shadow"].isScalar() ? narrowest : soft), soft, narrowest);
            // Rim and core must use the same steps so that their points pair up. When `round`
            // equals `soft`, the core's corners are mere points and one step will do.
            const int steps = round > soft ? 3 : 1;
            const Ring rim = ringAt(roundedRectangle(half, round, steps), c_shadowHeight);
            const Ring core = ringAt(roundedRectangle(half - soft, round - soft, steps), c_shadowHeight);

            Data oneSided = shape;
            oneSided.set("bottom", Data::flag(false));
            // Both rings lie at one height, so the side between them is a flat band facing up, and
            // the lid fills the core.
            Triangles triangles = skin({rim, core}, oneSided, false);
            for (Triangle& triangle : triangles) {
                for (Mesh::Vertex& vertex : triangle)
                    vertex = {vertex.position, c_up,
                        color.withAlpha(std::ranges::count(core, vertex.position) ? color.a : 0), 1};
            }
            return triangles;
        }

        Assets& m_assets;
        /// The models that are being built, each inside the one before it.
        std::vector<std::string> m_including;
    };
}

void Mesh::load(const Data& source, Assets& assets)
{
    Triangles triangles = Modeller(assets, name()).build(source, {});
    if (triangles.empty())
        source.fail("expected a list of shapes");
    // A triangle with even one see-through corner counts as see-through. The stable sort keeps the
    // recipe's order within both groups, and m_solidIndexCount marks where the second begins.
    const auto solidEnd = std::stable_partition(triangles.begin(), triangles.end(), [](const Triangle& triangle) {
        return std::ranges::all_of(triangle, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    });
    m_solidIndexCount = static_cast<size_t>(solidEnd - triangles.begin()) * 3;

    using Bits = std::array<uint32_t, sizeof(Vertex) / sizeof(uint32_t)>;
    std::map<Bits, uint16_t> known;
    Vec3 low = triangles[0][0].position;
    Vec3 high = low;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            // Vertices merge only if every bit agrees, so a corner shared by faces with different
            // normals stays split: a plain box has 36 corners and keeps 24 vertices. The size
            // before the push is the new vertex's index.
            const auto [entry, isNew] = known.emplace(std::bit_cast<Bits>(vertex), m_vertices.size());
            if (isNew)
                m_vertices.push_back(vertex);
            m_indices.push_back(entry->second);
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // The sphere goes round the bounding box: a cube with sides of 1 has a radius of about 0.87.
    m_center = (low + high) / 2.0f;
    m_radius = distance(low, high) / 2;
}

}
