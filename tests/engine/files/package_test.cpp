/*
 * Builds packages with each maker and method, damages some on purpose, and reads them through a
 * mounted FileSystem or straight through Package. Tests that mount a package delete its loose
 * folder first, so bytes that come back can only be from the package. Unreadable entries must read
 * as null, log one line each without the password, and cause no large allocation when their sizes
 * lie.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "build_config.h"
#include "engine/files/package.h"
#include "engine/files/package_password.h"
#include "tests/engine/files/content_folder_fixture.h"
#include "tests/engine/files/package_makers.h"
#include "tests/support/log_capture.h"

namespace {

// Fixed text that can be compared exactly: steps of 7 through the alphabet give "ahovc" for i = 0
// to 4, with one letter more of shift every 13 characters.
std::string Repeated(size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i)
        text += static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return text;
}

class PackageTest : public ContentFolderTest
{
protected:
    // Packages each unreadable in its own way, mounted: "w.txt" under a wrong
    // password, "p.txt" not encrypted, "b.txt" with a flipped data byte, and
    // "garbage.pak" no archive at all.
    void MountUnreadablePackages();
};

TEST_F(PackageTest, EveryMakerAndMethodReads)
{
    const std::string big = Repeated(5000);
    const struct
    {
        PackMaker maker;
        PackMethod method;
    } cases[] = {
        {PackMaker::kInfoZip, PackMethod::kDeflate},
        {PackMaker::kInfoZip, PackMethod::kStore},
        {PackMaker::kPackWriter, PackMethod::kDeflate},
        {PackMaker::kPackWriter, PackMethod::kStore},
    };
    for (const auto& c : cases) {
        // zip adds to an archive that already exists, so the package of the round before must be
        // gone or its entries would remain.
        std::filesystem::remove_all("content");
        std::filesystem::remove("content.pak");
        WriteFile("content/ui/big.txt", big);
        WriteFile("content/small.txt", "small");
        MakePackage("content", PackagePassword(), c.maker, c.method);
        std::filesystem::remove_all("content");

        // A new file system forgets the entries mounted in the round before.
        m_files = std::make_unique<FileSystem>();
        m_files->Mount("content");
        // Names the failing case as a number from 0 to 3: kPackWriter with kStore is 1 * 2 + 1 =
        // 3.
        const int label = static_cast<int>(c.maker) * 2 + static_cast<int>(c.method);
        EXPECT_EQ(Read("big.txt"), big) << label;
        EXPECT_EQ(Read("small.txt"), "small") << label;
        std::vector<std::string> paths;
        for (const ListedFile& file : m_files->ListFiles("", ""))
            paths.push_back(file.path);
        EXPECT_EQ(paths, (std::vector<std::string>{"small.txt", "ui/big.txt"})) << label;
    }
}

TEST_F(PackageTest, PasswordOverrideComesFromTheEnvironment)
{
    ASSERT_EQ(setenv("KALVERIN_PACKAGE_PASSWORD", "another password", 1), 0);
    EXPECT_TRUE(PackagePassword() == "another password") << "the override was not taken";
    ASSERT_EQ(setenv("KALVERIN_PACKAGE_PASSWORD", "", 1), 0);
    // Empty: the build's own, compared without printing it.
    EXPECT_TRUE(PackagePassword() == KALVERIN_PACKAGE_PASSWORD) << "not the build's password";
    // The environment belongs to the whole process, so an override left here would change the
    // password for later tests.
    unsetenv("KALVERIN_PACKAGE_PASSWORD");
}

void PackageTest::MountUnreadablePackages()
{
    WriteFile("wrong/w.txt", Repeated(300));
    MakePackage("wrong", "not the package password", PackMaker::kInfoZip);
    WriteFile("plain/p.txt", Repeated(300));
    ASSERT_EQ(std::system("cd plain && zip -q -r -D ../plain.pak ."), 0);
    WriteFile("broken/b.txt", Repeated(3000));
    // Stored, so that about 3000 bytes of data surely cover offset 1500. Deflate could shrink this
    // repeating text to end before it.
    MakePackage("broken", PackagePassword(), PackMaker::kPackWriter, PackMethod::kStore);
    WriteFile("garbage.pak", "PK\x03\x04 not really an archive");
    {
        // Flip one byte in the middle of the stored entry's data.
        std::fstream file("broken.pak", std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(1500);
        const char byte = static_cast<char>(file.get());
        // The read moved the position to 1501, and a file stream needs a seek between reading and
        // writing anyway. The XOR below changes the byte whatever its value was.
        file.seekp(1500);
        file.put(static_cast<char>(byte ^ 0x20));
    }
    for (const char* folder : {"wrong", "plain", "broken", "garbage"}) {
        std::filesystem::remove_all(folder);
        m_files->Mount(folder);
    }
}

TEST_F(PackageTest, UnreadableEntriesGiveNull)
{
    MountUnreadablePackages();
    EXPECT_EQ(Read("w.txt"), "<null>");               // wrong password
    EXPECT_EQ(Read("p.txt"), "<null>");               // not encrypted
    EXPECT_EQ(Read("b.txt"), "<null>");               // CRC mismatch
    // Listing does not need readable data, so the three broken entries still count.
    EXPECT_EQ(m_files->ListFiles("", "").size(), 3u); // nothing from the garbage file
}

TEST_F(PackageTest, EachUnreadableInputLogsOneLineWithoutThePassword)
{
    // The capture starts before mounting because the garbage package has no entry to read, so its
    // line comes from the mount.
    LogCapture log;
    MountUnreadablePackages();
    m_files->Mount("absent"); // no folder and no package: an ordinary miss
    for (const char* name : {"w.txt", "p.txt", "b.txt"})
        Read(name);
    const struct
    {
        const char* file;
        const char* reason;
    } cases[] = {
        {"garbage.pak: ", "; treated as missing"},
        {"wrong.pak:w.txt: ", "wrong password"},
        {"plain.pak:p.txt: ", "not encrypted"},
        {"broken.pak:b.txt: ", "damaged data"},
    };
    for (const auto& c : cases) {
        const std::vector<LogCapture::Line> lines = log.Matching(c.file);
        ASSERT_EQ(lines.size(), 1u) << c.file << "\n" << log.Text();
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
        // Searching backwards from position 0 can only match at the very start of the line.
        EXPECT_EQ(lines[0].text.rfind("files: ", 0), 0u) << lines[0].text;
    }
    // One line per case and no more, so the absent folder logged nothing.
    EXPECT_EQ(log.Lines().size(), std::size(cases)) << log.Text();
    EXPECT_EQ(log.Text().find(PackagePassword()), std::string::npos);
}

// The peak resident size of this process, in MiB.
long PeakResidentMib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this value in KiB. It is a high-water mark that does not fall when memory is
    // freed, so only its growth says anything.
    return usage.ru_maxrss / 1024;
}

// Packs one stored entry, overwrites its directory sizes (compressed 0:
// kept), and reads it. The peak resident size tells whether the claimed
// size was allocated; each test runs in its own process under CTest.
class PackageClaimTest : public ContentFolderTest
{
protected:
    void ExpectNothingAllocated(uint32_t compressed, uint32_t size)
    {
        WriteFile("claim/c.txt", Repeated(400));
        MakePackage("claim", PackagePassword(), PackMaker::kPackWriter, PackMethod::kStore);
        std::filesystem::remove_all("claim");
        std::ifstream in("claim.pak", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // The signature of a zip central directory record. Its compressed size lies 20 bytes in
        // and its uncompressed size 24 bytes in.
        const size_t central = bytes.find("PK\x01\x02");
        ASSERT_NE(central, std::string::npos);
        // Writes the value low byte first, as zip stores numbers: 0x7FFF0000 becomes 00 00 FF 7F.
        auto put32 = [&bytes](size_t at, uint32_t value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>(value >> (8 * i));
        };
        if (compressed != 0)
            put32(central + 20, compressed);
        put32(central + 24, size);
        std::ofstream("claim.pak", std::ios::binary) << bytes;

        const std::unique_ptr<Package> package = Package::Open("claim.pak", PackagePassword());
        ASSERT_NE(package, nullptr);
        // Taken after the package is open, so that only the growth caused by Read is measured.
        const long before = PeakResidentMib();
        EXPECT_TRUE(package->Read(0).Empty());
        // The claimed 0x7FFF0000 bytes are almost 2048 MiB, so filling a buffer of that size would
        // pass this bound by far, while ordinary growth stays below it.
        EXPECT_LT(PeakResidentMib() - before, 256);
    }
};

TEST_F(PackageClaimTest, CompressedSizeBeyondTheFileAllocatesNothing)
{
    // Both fields make the same claim, so they agree with each other and only the real length of
    // the file shows that it is false.
    ExpectNothingAllocated(0x7FFF0000u, 0x7FFF0000u);
}

TEST_F(PackageClaimTest, ExpansionBeyondDeflatesLimitAllocatesNothing)
{
    // The true compressed size stays, so some 400 bytes claim to expand to almost 2 GiB. That is
    // millions to one, where deflate cannot pass about 1032 to one.
    ExpectNothingAllocated(0, 0x7FFF0000u);
}

TEST_F(PackageTest, FolderEntriesAreSkipped)
{
    WriteFile("content/sub/deeper/x.txt", "x");
    // Run by hand without -D, so that zip also writes entries for "sub/" and "sub/deeper/". The
    // single entry expected below means both were skipped.
    ASSERT_EQ(
        std::system(
            ("cd content && zip -q -r -P '" + PackagePassword() + "' ../content.pak .").c_str()),
        0);
    const std::unique_ptr<Package> package = Package::Open("content.pak", PackagePassword());
    ASSERT_NE(package, nullptr);
    const std::vector<Package::Entry> entries = package->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "sub/deeper/x.txt");
    const FileBuffer bytes = package->Read(entries[0].index);
    EXPECT_EQ(AsText(bytes.bytes.get(), bytes.size), "x");
    // An index past the entries gives an empty buffer.
    EXPECT_TRUE(package->Read(999).Empty());
}

TEST_F(PackageTest, ToolPacksAFolderIntoItsPackage)
{
    WriteFile("content/textures/t.png", "texture");
    WriteFile("content/.git/ignored", "no");
    // The trailing slash must not get into the package's name, since the mount below looks for
    // "content.pak".
    const std::string command = std::string(PACK_TOOL) + " content/";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Without a folder the tool must fail. system() returns a wait status, from which the macro
    // takes the exit code.
    EXPECT_NE(WEXITSTATUS(std::system((std::string(PACK_TOOL) + " 2>/dev/null").c_str())), 0);
    std::filesystem::remove_all("content");

    m_files->Mount("content");
    EXPECT_EQ(Read("t.png"), "texture");
    // Only the texture is listed, so the dot-folder was left out of the package.
    EXPECT_EQ(m_files->ListFiles("", "").size(), 1u);
}

} // namespace
