#pragma once

#include "platform/scene/Component.h"

namespace tv {

class UiButton;

/// Keeps the bonus world behind an offer until it has been bought with coins.
class BonusLevelManager : public Component, public SceneSingleton<BonusLevelManager> {
public:
    static void describe(Description<BonusLevelManager>& d);
    static Handle<BonusLevelManager> instance() { return Instance(); }

    void updateBonusUI();
    void buyPack();
    void tryPack();

private:
    void onCreate() override;
    void onFirstFrame() override;

    Handle<Object> m_goLevelList;
    Handle<Object> m_goLines;
    std::vector<Handle<Object>> m_arLevelButtons;
    Handle<Object> m_goBuyOverlay;
    Handle<UiButton> m_testLevelButton;
    int m_iPrice = 3;
    bool m_bBought_W3 = false;
};

}
