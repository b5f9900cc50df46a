#pragma once

#include "core/commands/Command.h"
#include "platform/math/Curve.h"

// Commands that change what the player sees and hears, and leave the board and the saved game alone.
namespace tv {

class UiImage;

class CommandCamShake : public CommandOnceAtStart {
public:
    static void describe(Description<CommandCamShake>& d);

protected:
    void onExecuteOnce() override;

private:
    float m_fDuration = 0;
    /// Its strength over that time.
    Curve m_animCurve;
};

/// Lets the level camera follow an object, or the avatar again.
class CommandSetCamTarget : public CommandOnceAtStart {
public:
    static void describe(Description<CommandSetCamTarget>& d);

protected:
    void onExecuteOnce() override;

private:
    Handle<Object> m_transTarget;
};

class CommandHideHUD : public CommandOnceAtStart {
public:
    static void describe(Description<CommandHideHUD>& d);

protected:
    void onExecuteOnce() override;

private:
    bool m_bUnhide = false;
};

/// Sets every energy bar at once.
class CommandUpdateActionPointsUI : public Command {
protected:
    void onExecute() override;
};

/// Counts the shown food up by one, as a reward lands.
class CommandIncreaseVisibleFood : public Command {
protected:
    void onExecute() override;
};

/// Counts the shown coins up by one, as a reward lands.
class CommandVisibleUnlockCoin : public Command {
protected:
    void onExecute() override;
};

class CommandPlayBackgroundMusic : public CommandAtStart {
public:
    enum class BGMMode { InGame, WorldMap };

    static void describe(Description<CommandPlayBackgroundMusic>& d);

protected:
    void onExecute() override;

private:
    BGMMode m_eBGMMode = BGMMode::InGame;
};

/// Tints an image in one of the present world's colours.
class CommandSetToWorldUIColor : public CommandOnceAtStart {
public:
    enum class WorldColor { Background, UI };

    static void describe(Description<CommandSetToWorldUIColor>& d);

protected:
    void onExecuteOnce() override;

private:
    Handle<UiImage> m_image;
    WorldColor m_eWorldColor = WorldColor::UI;
};

/// Keeps the map avatar from walking: a bonus level leads nowhere on the path.
class CommandWonBonusLevel : public Command {
protected:
    void onExecute() override;
};

}
