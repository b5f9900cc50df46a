/*
 * Converts materials between data and values.
 */
#include "platform/render/Material.h"

#include "platform/data/Values.h"
#include "platform/render/Sprite.h"

namespace tv {

void readValue(const Data& data, Assets& assets, Material& out)
{
    // A scalar is the name of a shared definition; anything else is taken as the material itself.
    // The members below are reset to their defaults where the data leaves them out, but named
    // colours are added to those that `out` already has.
    const Data& source = data.isScalar() ? assets.definition("materials", data) : data;
    source.allowOnly({"color", "unlit", "additive", "queue", "overWorld", "texture", "namedColors"});
    out.color = readOr(source, "color", assets, c_white);
    out.unlit = source.flagOr("unlit", false);
    out.additive = source.flagOr("additive", false);
    out.queue = source.intOr("queue", Material::c_defaultQueue);
    out.overWorld = source.flagOr("overWorld", false);
    out.texture = readOr<const Sprite*>(source, "texture", assets, nullptr);
    if (const Data* named = source.find("namedColors")) {
        for (const Data& entry : named->entries())
            out.setColor(entry.key(), read<Color>(entry, assets));
    }
}

// Writes the colour, the queue and the named colours only, under keys that readValue() accepts.
Data writeValue(const Material& material)
{
    Data data = Data::map({{"color", writeValue(material.color)}, {"queue", Data::number(material.queue)}});
    for (const auto& [name, color] : material.namedColors)
        data.edit("namedColors").set(name, writeValue(color));
    return data;
}

}
