// What the foundation writes and reads, against the standard tools.
#include <sstream>

#include "engine/core/text.h"
#include "engine/core/zip.h"
#include "foundation/compression/gzip_output_stream_with_name.h"
#include "foundation/compression/zip_helper.h"
#include "foundation/crypt/crypt_utils.h"
#include "support/engine_test.h"

using namespace CryptUtils;
using testing::HasSubstr;

namespace {

class Formats : public EngineTest {
protected:
    Formats() {
        // The squares make the lines differ, and the characters take three bytes each in UTF-8, so
        // character and byte counts can't be confused unnoticed.
        for (int line = 0; line < 10'000; ++line) content += fmt::format("{} 独角兽\n", line * line);
        files::Write(In("plain"), content);
    }

    Path In(std::string_view name) const { return folder.path / name; }

    /// What a command prints when it is run in the test's folder. It must succeed.
    std::string Run(const std::string& command) const {
        // std::system returns only a status, so the output goes through a file. The parentheses
        // redirect the output of the whole command list, not just its last command.
        EXPECT_EQ(std::system(fmt::format("cd '{}' && ({}) > output", folder.path.string(), command).c_str()), 0)
            << command;
        return *files::Read(In("output"));
    }

    std::string content;
};

TEST_F(Formats, DigestsAndChecksumsAreTheStandardOnes) {
    const auto opensslMd5 = [&](const std::string& source) {
        // With -r openssl prints the digest first and the source after it, so the first 32
        // characters are the digest. They are raised to upper case to match ours.
        return text::Upper(Run(source + " | openssl md5 -r").substr(0, 32));
    };
    EXPECT_EQ(Md5(content), opensslMd5("cat plain"));
    EXPECT_EQ(Md5FromFile(In("plain")), Md5(content));
    // Naming the byte order makes iconv leave out the byte order mark, so the digest covers the
    // text's UTF-16 units alone.
    EXPECT_EQ(Md5(content, Encoding::Utf16), opensslMd5("iconv -f UTF-8 -t UTF-16LE plain"));
    EXPECT_EQ(Md5("a独b", Encoding::Ascii), Md5("a?b"));
    EXPECT_THROW(Md5FromFile(In("missing")), std::runtime_error);

    // The well-known check value of this CRC. Its top bit is set, so as a signed result it is
    // negative, hence the cast.
    EXPECT_EQ(CRC32("123456789"), static_cast<int32_t>(0xCBF43926));
    // A gzip file ends in the CRC and the length, four bytes each with the lowest first. The first
    // half of the last eight bytes is therefore the CRC, in the order the Base64 text must have.
    EXPECT_EQ(CRC32Base64FromFile(In("plain")), Run("gzip -c plain | tail -c 8 | head -c 4 | openssl base64 -A"));
}

TEST_F(Formats, OpensslDecryptsWhatWeEncrypt) {
    struct Case {
        const char *type, *cipher, *key, *iv, *masks;
    };
    constexpr Case CASES[] = {{"C", "des-ede3-cbc", "0123456789abcdefghijklmn", "ABCDEFGH", "\x35\x6A"},
                              {"C", "des-ede-cbc", "0123456789abcdef", "ABCDEFGH", "\x35\x6A"},
                              {"T", "aes-128-cbc", "0123456789abcdef", "ABCDEFGHIJKLMNOP", "\x4D\x17"},
                              {"T", "aes-256-cbc", "0123456789abcdef0123456789ABCDEF", "ABCDEFGHIJKLMNOP", "\x4D\x17"}};
    const auto hex = [](std::string_view bytes) {
        // openssl takes the key and the vector in hexadecimal, so the shell converts them. The
        // newline reaches tr as a real one inside the quotes, and is deleted along with the
        // blanks.
        return fmt::format("$(printf {} | od -An -tx1 | tr -d ' \n')", bytes);
    };
    const std::string secret = "an egg for 独角兽";
    for (const auto& [type, cipher, key, iv, masks] : CASES) {
        const std::string sealed = Encrypt(secret, key, iv, type);
        std::string opened =
            Run(fmt::format("printf {} | openssl enc -d -a -A -{} -K {} -iv {}", sealed, cipher, hex(key), hex(iv)));
        // openssl undoes only the cipher. The text was also XORed with two alternating bytes, so
        // bytes 0, 2, 4 take the first mask and bytes 1, 3, 5 the second.
        for (size_t index = 0; index < opened.size(); ++index) opened[index] ^= masks[index % 2];
        EXPECT_EQ(opened, secret) << cipher;
        EXPECT_EQ(Decrypt(sealed, key, iv, type), secret);
        // Four Base64 characters are three bytes. The 20-byte secret pads to 24 bytes with the DES
        // ciphers and 32 with AES, which leaves 21 or 29: no whole number of blocks.
        EXPECT_THROW(Decrypt(sealed.substr(4), key, iv, type), std::invalid_argument);
        EXPECT_THROW(Encrypt(secret, "short", iv, type), std::invalid_argument);
    }
    EXPECT_EQ(Encrypt(secret, "", "", "N"), secret);
    EXPECT_THROW(Encrypt(secret, "", "", "X"), std::invalid_argument);
}

TEST_F(Formats, LzmaGoesBothWaysWithXz) {
    // The empty string covers a file with no content, which still has to be recognised as LZMA and
    // unpacked.
    for (const std::string& bytes : {content, std::string()}) {
        files::Write(In("plain"), bytes);
        CompressFileLZMA(In("plain"), In("ours"));
        EXPECT_TRUE(IsLZMACompressFile(In("ours")));
        EXPECT_TRUE(Run("xz --format=lzma -dc ours") == bytes);
        Run("xz --format=lzma -c plain > theirs");
        for (const char* packed : {"ours", "theirs"}) {
            DecompressFileLZMA(In(packed), In("back"));
            EXPECT_TRUE(files::Read(In("back")) == bytes) << packed;
        }
    }
}

TEST_F(Formats, JobsOnThreadsKeepTheirOwnResultsAndAFailureIsNoSuccess) {
    CompressFileLZMA(In("plain"), In("whole"));
    files::Write(In("half"), files::Read(In("whole"))->substr(0, 5000));
    files::Write(In("good"), "good");
    std::vector<std::string> heard;
    // The prefix is captured by value because the callback runs long after hear has returned;
    // heard lives in the test, which waits for all four results.
    const auto hear = [&](std::string prefix) {
        return [&heard, prefix](const std::string& result) { heard.push_back(prefix + result); };
    };
    Md5FromFileAsyn(In("plain"), hear("long "));
    Md5Asyn("short", hear("short "));
    DecompressFileLZMAAsyn(In("whole"), In("back"), "whole", hear("done "), hear("failed "));
    // The target already has content, and a job that fails halfway must neither damage it nor call
    // the success callback.
    DecompressFileLZMAAsyn(In("half"), In("good"), "half", hear("done "), hear("failed "));
    RunUntil([&] { return heard.size() == 4; });
    EXPECT_THAT(heard, testing::UnorderedElementsAre("long " + Md5(content), "short " + Md5("short"), "done whole",
                                                     "failed half"));
    EXPECT_EQ(files::Read(In("good")), "good");
}

TEST_F(Formats, ZipGoesBothWaysWithUnzip) {
    // The folder's own path occurs again inside it.
    const Path echo = In("tree") / In("tree").relative_path() / "echo";
    files::Write(echo, "echo");
    files::Write(In("tree/top"), content);
    ZipHelper::CreateZip(In("tree/"), In("ours.zip"));
    Run("unzip -q ours.zip -d unzipped && diff -r tree unzipped");

    // The empty folder has no file to bring it into being, so it must be created from its own
    // entry; diff -r would report it missing.
    Run("mkdir tree/empty && cd tree && zip -qr ../theirs.zip .");
    ZipHelper::UnzipFile(In("theirs.zip"), In("extracted/"));
    Run("diff -r tree extracted");

    // A parent step, an absolute path and a parent step with a backslash: each must be refused
    // before anything is written outside the target folder.
    for (const std::string& name : {std::string("../escaped"), In("escaped").string(), std::string("..\\escaped")}) {
        files::Write(In("hostile.zip"), MakeZip({{name, "x"}}, false));
        EXPECT_THROW(ZipHelper::UnzipFile(In("hostile.zip"), In("extracted/")), std::runtime_error) << name;
    }
    EXPECT_FALSE(files::Exists(In("escaped")));
}

TEST_F(Formats, GzipReadsOurStreamAndItsName) {
    std::ostringstream packed;
    GZipOutputStreamWithName stream(packed, "named.txt", "a comment");
    stream.SetLevel(1);
    stream.Write(content);
    // The level changes in mid-stream, yet gzip must read both parts as one text.
    stream.SetLevel(9);
    stream.Write(content);
    stream.Finish();
    EXPECT_THROW(stream.Write("late"), std::logic_error);
    EXPECT_THAT(packed.str(), HasSubstr("a comment"));
    files::Write(In("packed.gz"), packed.str());
    // -N restores the name stored in the header, so named.txt exists only if the stream wrote it
    // correctly.
    EXPECT_TRUE(Run("gzip -dN packed.gz && cat named.txt") == content + content);
}

}  // namespace
