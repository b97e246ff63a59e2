/*
 * Runs three threads against one FileSystem and counts whatever goes wrong in an atomic, which is
 * asserted once after they have joined. Two workers share one packaged name and each also reads a
 * name of its own, reloading it now and then, while the third opens streams and lists files.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/files/file_stream.h"
#include "engine/files/package_password.h"
#include "tests/engine/files/content_folder_fixture.h"
#include "tests/engine/files/package_makers.h"

namespace {

using FileSystemThreadsTest = ContentFolderTest;

// Two threads get, check and release the same and different names (loose and
// packaged) while a third streams; every holder must see intact bytes.
TEST_F(FileSystemThreadsTest, HoldersOnSeveralThreadsKeepIntactBytes)
{
    WriteFile("pack/shared.txt", std::string(4096, 's'));
    WriteFile("pack/packed.txt", std::string(2048, 'p'));
    MakePackage("pack", PackagePassword());
    std::filesystem::rename("pack.pak", "content.pak");
    WriteFile("content/loose.txt", std::string(3000, 'l'));
    WriteFile("content/stream.txt", std::string(1000, 'r'));
    m_files->Mount("content");

    std::atomic<int> faults{0};
    // A null, a wrong size or a wrong byte counts one fault per call. The release runs on every
    // path, so the holds stay balanced.
    auto check = [&](const char* name, size_t size, char fill) {
        size_t got = 0;
        const uint8_t* data = m_files->GetData(name, &got);
        if (data == nullptr || got != size) {
            ++faults;
        } else {
            for (size_t i = 0; i < size; ++i) {
                if (data[i] != static_cast<uint8_t>(fill)) {
                    ++faults;
                    break;
                }
            }
        }
        m_files->ReleaseData(data);
    };
    auto worker = [&](const char* own, size_t size, char fill) {
        for (int i = 0; i < 300; ++i) {
            check("shared.txt", 4096, 's');
            check(own, size, fill);
            // True for i = 0, 50 and so on to 250, six reloads per worker, each released at once.
            if (i % 50 == 0)
                m_files->ReleaseData(m_files->ReloadData(own, nullptr));
        }
    };
    std::thread first(worker, "packed.txt", 2048, 'p');
    std::thread second(worker, "loose.txt", 3000, 'l');
    std::thread streamer([&] {
        for (int i = 0; i < 300; ++i) {
            FileStream stream("stream.txt");
            char buffer[256];
            size_t total = 0;
            // The 1000 bytes should come as three reads of 256 and one of 232, then a 0 ends the
            // loop.
            while (size_t n = stream.Read(buffer, sizeof buffer))
                total += n;
            if (total != 1000)
                ++faults;
            // Two names from the package and two from the folder.
            if (m_files->ListFiles("", ".txt").size() != 4)
                ++faults;
        }
    });
    // The threads use locals by reference, so they must end before this function does.
    first.join();
    second.join();
    streamer.join();
    EXPECT_EQ(faults.load(), 0);
}

} // namespace
