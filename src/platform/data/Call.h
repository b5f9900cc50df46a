#pragma once

#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace tv {

/// An operation wired up in data, as `Class.operation`, `Class.operation(argument)` or either followed by
/// ` on Target`. Without a target it goes to the nearest component of that class.
struct Call {
    /// "Class.operation".
    std::string name;
    Handle<Referent> target;
    std::function<void(Referent&)> action;

    /// Does nothing when the target is gone.
    void operator()() const
    {
        if (target)
            action(*target);
    }
};

}
