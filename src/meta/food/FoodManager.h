#pragma once

#include "platform/scene/Component.h"
#include "platform/system/Clock.h"

namespace tv {

class UiButton;

/// The player's lives. All of it follows from one stored instant, the one at which food is full again, so it keeps
/// coming back while the game is closed. Each scene makes its own on first use.
class FoodManager : public Component {
public:
    static constexpr int c_iMaxFood = 7;
    /// Minutes for one food.
    static constexpr int c_iRechargeDuration = 30;

    static void describe(Description<FoodManager>& d);
    static Handle<FoodManager> Instance();

    static constexpr int iMaxFood() { return c_iMaxFood; }
    static constexpr int iRechargeDuration() { return c_iRechargeDuration; }
    int iCurrentFood() const { return m_iCurrentFood; }
    int iMissingFood() const { return c_iMaxFood - m_iCurrentFood; }
    UtcTime dtFullyRecharged() const { return m_dtFullyRecharged; }
    UtcTime lastRecharge() const { return m_dtLastRecharge; }
    /// When the next food comes.
    UtcTime nextRecharge() const;

    void load();
    /// `_fWait` receives the seconds to leave for the icon's fade. Without food it opens the no-food panel, which
    /// presses `_button` again after a refill, and answers false.
    bool decreaseFoodByOne(float& _fWait, Handle<UiButton> _button);
    void increaseFoodByOne(bool _bUpdateFoodUI);
    void setToMax();

private:
    void onFrame() override;
    void onAppResume() override;
    void changeFullRecharge(UtcTime instant);
    void recompute();

    UtcTime m_dtFullyRecharged {};
    int m_iCurrentFood = c_iMaxFood;
    UtcTime m_dtLastRecharge {};
};

}
