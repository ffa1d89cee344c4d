/*
 * Tests what reaches the disk and what is read back: a block cipher against a published example, a
 * key-value store under disk failures and damaged input, and the messages of the JSON content
 * reader. The store's tests work in a TemporaryDirectory of their own, prepare or limit the file
 * at `path`, and then look at the file itself as well as at the store's answers. Their common rule
 * is that old content is kept, in place or in a copy, when something goes wrong.
 */
#include "platform/host/TemporaryDirectory.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/ContentNode.h"
#include "platform/storage/KeyValueFile.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Two digits make one byte; `std::stoi` throws if it finds no digit at all.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Cipher, MatchesThePublishedVector) {
    // NIST SP 800-38A, F.2.1.
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                      iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string enciphered = Cipher::Encrypt(plain, key, iv);

    // The published vector has no padding, so just its two blocks of 16 bytes are compared.
    // Padding adds a whole third block even to text that fills its blocks: 32 + 16 = 48.
    EXPECT_EQ(enciphered.substr(0, 32), FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
    EXPECT_EQ(enciphered.size(), 48u);
    EXPECT_EQ(Cipher::Decrypt(enciphered, key, iv), plain);
    // 40 bytes are two and a half blocks, and five bytes fit no AES key length.
    EXPECT_THROW(Cipher::Decrypt(enciphered.substr(0, 40), key, iv), StorageError);
    EXPECT_THROW(Cipher::Decrypt(enciphered, "short", iv), StorageError);
}

TEST(KeyValueFile, AFullDiskLeavesTheOldFileAndTheNextFlushTriesAgain) {
    LogCapture log;
    const TemporaryDirectory directory;
    const std::string path = directory.Path() + "/store";
    KeyValueFile store{path, Files::Access::Usual};
    store.SetInt("count", 3);
    ASSERT_TRUE(store.Flush());

    store.SetString("text", std::string(5000, 'x'));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit, to 100 bytes. The hard one stays, as a process without
    // privileges could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // The default action of this signal ends the process; with it ignored, the write fails with an
    // error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = store.Flush();
    // Lifted before the first expectation, since the limit holds for any file the process writes,
    // a test report too.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(Files::Read(path), R"({"count":3})");
    // Nothing was set in between, so the text reaches the file only if the failed flush left it
    // marked as unsaved.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueFile(path, Files::Access::Usual).GetString("text").size(), 5000u);
}

TEST(KeyValueFile, ADamagedFileIsSetAside) {
    // Nothing at all, an object cut short, and two texts that are valid JSON but no object.
    for (const char* bytes : {"", R"({"count":3,"other":)", "3", "[]"}) {
        LogCapture log;
        const TemporaryDirectory directory;
        const std::string path = directory.Path() + "/store";
        Files::Write(path, bytes);
        EXPECT_EQ(KeyValueFile(path, Files::Access::Usual).GetInt("count", -1), -1);
        EXPECT_EQ(Files::Read(path + ".damaged-1"), bytes);
    }
}

TEST(KeyValueFile, AValueOfTheWrongTypeIsItsKeysDefaultAndTheFileIsKeptAsItWas) {
    LogCapture log;
    const TemporaryDirectory directory;
    const std::string path = directory.Path() + "/store";
    // 2147483648 is one more than the largest 32-bit `int`, so it is refused just as `true` and
    // 1.5 are.
    const std::string bytes =
        R"({"count":3,"list":[],"large":2147483648,"flag":true,"fraction":1.5,"none":null,"text":"t"})";
    Files::Write(path, bytes);
    {
        KeyValueFile store{path, Files::Access::Usual};
        EXPECT_EQ(store.GetInt("count"), 3);
        EXPECT_EQ(store.GetString("text"), "t");
        for (const char* key : {"list", "large", "flag", "fraction", "none"}) {
            EXPECT_FALSE(store.Has(key)) << key;
            EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(path + ": " + key + ": "))) << key;
        }
        EXPECT_EQ(Files::Read(path + ".damaged-1"), bytes);
        // Afterwards the file holds the usable entries; the five refused keys are gone from it,
        // and their old values remain in the copy.
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Files::Read(path), R"({"count":3,"text":"t"})");
    // Opened again, the file has nothing wrong in it any more, so there is no reason for a second
    // copy.
    KeyValueFile{path, Files::Access::Usual};
    EXPECT_FALSE(Files::Exists(path + ".damaged-2")) << "one copy is enough";
}

TEST(KeyValueFile, AFileThatCannotBeReadIsLeftAloneAndNeverWritten) {
    LogCapture log;
    const TemporaryDirectory directory;
    // A link to itself: the system refuses to open it, whoever the game runs as, and yet a rename would replace it.
    const std::string path = directory.Path() + "/store";
    std::filesystem::create_symlink("store", path);
    KeyValueFile store{path, Files::Access::Usual};
    store.SetInt("count", 3);
    EXPECT_FALSE(store.Flush());

    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(std::filesystem::read_symlink(path), "store");
    EXPECT_FALSE(Files::Exists(path + ".damaged-1"));
    // The second part comes from the system's own text for ELOOP, so the log gives the reason too.
    EXPECT_THAT(log.errors,
                testing::Contains(testing::AllOf(HasSubstr(path + " cannot be read"), HasSubstr("symbolic links"))));
}

TEST(ContentFile, AnErrorNamesTheFileTheKeyAndTheProblem) {
    // Asks for `boxes` and the `size` of each, which makes another key, such as "sise", an unknown
    // one.
    const auto readSizes = [](const ContentNode& root) {
        return root["boxes"].List([](const ContentNode& box) { return box["size"].As<int>(); });
    };
    // In a path like boxes[1][2].size the indices count from zero through nested lists, and lists
    // closed earlier leave no trace in it. The last case nests 100000 lists, which must end in an
    // error and not in an exhausted stack; just the beginning of its path is compared.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {R"({"boxes":[{"size":1},{}]})", "boxes.json: boxes[1].size: is missing"},
        {R"({"boxes":[{"size":1.5}]})", "boxes.json: boxes[0].size: must be a whole number"},
        {R"({"boxes":[{"size":1,"sise":2}]})", "boxes.json: boxes[0].sise: is not a known key"},
        {R"({"boxes":[)", "boxes.json: not valid JSON"},
        {R"({"boxes":[{"size":1},{"size":1,"size":2}]})", "boxes.json: boxes[1].size: is given twice in one object"},
        {R"({"boxes":[[1,{"a":[]}],[2,[],{"size":1,"size":2}]]})",
         "boxes.json: boxes[1][2].size: is given twice in one object"},
        {R"({"boxes":[],"boxes":[]})", "boxes.json: boxes: is given twice in one object"},
        {R"({"boxes":[{"size":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}",
         "boxes.json: boxes[0].size[0][0][0]"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { ContentFile("boxes.json", broken.text).Read(readSizes); },
                    ThrowsMessage<ContentError>(HasSubstr(broken.message)));
    }
}

}  // namespace
