#pragma once

#include "platform/scene/Object.h"

namespace tv {

/// Destroys an object, by default its own, after a while.
class AutoDestroy : public Component {
public:
    static void describe(Description<AutoDestroy>& d);

    void startAutoDestroy() { start(waitAndDestroy(destroyDelay)); }
    Routine waitAndDestroy(float _fDelay);

    float destroyDelay = 5;

private:
    void onFirstFrame() override;

    bool m_bInvoke = true;
    Handle<Object> m_goTarget;
};

/// For a button that closes something for good.
class DestroyOnClick : public Component {
public:
    static void describe(Description<DestroyOnClick>& d);

    /// Destroys the chosen object, not this component.
    void destroy();

protected:
    virtual void onDestroyOnClick() { }

private:
    Handle<Object> m_goObjectToDestroy;
};

class CloseObjectivePopUp : public DestroyOnClick { };

class RemoveChildren : public Component {
public:
    static void describe(Description<RemoveChildren>& d);

    /// At once, not at the end of the frame.
    void removeChildren();
};

class TrackLevelNameHelper : public Component {
public:
    /// The scene's name, padded so that levels sort: "7" gives "07".
    static std::string strGetLevelName();
};

/// For a component of which the first copy serves the whole run.
template<class T> class PersistentSingleton : public SceneSingleton<T> {
protected:
    /// Call it from the creation hook. A later copy destroys its own object and gets false.
    static bool becomeInstance(T& _candidate)
    {
        if (SceneSingleton<T>::m_instance) {
            _candidate.object().destroyNow();
            return false;
        }
        SceneSingleton<T>::m_instance = _candidate;
        _candidate.object().keepAcrossScenes();
        return true;
    }
};

}
