#pragma once

#include "drive/Session.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

namespace tv {

/// A scene of one bare object, for tests that need a running game and nothing in it.
constexpr const char* c_bareScene = "objects: [{name: Stage}]";

/// A session in a scene written in the test itself, with the shipped templates at hand.
inline Session playScene(std::string yaml, SessionOptions options = {})
{
    if (options.scene.empty())
        options.scene = "Test";
    sharedAssets().defineScene(options.scene, std::move(yaml));
    return Session(options);
}

/// The first object of that name, active or not.
inline Object& objectNamed(std::string_view name)
{
    for (const Handle<Object>& object : world().allObjects()) {
        if (object->name() == name)
            return *object;
    }
    throw std::runtime_error("there is no object named " + std::string(name));
}

}
