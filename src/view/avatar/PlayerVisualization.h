#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Animator;

/// The avatar's looks, in a level and on the map: walking, the swing, an idle glance at the player, and its hammer.
class PlayerVisualization : public Component {
public:
    static void describe(Description<PlayerVisualization>& d);

    void moveAnim(float _fSpeed);
    void attackAnim();

    /// From now on it looks up every few seconds, until it walks.
    void startLookUpTimerImmediately();
    void startLookUpTimer();
    void stopLookUp();

    void greenHammer() { holdHammer(true); }
    void redHammer() { holdHammer(false); }

private:
    Routine lookUpNowAndThen(float delay);
    void holdHammer(bool green);

    Handle<Animator> m_animator;
    Handle<Object> m_goRedHammer;
    Handle<Object> m_goGreenHammer;
    bool m_bLookUpTimer = false;
};

}
