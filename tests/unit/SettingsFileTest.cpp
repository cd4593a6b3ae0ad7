/*
 * Runs LoadSettings and SaveSettings against an in-memory file system that the fixture seeds with
 * the settings folder. The tests prepare stored bytes, a lock or a missing folder, call one of the
 * two functions, and compare the resulting Settings or the file's bytes. Expected bytes come from
 * EncodeSettings through Stored, so the byte layout is taken as given here.
 */
#include <gtest/gtest.h>

#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "system/IoError.h"
#include "system/fake/FakeFileSystem.h"

using namespace settings;

namespace {

const std::wstring Folder = L"C:\\Users\\ana\\Documents\\Brenholt\\Orvalis\\";
const std::wstring File = Folder + L"power.ini";

class SettingsFileTest : public testing::Test {
protected:
    // The fake lists directories without a trailing backslash, whereas Folder ends in one so that
    // File is formed by appending the name.
    SettingsFileTest() { files.Directories.insert(Folder.substr(0, Folder.size() - 1)); }

    std::vector<std::uint8_t> Stored(const Settings& settings) {
        const SettingsBytes bytes = EncodeSettings(settings);
        return {bytes.begin(), bytes.end()};
    }

    sys::FakeFileSystem files;
};

TEST_F(SettingsFileTest, MissingFileKeepsTheDefaults) {
    Settings settings;
    LoadSettings(files, Folder, settings);
    EXPECT_EQ(settings, Settings{});
}

TEST_F(SettingsFileTest, ValidFileReplacesEveryField) {
    Settings stored;
    stored.ForceShutDown = true;
    stored.OpacityPercent = 50;
    stored.HibernateWakeDelay = 3600;
    files.Files[File] = Stored(stored);
    Settings settings;
    LoadSettings(files, Folder, settings);
    EXPECT_EQ(settings, stored);
}

TEST_F(SettingsFileTest, FilesOfAnyOtherSizeAreIgnoredAndLeftAlone) {
    Settings stored;
    stored.AutoRun = false;
    // Around the 21 bytes of a valid file: empty, one short and one long. AutoRun is stored as
    // off, so a 22-byte file that was decoded after all would differ from the defaults.
    for (std::size_t size : {0u, 20u, 22u}) {
        auto bytes = Stored(stored);
        bytes.resize(size, 0);
        files.Files[File] = bytes;
        Settings settings;
        LoadSettings(files, Folder, settings);
        EXPECT_EQ(settings, Settings{}) << size;
        EXPECT_EQ(files.Files[File], bytes) << size;
    }
}

TEST_F(SettingsFileTest, FileThatCannotBeOpenedRaisesNamingFileAndReason) {
    files.Files[File] = Stored(Settings{});
    files.Locked.insert(File);
    Settings settings;
    try {
        LoadSettings(files, Folder, settings);
        FAIL() << "no failure raised";
    } catch (const sys::IoError& failure) {
        EXPECT_NE(failure.Message().find(File), std::wstring::npos);
        EXPECT_NE(failure.Message().find(L"being used by another process"), std::wstring::npos);
    }
}

TEST_F(SettingsFileTest, SaveWritesTheTwentyOneBytesAndRepairsAWrongSizedFile) {
    // One byte too long, so equality below also proves that the surplus is gone and not only that
    // the front was overwritten.
    files.Files[File] = std::vector<std::uint8_t>(22, 7);
    Settings settings;
    settings.StandByWakeDelay = 5400;
    SaveSettings(files, Folder, settings);
    EXPECT_EQ(files.Files[File], Stored(settings));
}

TEST_F(SettingsFileTest, SaveIntoAMissingFolderRaises) {
    files.Directories.clear();
    EXPECT_THROW(SaveSettings(files, Folder, Settings{}), sys::IoError);
}

} // namespace
