/*
 * Builds the small world that the store tests run in: packs written into a package folder,
 * launches driven to their end, and a record of what the server was asked. Everything that takes
 * time goes through Await, which alternates short sleeps with frames, so that background threads
 * and routines both get on.
 */
#include "resources/store_fixture.h"

#include "engine/assets/plain_assets.h"
#include "engine/core/folders.h"
#include "engine/core/rng.h"
#include "resources/downloads/web_request_download.h"
#include "resources/resources_manager.h"

namespace {

std::string TextPath(const std::string& pack, const std::string& name) {
    return (pack == store::MAIN_PACK ? "Assets/MainApp/" : "Assets/Game//") + name + ".txt";
}

}  // namespace

StoreTest::StoreTest() {
    SetSettings("{}");
    folders::SetPackage(package);
    UseResources({{"SettingAsset.json", "{}"}, {"Notes/BuiltIn.txt", "built in"}});
    WebRequestDownload::SetClock(clock);
}

BundleContents StoreTest::TextBundle(const std::string& pack, const std::string& name, const std::string& text) {
    // The name repeats as folder and file: "kites" and "red" give "kites/red/red".
    return {.name = fmt::format("{0}/{1}/{1}", pack, name), .assets = {{TextPath(pack, name), ".txt", text}}};
}

std::string StoreTest::LoadText(const std::string& pack, const std::string& name) {
    const auto asset = ResourcesManager::Load<TextAsset>(TextPath(pack, name));
    return asset ? asset->text : "none";
}

std::string StoreTest::Noise(size_t size) {
    // The size is also the seed, so a given size yields the same bytes in every run.
    RandomStream stream(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(stream.Bits());
    return bytes;
}

StoreTest::Files StoreTest::Tree(const Path& root) {
    Files tree;
    std::error_code missing;
    // With the error code a missing root gives an empty tree instead of an exception. Folders are
    // not recorded, so an empty one goes unnoticed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        if (entry.is_regular_file()) tree[entry.path().lexically_relative(root)] = *files::Read(entry);
    }
    return tree;
}

void StoreTest::Ship(const PackContents& pack) const {
    // Files of an earlier shipment would otherwise stay beside the new ones. The store is left as
    // it is.
    remove_all(package / "AssetBundle" / pack.name);
    WritePack(pack, package / "AssetBundle");
}

AssetBundleManager& StoreTest::LaunchMain() {
    AssetBundleManager& manager = *AssetBundleManager::Instance();
    manager.Relaunch();
    Await([&] { return manager.WaitForLaunch(); });
    return manager;
}

AssetBundleSubGameManager& StoreTest::LaunchSubGame(const std::string& pack) {
    AssetBundleSubGameManager& manager = *AssetBundleSubGameManager::Instance();
    manager.Launch(pack);
    Await([&] { return manager.WaitForLaunch(); });
    return manager;
}

void StoreTest::Await(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // Real time, not the hand-moved clock, which could stand still and never reach a deadline.
    const auto deadline = steady_clock::now() + seconds(60);
    while (!condition()) {
        if (steady_clock::now() > deadline) throw std::runtime_error("the condition never held");
        std::this_thread::sleep_for(microseconds(200));
        RunFrames();
    }
}

void StoreTest::RunToEnd(Routine routine) {
    const RoutineHandle handle = runner.StartRoutine(std::move(routine));
    Await([&] { return !handle.IsRunning(); });
}

std::vector<TestServer::Request> StoreTest::TakeRequests() {
    const auto all = server.Requests();
    // The exchange returns the old count and stores the new one: after 3 taken requests out of 5,
    // the last two are returned and the next call starts at 5.
    return {all.begin() + std::exchange(requestsTaken, all.size()), all.end()};
}

std::vector<std::string> StoreTest::TakeRequestedPaths() {
    std::vector<std::string> paths;
    for (const TestServer::Request& request : TakeRequests()) paths.push_back(request.path);
    return paths;
}
