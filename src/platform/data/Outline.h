#pragma once

#include "platform/data/Description.h"

namespace tv {

/// An object as the data describes it, with every `use` expanded and every `set` applied, but no field parsed yet.
struct Outline {
    struct Piece {
        const ClassInfo* type = nullptr;
        /// From "Class as label"; references can name it.
        std::string label;
        Data fields;
    };

    static Outline ofTemplate(const Data& name, Assets& assets);
    /// The scene's root objects are the children of the result. The caller checks the document's keys.
    static Outline ofScene(const Data& document, Assets& assets);

    std::string name;
    /// Position, rotation, scale, layer, tag and active.
    Data properties;
    std::vector<Piece> components;
    std::vector<Outline> children;
};

}
