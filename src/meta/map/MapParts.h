#pragma once

#include "platform/scene/Component.h"

namespace tv {

class Command;
class UiImage;

/// Which wins add a piece to which picture on the map. The tables are the settings' `mapParts`, and empty without.
struct MapPartsUnlockConfig {
    /// For each part, the levels whose win adds a piece.
    static std::vector<std::vector<int>> arPartsPerLevel();
    /// -1 for none. It is worked out once in a run.
    static int iCurrentPartID();
    /// Not counting the level won last. It goes by the stored progress, not by `_iLevel`.
    static int iPartsAlreadyUnlockedInLevel(int _iLevel);
    static bool bPartUnlockedInLastLevel();
};

/// Flies newly won pieces from the avatar into the current picture, before the avatar walks on.
class InteractiveMapManager : public Component, public SceneSingleton<InteractiveMapManager> {
public:
    struct InteractiveMapPart {
        static void describe(Description<InteractiveMapPart>& d);

        Handle<UiImage> m_imageToFill;
        /// Each has a `UiImage` and a `TweenRectPosition`.
        std::vector<Handle<Object>> m_arFillParts;
    };

    static void describe(Description<InteractiveMapManager>& d);

    /// Null when no part is current, or the map lacks it.
    const InteractiveMapPart* currentInteractiveMapPart() const;
    void commandBeforeMoveToNextLevel(Handle<Command> command) { m_commandBeforeMoveToNextLevel = command; }
    void fill();
    void fillInteractiveMapPart(int _iParts);
    void afterLastPartFill();

private:
    void onCreate() override;
    Routine flyPieces(int count);
    float launchNextPiece();

    std::vector<InteractiveMapPart> m_arInteractiveMapParts;
    int m_iCurrentPartID = 0;
    int m_iPartsAlreadyUnlocked = 0;
    int m_iPartsVisiblyUnlocked = 0;
    int m_iPartsTotal = 0;
    float m_fWaitBetweenParts = 1;
    int m_iFormerLevel = 0;
    Handle<Command> m_commandBeforeMoveToNextLevel;
};

}
