#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

// For the renderer's own files only. Nothing here is deleted by hand: it all goes with the GL context.
namespace tv::gl {

/// Throws when it does not compile. The version line and the precision are added.
GLuint makeProgram(const char* vertexSource, const char* fragmentSource);
GLuint makeBuffer();
GLuint makeVertexArray();
/// Bound on return; filtered linearly and clamped at its edges.
GLuint makeTexture();
void floatAttribute(GLuint index, GLint count, size_t stride, size_t offset, GLuint divisor = 0);

}
