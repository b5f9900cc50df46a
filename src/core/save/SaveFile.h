#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv {

/// A snapshot of the player's progress, without settings and food.
struct SaveFile {
    int tier = 0;
    int reward = 0;
    int level = 0;
    int bonusLevel = 0;
    int bonus_post_w3 = 0;
    int sceneSeenLevel = 0;
    int coins = 0;
    /// The best leftover energy of the standard levels, from level 1.
    std::vector<int> rewardPerLevel;
    int metaAP = 0;
    int restarts = 0;

    bool operator==(const SaveFile&) const = default;
};

struct SaveFileHelper {
    static SaveFile& fillFromStore(SaveFile& _saveFile);
    /// Flushes.
    static void writeToStore(const SaveFile& _saveFile);

    static std::string saveFileToJSON(const SaveFile& _saveFile);
    /// Text that is no whole snapshot is logged as an error and gives nothing.
    static std::optional<SaveFile> JSONToSaveFile(const std::string& _json);
};

}
