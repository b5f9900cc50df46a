#pragma once

#include "platform/scene/Object.h"

namespace tv {

/// The base of the game's components that move things. A subclass that overrides `onCreate` calls this one too.
class BaseScript : public Component {
public:
    static void describe(Description<BaseScript>& d);

    /// Its own object, also for a caller whose creation hook runs before this one's.
    Object& trans() const { return m_trans ? *m_trans : object(); }
    void trans(Object& _trans) { m_trans = _trans; }

protected:
    void onCreate() override { m_trans = object(); }

    /// For fields that mean "my own object" when the data leaves them empty.
    void defaultToOwnObject(Handle<Object>& _field) const
    {
        if (!_field)
            _field = object();
    }

private:
    Handle<Object> m_trans;
};

}
