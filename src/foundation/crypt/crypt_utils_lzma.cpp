/*
 * Packs and unpacks LZMA files, at once or on a WorkerThread, and recognises packed ones by their
 * first four bytes. The Asyn forms pass the matching plain function to RunOnThread, which converts
 * on the thread and then reports to onFinished or onFailed with the caller's key.
 */
#include "engine/core/logs.h"
#include "engine/core/staged_file.h"
#include "foundation/compression/lzma.h"
#include "foundation/crypt/crypt_utils.h"
#include "foundation/crypt/worker_thread.h"

namespace CryptUtils {
namespace {

void RunOnThread(void (*convert)(const Path&, const Path&), Path inFile, Path outFile, std::string key,
                 ED_1Param<std::string> onFinished, ED_1Param<std::string> onFailed) {
    // Captured by value, because the work outlives this call.
    const auto work = [=] {
        convert(inFile, outFile);
        return key;
    };
    const auto report = [=](std::future<std::string>& result) {
        const ED_1Param<std::string>* callback = &onFinished;
        try {
            // The key is at hand already; `get` is called for the exception that `convert` may
            // have thrown.
            result.get();
        } catch (const std::runtime_error& error) {
            logs::Error("{}: {}", inFile.string(), error.what());
            callback = &onFailed;
        }
        // Called outside the try, so that an exception from onFinished is not taken for a failed
        // conversion.
        if (*callback) (*callback)(key);
    };
    WorkerThread::Run("__LZMAThread__", work, report);
}

}  // namespace

void CompressFileLZMA(const Path& inFile, const Path& outFile) {
    std::ifstream plain = OpenForReading(inFile);
    StagedFile packed(outFile);
    lzma::Encode(plain, file_size(inFile), packed.Stream());
    // Reached only when Encode has not thrown, so a failed packing is never committed.
    packed.Commit();
}

void DecompressFileLZMA(const Path& inFile, const Path& outFile) {
    std::ifstream packed = OpenForReading(inFile);
    StagedFile plain(outFile);
    lzma::Decode(packed, plain.Stream());
    plain.Commit();
}

void CompressFileLZMAAsyn(Path inFile, Path outFile, std::string key, ED_1Param<std::string> onFinished,
                          ED_1Param<std::string> onFailed) {
    RunOnThread(CompressFileLZMA, inFile, outFile, key, onFinished, onFailed);
}

void DecompressFileLZMAAsyn(Path inFile, Path outFile, std::string key, ED_1Param<std::string> onFinished,
                            ED_1Param<std::string> onFailed) {
    RunOnThread(DecompressFileLZMA, inFile, outFile, key, onFinished, onFailed);
}

bool IsLZMACompressFile(const Path& filePath) {
    constexpr std::array<char, 4> OUR_PROPERTIES = {0x5D, 0, 0, 0x40};
    std::array<char, 4> start{};
    // A file of fewer than four bytes throws instead of answering false.
    if (!OpenForReading(filePath).read(start.data(), start.size())) {
        throw std::runtime_error(filePath.string() + " is too short");
    }
    return start == OUR_PROPERTIES;
}

}  // namespace CryptUtils
