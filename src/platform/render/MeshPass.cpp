/*
 * Draws the models of a DrawList, instanced so that equal pieces share a draw call. setView must
 * come first, since it fills the uniforms that both draw methods light and project with. drawSolid
 * and drawSeeThrough each turn the list into m_pieces, which drawPieces sorts, draws batch by
 * batch and empties again. Depth and blend state are left to the caller; only face culling is
 * switched here.
 */
#include "platform/render/MeshPass.h"

#include "platform/render/Gl.h"
#include "platform/scene/Object.h"

namespace tv {

namespace {
    // The shader's points[8] holds two vectors a light, so this and that array must change
    // together.
    constexpr size_t c_maxPointLights = 4;
    /// With the default ambient light, a sun of intensity 1 shows a face turned up in about its own colour.
    constexpr float c_sunStrength = 0.58f;
    // The shader does not normalise it, so its length must stay near 1: 0.1764 + 0.6724 + 0.1444 =
    // 0.9932.
    constexpr Vec3 c_defaultSunDirection {0.42f, -0.82f, -0.38f};

    // Each column of rows holds a row of the model matrix, hence the vector on the left; w = 0
    // keeps translation out of the normal. Point light falls off by squaring: halfway to its
    // range, 0.5 * 0.5 = 0.25. Colour leaves premultiplied, and a cover of 0 writes no alpha, so
    // that blending only adds.
    constexpr const char* c_vertexShader = R"(
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec3 normal;
        layout(location = 2) in vec4 color;
        layout(location = 3) in float glow;
        layout(location = 4) in mat3x4 rows;
        layout(location = 7) in vec4 tint;
        layout(location = 8) in vec2 glowAndCover;
        uniform mat4 viewProjection;
        uniform vec3 sun[4]; // direction, colour, sky, ground
        uniform vec4 points[8]; // position and range, then colour
        uniform int pointCount;
        out vec4 vColor;
        void main() {
            vec3 world = vec4(position, 1) * rows;
            vec3 n = normalize(vec4(normal, 0) * rows + 1e-20);
            vec3 light = mix(sun[3], sun[2], n.y * 0.5 + 0.5) + sun[1] * max(-dot(n, sun[0]), 0.0);
            for (int i = 0; i < pointCount; ++i) {
                vec3 toLight = points[2 * i].xyz - world;
                float falloff = max(1.0 - length(toLight) / points[2 * i].w, 0.0);
                light += points[2 * i + 1].rgb * falloff * falloff * (dot(n, normalize(toLight + 1e-9)) * 0.5 + 0.5);
            }
            vec4 own = color * tint;
            vec3 lit = own.rgb * mix(light, vec3(1), max(glow, glowAndCover.x));
            vColor = vec4(lit, glowAndCover.y) * own.a;
            gl_Position = viewProjection * vec4(world, 1);
        })";

    constexpr const char* c_fragmentShader = R"(
        in vec4 vColor;
        out vec4 result;
        void main() { result = vColor; })";

    Vec3 rgbOf(Color color) { return {color.r, color.g, color.b}; }
    bool isWhollySeeThrough(const DrawList::MeshInstance& instance)
    {
        return instance.color.a < 1 || instance.additive;
    }

    template<class T> void upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage)
    {
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }
}

MeshPass::MeshPass()
    : m_program(gl::makeProgram(c_vertexShader, c_fragmentShader))
    , m_instanceBuffer(gl::makeBuffer())
{
}

void MeshPass::setView(const Mat4& viewProjection, const std::vector<const Light*>& lights) const
{
    const Light defaults;
    std::array sun {
        c_defaultSunDirection, Vec3(c_sunStrength), rgbOf(defaults.skyAmbient), rgbOf(defaults.groundAmbient)};
    std::vector<Vec4> points;
    // Of several suns the last wins, ambient colours included. Point lights past the fourth are
    // dropped, and a range of 0 is skipped because the shader divides by it.
    for (const Light* light : lights) {
        const Vec3 color = rgbOf(light->color) * light->intensity;
        if (light->kind == Light::Kind::Sun)
            sun = {light->object().forward(), color * c_sunStrength, rgbOf(light->skyAmbient),
                rgbOf(light->groundAmbient)};
        else if (points.size() < 2 * c_maxPointLights && light->range > 0)
            points.insert(points.end(), {Vec4(light->position(), light->range), Vec4(color, 0)});
    }

    glUseProgram(m_program);
    glUniformMatrix4fv(glGetUniformLocation(m_program, "viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    glUniform3fv(glGetUniformLocation(m_program, "sun"), 4, &sun[0].x);
    glUniform1i(glGetUniformLocation(m_program, "pointCount"), static_cast<GLint>(points.size() / 2));
    if (!points.empty())
        glUniform4fv(glGetUniformLocation(m_program, "points"), static_cast<GLsizei>(points.size()), &points[0].x);
}

void MeshPass::drawSolid(const std::vector<DrawList::MeshInstance>& meshes)
{
    // The rank uses the mesh's own centre, not the instance's place, so copies share a rank and
    // stay one batch. A centre at height 3 ranks -3 and goes before one at 1.
    for (const DrawList::MeshInstance& instance : meshes) {
        // The camera looks down, so the models that reach highest are the nearest.
        if (!isWhollySeeThrough(instance) && instance.mesh->solidIndexCount() > 0)
            m_pieces.push_back({&instance, 0, instance.mesh->solidIndexCount(), {0, -instance.mesh->center().y}});
    }
    drawPieces();
}

void MeshPass::drawSeeThrough(const std::vector<DrawList::MeshInstance>& meshes)
{
    for (const DrawList::MeshInstance& instance : meshes) {
        // With 300 indices, 240 of them solid, an opaque instance sends its last 60 here; a faded
        // or additive one, which drawSolid skipped, sends all 300.
        const size_t first = isWhollySeeThrough(instance) ? 0 : instance.mesh->solidIndexCount();
        if (const size_t count = instance.mesh->indices().size() - first; count > 0)
            m_pieces.push_back({&instance, first, count, {instance.queue, instance.mesh->center().y}});
    }
    drawPieces();
}

void MeshPass::drawPieces()
{
    // firstIndex keeps faded copies apart from opaque ones, so indexCount is the same throughout a
    // batch. The name stands for the mesh and must be unique to it.
    const auto batchOf
        = [](const Piece& piece) { return std::tie(piece.rank, piece.instance->mesh->name(), piece.firstIndex); };
    std::ranges::stable_sort(m_pieces, {}, batchOf);
    m_instances.clear();
    for (const Piece& piece : m_pieces) {
        const DrawList::MeshInstance& instance = *piece.instance;
        m_instances.push_back({instance.rows, instance.color, {instance.glow, instance.additive ? 0 : 1}});
    }
    upload(GL_ARRAY_BUFFER, m_instanceBuffer, m_instances, GL_STREAM_DRAW);

    glUseProgram(m_program);
    glEnable(GL_CULL_FACE);
    for (size_t first = 0, end = 0; first < m_pieces.size(); first = end) {
        const Piece& piece = m_pieces[first];
        while (end < m_pieces.size() && batchOf(m_pieces[end]) == batchOf(piece))
            ++end;
        glBindVertexArray(vertexArrayOf(*piece.instance->mesh));
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        // The attributes are pointed anew at each batch's first instance, as the draw call takes
        // no starting instance. Steps of one Vec4 reach the three rows, the colour, then the Vec2,
        // so InstanceData must keep this order.
        for (GLuint i = 0; i < 5; ++i)
            gl::floatAttribute(
                4 + i, i < 4 ? 4 : 2, sizeof(InstanceData), first * sizeof(InstanceData) + i * sizeof(Vec4), 1);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(piece.indexCount), GL_UNSIGNED_SHORT,
            reinterpret_cast<void*>(piece.firstIndex * sizeof(uint16_t)), // NOLINT(performance-no-int-to-ptr)
            static_cast<GLsizei>(end - first));
    }
    glDisable(GL_CULL_FACE);
    m_pieces.clear();
}

unsigned MeshPass::vertexArrayOf(const Mesh& mesh)
{
    // A new entry is 0, which GL never hands out as a name. Buffers are filled once per mesh, so
    // later changes to its vertices would not show.
    unsigned& array = m_vertexArrays[&mesh];
    if (array == 0) {
        array = gl::makeVertexArray();
        // Must be bound before the uploads, because it records the index buffer binding and the
        // attribute layout.
        glBindVertexArray(array);
        upload(GL_ARRAY_BUFFER, gl::makeBuffer(), mesh.vertices(), GL_STATIC_DRAW);
        upload(GL_ELEMENT_ARRAY_BUFFER, gl::makeBuffer(), mesh.indices(), GL_STATIC_DRAW);
        gl::floatAttribute(0, 3, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, position));
        gl::floatAttribute(1, 3, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, normal));
        gl::floatAttribute(2, 4, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, color));
        gl::floatAttribute(3, 1, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, glow));
    }
    return array;
}

}
