/*
 * Checks that data on disk survives failed writes and damage, and that text and bytes from outside
 * are either read whole or refused. The file tests work in a temporary folder of their own. Those
 * on saving lean on the backup that each write leaves behind, which holds the version before the
 * current one.
 */
#include "platform/base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "cook/kitchen.h"
#include "platform/base/format.h"
#include "platform/base/key_value_file.h"
#include "support/log_watch.h"
#include "support/test_files.h"

namespace Orvane {
namespace {

using Test::LogWatch;
using Test::TempFolder;

TEST(Files, AWriteKeepsThePreviousVersionAndAFailedOneChangesNothing) {
    const TempFolder folder;
    const std::string path = folder / "new/file";
    WriteFileSafely(path, "one");
    WriteFileSafely(path, "two");
    EXPECT_EQ(ReadFile(BackupPath(path)), "one");

    // The new version is first written beside the file, under this name. Linux answers each write
    // to /dev/full with an error that the disk is full, so the write fails before the file or its
    // backup is touched.
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_THROW(WriteFileSafely(path, "three"), std::system_error);
    EXPECT_EQ(ReadFile(path), "two");
    EXPECT_EQ(ReadFile(BackupPath(path)), "one");
}

TEST(Files, APathFromContentCannotLeaveItsFolder) {
    for (const char* path : {"", "/etc/passwd", "..", "a/../../b", "a\\..\\b"})
        EXPECT_FALSE(StaysInsideFolder(path)) << path;
    // Two dots inside a name are no step upward.
    EXPECT_TRUE(StaysInsideFolder("Assets/a..b/c.txt"));
}

TEST(KeyValueFile, FallsBackOnItsBackupAndNeverBacksUpADamagedFile) {
    LogWatch log;
    const TempFolder folder;
    const std::string path = folder / "settings.json";
    KeyValueFile file(path);
    // Two saves, so that the file holds 2 and its backup 1.
    for (int value : {1, 2}) {
        file.SetInt("count", value);
        file.Save();
    }
    // Cut off before its closing brace. Drop leaves the backup at 1, where an ordinary write would
    // have replaced it with 2.
    WriteFileSafely(path, "{\"count\": 3", OldFile::Drop);

    KeyValueFile recovered(path);
    EXPECT_EQ(recovered.GetInt("count"), 1);
    EXPECT_EQ(log.TakeWarnings("its backup"), 1);
    // Saving now replaces the damaged file, which must not become the backup in place of the good
    // one.
    recovered.Save();
    EXPECT_EQ(KeyValueFile(BackupPath(path)).GetInt("count"), 1);
}

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-0.5"), -0.5f);
    // Trailing letters, fractions and numbers too large for the type are refused, not cut short or
    // clamped.
    for (const char* text : {"", "1x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(DataNode, SurvivesCookingAndRefusesEveryCutOfIt) {
    const std::string bytes = Cook::ParseYaml("a: [1, 2]\nb: {c: text}", "file.yaml").ToBytes();
    const DataNode node = DataNode::FromBytes(bytes);
    EXPECT_EQ(node.At("a").As<Vector2>(), Vector2(1, 2));
    EXPECT_EQ(node.At("b").At("c").line, 2);
    EXPECT_EQ(*node.At("b").At("c").file, "file.yaml");
    // Tries each length short of the whole, so a cut at any byte must throw and never pass for a
    // smaller node.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(DataNode::FromBytes(bytes.substr(0, size)), ContentError) << size;
}

}  // namespace
}  // namespace Orvane
