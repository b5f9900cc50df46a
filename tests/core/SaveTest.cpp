/*
 * Checks how a level is identified and how progress is written, flushed and carried over as JSON.
 * Each test opens a Session first, since preferences() and the Instance() calls read from the
 * running game. Values go in through the starting store, SaveGame or SaveFileHelper, and the
 * checks read back stored keys and what BaseManager makes of them.
 */
#include "core/save/BaseManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveGame.h"
#include "support/Play.h"

namespace tv {

namespace {

    Session playLevel(std::string name, std::vector<std::string> stored = {})
    {
        return playScene("objects: [{BaseManager: {}}]", {.stored = std::move(stored), .scene = std::move(name)});
    }

}

TEST(LevelIdentity, ComesFromTheScenesName)
{
    using Mode = BaseManager::LevelMode;
    // The prefix and the number are judged apart: "Zoo" is still a bonus level though it yields no
    // number. Leading zeros drop out, so "Z099" is 99, and a number too large for an int gives -1
    // instead of wrapping.
    const std::tuple<const char*, Mode, int> cases[] = {{"77", Mode::Standard, 77}, {"Z099", Mode::Bonus, 99},
        {"0_Map", Mode::Standard, -1}, {"Zoo", Mode::Bonus, -1}, {"99999999999", Mode::Standard, -1}};
    for (const auto& [name, mode, level] : cases) {
        Session game = playLevel(name);
        EXPECT_EQ(BaseManager::Instance()->eLevelMode(), mode) << name;
        EXPECT_EQ(BaseManager::Instance()->iLevelID(), level) << name;
    }
}

TEST(Save, UnlocksAndLeavingFlushButOtherWritesWait)
{
    Session game = playLevel("Test", {"Level=7"});
    SaveGame::Instance()->SetCoins(2);
    EXPECT_EQ(preferences().flushCount(), 0);

    // Each unlock flushes by itself, so two of them bring the count from 0 to 2, while the coins
    // set before caused no flush.
    SaveGame::Instance()->UnlockNextLevel();
    SaveGame::Instance()->UnlockNextBonusLevel();
    EXPECT_EQ(preferences().flushCount(), 2);
    EXPECT_EQ(BaseManager::Instance()->iLatestUnlockedLevelID(), 8);
    EXPECT_EQ(preferences().getInt("BonusLevel", 0), 3);

    game.runtime().suspend();
    EXPECT_EQ(preferences().flushCount(), 3);
    EXPECT_EQ(preferences().getText("FullRecharge", ""), "Thu, 17 Dec 2026 12:00:00 GMT");
}

TEST(Snapshot, CarriesTheProgressIntoAnotherStore)
{
    const std::string json = R"({"tier":1,"reward":2,"level":3,"bonusLevel":4,"bonus_post_w3":1,"sceneSeenLevel":5,)"
                             R"("coins":6,"rewardPerLevel":[7,8],"metaAP":9,"restarts":10})";
    Session game = playLevel("Test");
    SaveFileHelper::writeToStore(SaveFileHelper::JSONToSaveFile(json).value());
    EXPECT_EQ(preferences().flushCount(), 1);
    EXPECT_EQ(BaseManager::Instance()->iLatestUnlockedLevelID(), 3);
    // A default of -1 occurs nowhere among the values, so a key that was never written cannot
    // pass.
    const std::map<std::string, int> keys
        = {{"Tier", 1}, {"Reward", 2}, {"Level", 3}, {"BonusLevel", 4}, {"Bonus_Post_W3", 1}, {"SceneSeenLevel", 5},
            {"Coins", 6}, {"Reward1", 7}, {"Reward2", 8}, {"MetaAP", 9}, {"Restarts", 10}};
    for (const auto& [key, value] : keys)
        EXPECT_EQ(preferences().getInt(key, -1), value) << key;

    SaveFile again;
    SaveFileHelper::fillFromStore(again);
    // Reading from the store makes one entry for each scene but one, not just for the two written,
    // so the list is cut back to two before the texts are compared.
    EXPECT_EQ(std::ssize(again.rewardPerLevel), world().sceneCount() - 1);
    again.rewardPerLevel.resize(2);
    EXPECT_EQ(SaveFileHelper::saveFileToJSON(again), json);
}

TEST(Snapshot, MalformedTextIsAnError)
{
    Session game = playLevel("Test");
    // In turn: nothing, a text cut short, a list at the top, missing fields and a field of the
    // wrong type.
    for (const char* json : {"", "{\"tier\":", "[1]", "{\"tier\":1}", "{\"tier\":\"high\"}"}) {
        // Cleared for each input, so that the single complaint counted below belongs to this one.
        game.log.clear();
        EXPECT_FALSE(SaveFileHelper::JSONToSaveFile(json)) << json;
        EXPECT_EQ(game.complaints().size(), 1u) << json;
    }
}

}
