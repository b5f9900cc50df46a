/*
 * Wraps the creation of GL objects so that they come out with the settings the renderer relies on.
 * Each function works on the current GL context and returns a plain name that the caller keeps.
 * Only makeProgram() checks for failure.
 */
#include "platform/render/Gl.h"

#include <stdexcept>
#include <string>

namespace tv::gl {

GLuint makeProgram(const char* vertexSource, const char* fragmentSource)
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
        {std::pair {GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(static_cast<GLenum>(kind));
        // GLSL wants the version on the very first line, so it goes in front as a piece of its
        // own.
        const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source};
        glShaderSource(shader, 2, pieces, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // The shader is only marked for deletion while it is attached, and goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // Compile errors are not asked for one by one: a shader that did not compile makes the link
    // fail, so this check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[512] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + message);
    }
    return program;
}

GLuint makeBuffer()
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

GLuint makeVertexArray()
{
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    return array;
}

GLuint makeTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Records into the vertex array that is bound, and reads from the buffer bound to GL_ARRAY_BUFFER
// at this moment, so bind both first. A divisor of 0 steps per vertex, 1 per instance.
void floatAttribute(GLuint index, GLint count, size_t stride, size_t offset, GLuint divisor)
{
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), start);
    glVertexAttribDivisor(index, divisor);
}

}
