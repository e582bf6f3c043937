/*
 * Puts records through the save store and then ends the game, spoils the files, limits their size,
 * locks the folder or kills the process, to see which record comes back. Save and Load ask for the
 * store anew each time, because Restart replaces the running game. A write leaves the previous
 * file as the backup, and several tests build on that pair.
 */
#include "platform/outside/save_store.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/outside/folder_lock.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

SaveValue Named(std::string name) {
    SaveValue record{SaveValue::Kind::Object};
    record.Add("name", {SaveValue::Kind::Text, std::move(name)});
    return record;
}

void Save(std::string name) { Service<SaveStore>().Save("record", Named(std::move(name)), "player"); }

std::string Load() {
    const std::optional<SaveValue> record = Service<SaveStore>().Load("record", "player");
    return record ? record->Find("name")->text : "(none)";
}

class SaveStoreTest : public EngineTest {
protected:
    // Leaves "old" in the backup and "new" in the file, and starts another game.
    void SaveTwice() {
        Save("old");
        // The flush gives "old" a write of its own; the write of "new" then pushes it into the
        // backup.
        Service<SaveStore>().Flush();
        Save("new");
        Restart();
    }

    const std::string path = dataFolder / "player.json";
};

TEST_F(SaveStoreTest, TheLastSaveIsThereAfterTheGameEndsBesideOtherKeys) {
    EXPECT_EQ(Load(), "(none)");
    WriteFileSafely(path, R"({"other": {"kept": 1}})");
    EXPECT_EQ(Load(), "(none)");
    // No Flush follows: ending the game has to write out what is pending, and the last of the
    // fifty must win.
    for (int number = 1; number <= 50; ++number) Save(std::to_string(number));
    Restart();
    EXPECT_EQ(Load(), "50");
    EXPECT_TRUE(Service<SaveStore>().Load("other", "player"));
    EXPECT_EQ(log.TakeWarnings(""), 0);
}

TEST_F(SaveStoreTest, ATextThatIsNotUtf8DoesNotSpoilTheFile) {
    Save("a\xff\n\"");
    EXPECT_EQ(Load(), "a\uFFFD\n\"");
}

TEST_F(SaveStoreTest, AnUnreadableFileIsSetAsideAndTheBackupLoaded) {
    int count = 0;
    for (const std::string& broken : {std::string(), std::string(R"({"record": {"na)"), std::string("[]"),
                                      std::string(R"({"record": 5})"), std::string(100'000, '[')}) {
        SaveTwice();
        // Dropping the old file keeps "new" out of the backup, which must still hold "old".
        WriteFileSafely(path, broken, OldFile::Drop);
        EXPECT_EQ(Load(), "old");
        EXPECT_EQ(log.TakeWarnings("set aside"), 1);
        EXPECT_EQ(log.TakeWarnings("backup"), 1);
        EXPECT_EQ(ReadFile(Format("{0}.unreadable-{1}", path, ++count)), broken);

        // Ending the game before the next save must not lose what was rescued.
        Restart();
        EXPECT_EQ(Load(), "old");
        EXPECT_EQ(log.TakeWarnings("backup"), 1);
    }
}

TEST_F(SaveStoreTest, WithoutAUsableBackupANewRecordStartsAndNeitherFileIsOverwritten) {
    WriteFileSafely(path, "first", OldFile::Drop);
    WriteFileSafely(BackupPath(path), "second", OldFile::Drop);
    EXPECT_EQ(Load(), "(none)");
    EXPECT_EQ(log.TakeWarnings("a new record"), 1);
    SaveTwice();
    EXPECT_EQ(ReadFile(path + ".unreadable-1"), "first");
    EXPECT_EQ(ReadFile(BackupPath(path) + ".unreadable-1"), "second");
}

TEST_F(SaveStoreTest, AWriteThatRunsOutOfSpaceIsAnErrorAndLeavesTheOldFile) {
    SaveTwice();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays, so that the limit can be raised again
    // afterwards.
    const rlimit tight{1000, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process; once it is ignored, the
    // write fails instead.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Save(std::string(5000, 'x'));
    Service<SaveStore>().Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);

    EXPECT_EQ(log.TakeErrors("Can not save"), 1);
    EXPECT_FALSE(engine->IsQuitting());
    EXPECT_EQ(Load(), "new");
    Save("later");
    EXPECT_EQ(Load(), "later");
}

TEST_F(SaveStoreTest, ASecondCopyOfTheGameFailsAndTouchesNothing) {
    SaveTwice();
    {
        const FolderLock firstCopy(dataFolder.Path());
        Save("intruder");
        EXPECT_NE(engine->Failure().value_or("").find("already running"), std::string::npos);
        // The game that failed has to end while the lock is still held, so that its ending is
        // tested too and can not write "intruder".
        Restart();
    }
    EXPECT_EQ(Load(), "new");
    EXPECT_FALSE(engine->Failure());
}

// Each record is one letter many times over, so a mix of two or a part of one shows.
constexpr std::size_t kRecordLength = 30'000;

[[noreturn]] void SaveForEver(const std::string& folder, int readyPipe) {
    const Engine engine({BuildFolder(), folder});
    Load();
    // The parent waits for this byte, so that the kill falls among the saves and not in the
    // start-up. _exit leaves out the exit handlers copied from the parent.
    if (write(readyPipe, "!", 1) != 1) _exit(1);
    for (int round = 0;; ++round) Save(std::string(kRecordLength, 'a' + round % 26));
}

TEST_F(SaveStoreTest, AKillAtAnyMomentLeavesAWholeRecord) {
    Save(std::string(kRecordLength, 'z'));
    RandomStream random(7);
    std::string lettersSeen;
    int killsDuringAWrite = 0;
    for (int round = 0; round < 200; ++round) {
        // The game must be gone before the fork, since the child opens the same folder and a
        // second game there fails.
        engine.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(dataFolder.Path(), ready[1]);
        // With this end still open, the read below would hang if the child died before it was
        // ready.
        close(ready[1]);
        char signalled = 0;
        EXPECT_EQ(read(ready[0], &signalled, 1), 1);
        close(ready[0]);
        usleep(random.Range(0, 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The unfinished file of a write that the kill cut short.
        killsDuringAWrite += FileExists(path + ".new");

        Restart();
        const std::string name = Load();
        // The first letter tells which save got through; any other letter or length means a torn
        // record.
        ASSERT_EQ(name, std::string(kRecordLength, name[0])) << "round " << round;
        ASSERT_EQ(log.TakeWarnings(""), 0) << "round " << round;
        lettersSeen += name[0];
    }
    // The record from before the loop is all z, so another letter proves that a child's save was
    // kept.
    EXPECT_NE(lettersSeen.find_first_not_of('z'), std::string::npos) << "no save ever got through";
    EXPECT_GT(killsDuringAWrite, 0) << "no kill came in the middle of a write";
}

}  // namespace
}  // namespace Orvane::Test
