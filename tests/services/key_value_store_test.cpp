/*
 * Tests a store of typed values in a folder on disk: what a commit keeps, what happens to a
 * damaged file, a full disk and a writer killed halfway. Each test writes through one store, lets
 * it close and opens the folder again to see what really reached the disk. The close matters, as a
 * folder open in one store cannot be opened by a second.
 */
#include "services/store/key_value_store.hpp"

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/error_watch.hpp"

namespace dm {
namespace {

namespace fs = std::filesystem;

struct DeviceStore : testing::Test, ErrorWatch {
    // A crashed test process leaves its folder to a later one of its id.
    DeviceStore() { fs::remove_all(folder); }
    ~DeviceStore() override { fs::remove_all(folder); }

    fs::path folder = fs::temp_directory_path() / ("dunmarrow-store-" + std::to_string(getpid()));
};

TEST_F(DeviceStore, KeepsTypesAndOnlyWhatWasCommitted) {
    // The int and the float hold the same number and must keep their types. The quoted key must
    // come back as plain text, and the string's length is given because it holds a zero byte.
    const KeyValueStore::Values kept{{"int", 5}, {"float", 5.f}, {"text'); --", std::string("5\0x", 3)}};
    {
        KeyValueStore store(folder);
        store.Set("wiped", 1);
        store.Commit();
        store.DeleteAll();
        for (const auto& [key, value] : kept) store.Set(key, value);
        store.Commit();
        // Never committed, so the reopened store must still give 5.
        store.Set("int", 6);
        EXPECT_THROW(KeyValueStore second(folder), std::runtime_error);
    }
    EXPECT_EQ(KeyValueStore(folder).All(), kept);
}

TEST_F(DeviceStore, SetsADamagedFileAside) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so all 5000 bytes are in the file
    // before the store opens it.
    std::ofstream(folder / "store.db") << std::string(5000, 'x');
    const KeyValueStore store(folder);
    EXPECT_TRUE(store.All().empty());
    EXPECT_EQ(fs::file_size(store.SetAsideFile()), 5000u);
}

TEST_F(DeviceStore, ReportsAFullDiskOnceAndTriesAgain) {
    {
        KeyValueStore store(folder);
        int reports = 0;
        store.commitFailed.Add(Forever(), [&] { ++reports; });
        // Writing past the size limit raises this signal, which would end the process; ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops. The hard one stays as it was, as an ordinary process could
        // not raise it again.
        const rlimit full{1, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        store.Set("coins", 7);
        store.Commit();
        store.Commit();
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(reports, 1);
        ExpectError("Could not save");
        // Nothing is set anew, so the coins reach the disk only if the failed commits left them
        // pending.
        store.Commit();
    }
    EXPECT_EQ(KeyValueStore(folder).All().size(), 1u);
}

TEST_F(DeviceStore, AKilledWriterLeavesAWholeFrame) {
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            KeyValueStore store(folder);
            // The commit stands in the loop's last clause and so follows both sets, which puts the
            // two keys of a frame in one commit.
            for (int frame = 0;; ++frame, store.Commit()) {
                for (const char* key : {"claim", "coins"}) store.Set(key, frame);
            }
        }
        // The delay grows from 0.5 ms to 20.8 ms over the rounds, so the kill falls at different
        // points of opening and committing.
        usleep(500 + round * 700);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, as its store would otherwise still hold the
        // folder.
        waitpid(writer, nullptr, 0);

        KeyValueStore::Values values = KeyValueStore(folder).All();
        // If the writer died before any commit, both lookups give a default value and are equal as
        // well.
        ASSERT_EQ(values["claim"], values["coins"]);
    }
}

}  // namespace
}  // namespace dm
