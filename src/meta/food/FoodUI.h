#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class Assets;
class TweenColor;

/// The row of food icons in the meta bar. It may lag behind the real count while a reward flies in.
class FoodUI : public Component, public SceneSingleton<FoodUI> {
public:
    static void describe(Description<FoodUI>& d);

    void updateUI();
    /// Catches up with the real count, or without the flag shows one more.
    void increase(bool _bSyncVisibleFood);
    /// Fades the last full icon; call it before the count drops.
    void decrease();
    /// Where a food reward lands.
    Vec3 v3AddLegTargetPos() const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onAppResume() override;
    std::string findFault(Assets&) const;

    std::vector<Handle<TweenColor>> m_twColor;
    int m_iVisibleFood = 0;
};

}
