#pragma once

#include "platform/scene/Event.h"

namespace tv {

class MainNotifierTextChanger;

/// The treasures still to find. Collecting the last one reveals the exit.
class TreasureManager : public Component, public SceneSingleton<TreasureManager> {
public:
    using TreasureEvents = Event<>;

    /// As the exit's position: not chosen yet.
    static constexpr Vec3 c_noExitPos {-1, -1, -1};
    static inline TreasureEvents OnCollected;

    static void describe(Description<TreasureManager>& d);

    std::vector<Handle<Object>>& lTreasures() { return m_lTreasures; }
    void lTreasures(std::vector<Handle<Object>> value) { m_lTreasures = std::move(value); }
    bool bIsTreasureOnPos(Vec3 _v3Pos) const;
    /// That treasure has been collected.
    void updateTreasureFields(Object& _goTreasure);

    Vec3 v3SpawnedExitPos() const { return m_v3SpawnedExitPos; }
    void v3SpawnedExitPos(Vec3 value) { m_v3SpawnedExitPos = value; }
    bool BExitSpawned() const { return bExitSpawned; }

private:
    void onCreate() override { m_instance = this; }
    void clearExitCell();
    void spawnExit();

    std::vector<Handle<Object>> m_lTreasures;
    Vec3 m_v3SpawnedExitPos = c_noExitPos;
    bool bExitSpawned = false;
    Handle<MainNotifierTextChanger> m_mainNotifierTextChanger;
};

}
