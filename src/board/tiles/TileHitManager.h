#pragma once

#include "platform/scene/Component.h"

namespace tv {

class FrogScript;
class PuckScript;

/// The creatures that turn each time the player digs a tile. They sign on and off themselves.
class TileHitManager : public Component, public SceneSingleton<TileHitManager> {
public:
    static void describe(Description<TileHitManager>& d);

    std::vector<Handle<PuckScript>>& lPucks() { return m_lPucks; }
    void lPucks(std::vector<Handle<PuckScript>> value) { m_lPucks = std::move(value); }
    std::vector<Handle<FrogScript>>& lFrogs() { return m_lFrogs; }
    void lFrogs(std::vector<Handle<FrogScript>> value) { m_lFrogs = std::move(value); }

    void rotatePucks();
    void rotateFrogs();
    void hit();

private:
    void onCreate() override { m_instance = this; }

    std::vector<Handle<PuckScript>> m_lPucks;
    std::vector<Handle<FrogScript>> m_lFrogs;
};

}
