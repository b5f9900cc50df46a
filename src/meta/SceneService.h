#pragma once

#include "platform/scene/World.h"

namespace tv {

/// For a component that makes itself on first use. True when it has just been made, on a new object of that name.
template<class T> bool createIfMissing(Handle<T>& instance, const char* name)
{
    if (instance)
        return false;
    instance = world().create(name).add<T>();
    return true;
}

}
