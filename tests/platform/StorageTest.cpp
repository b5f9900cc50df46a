#include "support/Play.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace tv {

namespace fs = std::filesystem;

/// While it lasts, no file that this process writes grows past that size, as on a nearly full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &m_limit) != 0)
            throw std::system_error(errno, std::generic_category(), "the limit of a file's size cannot be read");
        const rlimit lower {bytes, m_limit.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &lower) != 0)
            throw std::system_error(errno, std::generic_category(), "the size of files cannot be limited");
        // A write past the limit then fails, where it would otherwise end the process.
        m_signalHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signalHandler);
    }

private:
    rlimit m_limit {};
    void (*m_signalHandler)(int) = SIG_DFL;
};

class Store : public testing::Test {
protected:
    ~Store() override { fs::remove_all(folder); }

    void save(int level)
    {
        Preferences store(folder);
        store.setInt("Level", level);
        ASSERT_TRUE(store.flush());
    }

    const std::string folder = fs::temp_directory_path() / fmt::format("terravow-store-{}", getpid());
    const std::string file = folder + "/save.json";
    std::vector<std::string> messages;
    LogCapture capture {[this](LogLevel, const std::string& text) { messages.push_back(text); }};
};

TEST_F(Store, AValueOfTheWrongTypeReadsAsTheDefaultAndIsKeptInACopy)
{
    fs::create_directories(folder);
    const std::string held = R"({"a": "7", "b": 1.5, "c": 99999999999, "d": [1], "e": -3, "f": 5.0, "g": true, )"
                             R"("h": null, "i": -2e9, "j": 3e9})";
    std::ofstream(file) << held;
    for (const char* key : {"a", "b", "c", "d", "g", "h", "j"})
        EXPECT_EQ(Preferences(folder).getInt(key, 42), 42) << key;
    EXPECT_EQ(Preferences(folder).getInt("e", 42), -3);
    EXPECT_EQ(Preferences(folder).getText("e", "none"), "none");
    EXPECT_EQ(Preferences(folder).getInt("f", 42), 5);
    EXPECT_EQ(Preferences(folder).getInt("i", 42), -2'000'000'000);
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("cannot be read (b, c, d, g, h, j)")));
    EXPECT_FALSE(fs::exists(file + ".unreadable-1")) << "nothing is copied until the save is written over";

    // A copy that a nearly full disk cuts short is not left to pass for the save as it was, and the save is not
    // written over until the copy can be made.
    Preferences store(folder);
    bool flushed = true;
    {
        // Nothing may be reported in here: a test's output into a file would be cut short too.
        const FileSizeLimit nearlyFullDisk(held.size() / 2);
        flushed = store.flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(readFile(file), held);
    EXPECT_FALSE(fs::exists(file + ".unreadable-1"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(file + ".unreadable-1"), held);
    EXPECT_EQ(readFile(file), "{\"a\":\"7\",\"e\":-3,\"f\":5,\"i\":-2000000000}\n");
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file + ".unreadable-2"));
}

TEST_F(Store, AValueOfTheOtherTypeIsKeptInACopyOnceTheGameWritesItsOwn)
{
    fs::create_directories(folder);
    std::ofstream(file) << R"({"Coins": "12", "FullRecharge": 5, "Level": 3, "Sound": "1"})";
    Preferences store(folder);
    EXPECT_EQ(store.getInt("Coins", 7), 7);
    EXPECT_EQ(store.getInt("Sound", 7), 7) << "text is never read as a number";
    store.setInt("Level", 4);
    ASSERT_TRUE(store.flush());
    const std::string held = readFile(file);
    EXPECT_EQ(held, "{\"Coins\":\"12\",\"FullRecharge\":5,\"Level\":4,\"Sound\":\"1\"}\n") << "only read, each stays";
    EXPECT_FALSE(fs::exists(file + ".unreadable-1"));

    store.setInt("Coins", 0);
    store.setInt("Coins", 1);
    store.setText("FullRecharge", "now");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(file + ".unreadable-1"), held);
    EXPECT_EQ(readFile(file), "{\"Coins\":1,\"FullRecharge\":\"now\",\"Level\":4,\"Sound\":\"1\"}\n");
    const std::string warning
        = "the saved game {} holds values that cannot be read ({}); it is copied before a save writes over them";
    EXPECT_EQ(std::ranges::count(messages, fmt::format(fmt::runtime(warning), file, "Coins")), 1);
    EXPECT_THAT(messages, testing::Contains(fmt::format(fmt::runtime(warning), file, "FullRecharge")));

    // Nor does a value that stays make a copy at every start.
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(Preferences(folder).flush());
    EXPECT_FALSE(fs::exists(file + ".unreadable-2"));

    // After a recovery that could not write, the spare copy is the only place that holds the value.
    std::ofstream(file) << "damaged";
    std::ofstream(folder + "/save.copy.json") << R"({"Coins": "12"})";
    fs::create_symlink("/dev/full", file + ".tmp");
    Preferences recovered(folder);
    fs::remove(file + ".tmp");
    recovered.setInt("Coins", 0);
    ASSERT_TRUE(recovered.flush());
    EXPECT_EQ(readFile(folder + "/save.copy.json.unreadable-1"), R"({"Coins": "12"})");
    EXPECT_EQ(Preferences(folder).getInt("Coins", -1), 0);

    // Written over after the run's last save, as the coins are at a quit, it stays, and the warning promised no copy.
    const auto files = [&] { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
    std::ofstream(file) << R"({"Coins": "12"})";
    const auto filesBefore = files();
    Preferences(folder).setInt("Coins", 12);
    EXPECT_EQ(readFile(file), R"({"Coins": "12"})");
    EXPECT_EQ(files(), filesBefore);
    EXPECT_EQ(messages.back(), fmt::format(fmt::runtime(warning), file, "Coins"));
}

TEST_F(Store, ASaveWithValuesThatCannotBeReadIsWrittenAnewWhenItIsGoneOrALinkThatLeadsNowhere)
{
    const std::string held = R"({"Level": 3, "Coins": true})";
    const std::string written = "{\"Level\":3}\n";

    // Behind a link, on a disk that goes away during the run: the save replaces only the link, which is kept for when
    // the disk comes back.
    const std::string disk = folder + "/disk";
    fs::create_directories(disk);
    std::ofstream(disk + "/save.json") << held;
    fs::create_symlink(disk + "/save.json", file);
    Preferences store(folder);
    fs::rename(disk, folder + "/unmounted");
    ASSERT_TRUE(store.flush());
    fs::rename(folder + "/unmounted", disk);
    EXPECT_EQ(readFile(file + ".unreadable-1"), held);
    EXPECT_EQ(readFile(file), written);

    // A link in a loop leads nowhere too.
    std::ofstream(file) << held;
    Preferences looped(folder);
    fs::remove(file);
    fs::create_symlink("save.json", file);
    ASSERT_TRUE(looped.flush());
    EXPECT_EQ(fs::read_symlink(file + ".unreadable-2"), "save.json");
    EXPECT_EQ(readFile(file), written);

    // One that is gone has nothing left to keep.
    std::ofstream(file) << held;
    Preferences again(folder);
    fs::remove(file);
    ASSERT_TRUE(again.flush());
    EXPECT_EQ(readFile(file), written);
    EXPECT_FALSE(fs::exists(file + ".unreadable-3"));
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("is gone")));
}

TEST_F(Store, AnUnreadableFileIsSetAsideAndTheSpareCopyUsed)
{
    save(5);
    for (const char* damage : {"{\"Level\": 9", "[]"}) {
        std::ofstream(file) << damage;
        EXPECT_EQ(Preferences(folder).getInt("Level", 1), 5);
    }
    EXPECT_EQ(readFile(file + ".unreadable-1"), "{\"Level\": 9");
    EXPECT_EQ(readFile(file + ".unreadable-2"), "[]");
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("cannot be read")));
}

TEST_F(Store, ALinkThatLeadsNowhereIsSetAsideAndTheSpareCopyUsed)
{
    // A link in a loop, and one into a disk that is not mounted. A link among the names for what is set aside is one
    // of them, taken already.
    const std::string loop = "save.json";
    const std::string unmounted = folder + "/unmounted/save.json";
    save(7);
    fs::create_symlink(unmounted, file + ".unreadable-1");
    for (const std::string& target : {loop, unmounted}) {
        fs::remove(file);
        fs::create_symlink(target, file);
        EXPECT_EQ(Preferences(folder).getInt("Level", 1), 7) << target;
    }
    EXPECT_EQ(fs::read_symlink(file + ".unreadable-2"), loop);
    EXPECT_EQ(fs::read_symlink(file + ".unreadable-3"), unmounted);
    EXPECT_EQ(readFile(file), "{\"Level\":7}\n");
    EXPECT_THAT(messages, testing::Contains("going on from the last good copy of the saved game"));

    // Such a link in the place of the spare copy is set aside too, before a new game is written.
    const std::string copy = folder + "/save.copy.json";
    std::ofstream(file) << "damaged";
    fs::remove(copy);
    fs::create_symlink(unmounted, copy);
    EXPECT_EQ(Preferences(folder).getInt("Level", 1), 1);
    EXPECT_EQ(fs::read_symlink(copy + ".unreadable-1"), unmounted);

    // A save that is really gone is a new game, as at the first start, and nothing is set aside.
    fs::remove_all(folder);
    save(7);
    fs::remove(file);
    EXPECT_EQ(Preferences(folder).getInt("Level", 1), 1);
    EXPECT_FALSE(fs::exists(file + ".unreadable-1"));
}

/// The exit status of `run` in a child process, which ends it after 10 s: opening a FIFO could wait for ever.
static int statusWithin10Seconds(const std::function<int()>& run)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(run());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Store, AFifoInPlaceOfTheSaveOrItsNextVersionNeverMakesTheGameWait)
{
    save(5);
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    const int started = statusWithin10Seconds([&] {
        try {
            readFile(file);
        } catch (const DataError& refusal) {
            if (std::string_view(refusal.what()).ends_with("is not a plain file"))
                return Preferences(folder).getInt("Level", 1) == 5 ? 0 : 1;
        }
        return 2;
    });
    // Nothing here may open the FIFO where it could wait.
    ASSERT_EQ(started, 0) << "-1: it waited, 1: the spare copy was not used, 2: it was read as a file";
    EXPECT_TRUE(fs::is_fifo(file + ".unreadable-1"));

    // In the place of the save that a flush writes first, it makes that flush fail, and the old save stays.
    ASSERT_EQ(mkfifo((file + ".tmp").c_str(), 0600), 0);
    const int flushed = statusWithin10Seconds([&] {
        Preferences store(folder);
        store.setInt("Level", 6);
        return store.flush() ? 1 : 0;
    });
    EXPECT_EQ(flushed, 0) << "-1: it waited, 1: the flush claimed to have saved";
    EXPECT_EQ(Preferences(folder).getInt("Level", 1), 5);
}

TEST_F(Store, ARecoveryThatCannotWriteLosesNothingAndADamagedCopyIsKeptToo)
{
    // A damaged file, and a link that leads nowhere, are set aside; the next start still finds the copy.
    for (const bool isLink : {true, false}) {
        fs::remove_all(folder);
        save(5);
        fs::remove(file);
        if (isLink)
            fs::create_symlink(folder + "/unmounted/save.json", file);
        else
            std::ofstream(file) << "damaged";
        fs::create_symlink("/dev/full", file + ".tmp");
        EXPECT_EQ(Preferences(folder).getInt("Level", 1), 5) << isLink;
        fs::remove(file + ".tmp");
        EXPECT_EQ(Preferences(folder).getInt("Level", 1), 5) << isLink;
    }

    const std::string copy = folder + "/save.copy.json";
    std::ofstream(file) << "damaged";
    std::ofstream(copy) << "damaged too";
    save(1);
    EXPECT_EQ(readFile(copy + ".unreadable-1"), "damaged too");
}

TEST_F(Store, AFullDiskIsReportedKeepsTheOldSaveAndIsTriedAgain)
{
    save(5);
    Preferences store(folder);
    store.setInt("Level", 6);
    fs::create_symlink("/dev/full", file + ".tmp");
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("could not be saved")));
    EXPECT_EQ(Preferences(folder).getInt("Level", 1), 5);

    fs::remove(file + ".tmp");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Preferences(folder).getInt("Level", 1), 6);
}

TEST_F(Store, AKillAtAnyInstantLeavesAWholeSave)
{
    save(1);
    Random random(1);
    int newest = 1;
    for (int round = 0; round < 1000; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (Preferences store(folder);; store.flush())
                store.setInt("Level", store.getInt("Level", 0) + 1);
        }
        usleep(static_cast<useconds_t>(random.integer(0, 4000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const int found = Preferences(folder).getInt("Level", 0);
        ASSERT_GE(found, newest);
        newest = found;
    }
    EXPECT_GT(newest, 1);
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST(Clock, NeverRepeatsAndWritesItsTextInEnglish)
{
    ManualClock clock(*parseIso8601("2026-12-17T15:40:47Z"));
    const UtcTime first = clock.now();
    EXPECT_LT(first, clock.now());
    EXPECT_EQ(formatRfc1123(first), "Thu, 17 Dec 2026 15:40:47 GMT");
    EXPECT_EQ(parseRfc1123("Thu, 17 Dec 2026 15:40:47 GMT"), first);
    for (const char* text : {"", "Thu, 31 Feb 2026 15:40:47 GMT", "Thu, 17 Xyz 2026 15:40:47 GMT"})
        EXPECT_FALSE(parseRfc1123(text)) << text;
}

}
