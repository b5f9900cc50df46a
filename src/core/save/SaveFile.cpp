/*
 * Moves the player's progress between three forms: the store behind `SaveGame`, a `SaveFile` in
 * memory and JSON text. `fillFromStore` and `saveFileToJSON` lead outwards, `JSONToSaveFile` and
 * `writeToStore` lead back. A new field has to be added to all four functions, or it is lost on
 * one of the ways.
 */
#include "core/save/SaveFile.h"

#include "core/save/SaveGame.h"
#include "platform/scene/Scene.h"

namespace tv {

SaveFile& SaveFileHelper::fillFromStore(SaveFile& _saveFile)
{
    const SaveGame& store = *SaveGame::Instance();
    // Assigning a whole new value also empties `rewardPerLevel`, so filling the same snapshot
    // twice does not append the rewards twice.
    _saveFile = {
        .tier = store.GetTier(),
        .reward = store.GetRewardIndex(),
        .level = store.GetLevel(),
        .bonusLevel = store.GetBonusLevel(),
        .bonus_post_w3 = store.GetBoughtBonusWorld3(),
        .sceneSeenLevel = store.getLastSceneSeen(),
        .coins = store.GetCoins(),
        .metaAP = store.GetMetaAP(),
        .restarts = store.getRestarts(),
    };
    // Scene 0 is the map, so levels count from 1. With 4 scenes, levels 1 to 3 land at indices 0
    // to 2, and a level without a stored reward adds 0.
    for (int level = 1; level < world().sceneCount(); ++level)
        _saveFile.rewardPerLevel.push_back(store.getMaxLevelReward(std::to_string(level)));
    return _saveFile;
}

void SaveFileHelper::writeToStore(const SaveFile& _saveFile)
{
    SaveGame& store = *SaveGame::Instance();
    store.SaveTierAndReward(_saveFile.tier, _saveFile.reward);
    // This setter and the next also update the scene's `BaseManager`, so the scene must have one
    // when a snapshot is written.
    store.setLevel(_saveFile.level);
    store.setBonusLevel(_saveFile.bonusLevel);
    store.setBoughtBonusWorld3(_saveFile.bonus_post_w3);
    store.setLastSceneSeen(_saveFile.sceneSeenLevel);
    store.SetCoins(_saveFile.coins);
    // Index 0 belongs to level 1, the reverse of the shift in `fillFromStore`. Levels past the end
    // of the list keep the reward they already have in the store.
    for (size_t i = 0; i < _saveFile.rewardPerLevel.size(); ++i)
        store.setMaxLevelReward(std::to_string(i + 1), _saveFile.rewardPerLevel[i]);
    store.SetMetaAP(_saveFile.metaAP);
    store.setRestarts(_saveFile.restarts);
    // The setters do not flush, so this one flush comes after the last of them and covers the
    // whole snapshot.
    store.forceSave();
}

std::string SaveFileHelper::saveFileToJSON(const SaveFile& _saveFile)
{
    Data rewards = Data::list();
    for (const int reward : _saveFile.rewardPerLevel)
        rewards.append(Data::number(reward));
    // `JSONToSaveFile` looks the values up by these same keys, so a key must be changed in both
    // places, and text written earlier would then no longer be read.
    const Data record = Data::map({
        {"tier", Data::number(_saveFile.tier)},
        {"reward", Data::number(_saveFile.reward)},
        {"level", Data::number(_saveFile.level)},
        {"bonusLevel", Data::number(_saveFile.bonusLevel)},
        {"bonus_post_w3", Data::number(_saveFile.bonus_post_w3)},
        {"sceneSeenLevel", Data::number(_saveFile.sceneSeenLevel)},
        {"coins", Data::number(_saveFile.coins)},
        {"rewardPerLevel", rewards},
        {"metaAP", Data::number(_saveFile.metaAP)},
        {"restarts", Data::number(_saveFile.restarts)},
    });
    return record.toJson();
}

std::optional<SaveFile> SaveFileHelper::JSONToSaveFile(const std::string& _json)
{
    // The snapshot is returned only after each field and reward has been read. A `DataError` on
    // the way drops what was read so far, so callers never get a half-filled one.
    try {
        const Data record = Data::fromJson(_json, "save snapshot");
        SaveFile saveFile {
            .tier = record["tier"].asInt(),
            .reward = record["reward"].asInt(),
            .level = record["level"].asInt(),
            .bonusLevel = record["bonusLevel"].asInt(),
            .bonus_post_w3 = record["bonus_post_w3"].asInt(),
            .sceneSeenLevel = record["sceneSeenLevel"].asInt(),
            .coins = record["coins"].asInt(),
            .metaAP = record["metaAP"].asInt(),
            .restarts = record["restarts"].asInt(),
        };
        for (const Data& reward : record["rewardPerLevel"].items())
            saveFile.rewardPerLevel.push_back(reward.asInt());
        return saveFile;
    } catch (const DataError& error) {
        logError("{}", error.what());
        return std::nullopt;
    }
}

}
