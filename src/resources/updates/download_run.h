#pragma once

#include "engine/core/logs.h"
#include "engine/scene/component.h"
#include "resources/downloads/asset_bundle_downloader.h"
#include "resources/downloads/url_verifier.h"

/// What the two pack downloaders share: a run of steps, its progress and events, and stopping it. `State` has None,
/// Completed, Failed, Cancel and Abort. A handler may stop the run, or from `OnDone` start another.
template <class Self, class State>
class DownloadRun : public Component {
public:
    using emState = State;
    using Urls = std::vector<std::string>;

    void CancelDownload() { Stop(State::Cancel, &AssetBundleDownloader::Cancel); }
    void AbortDownload() { Stop(State::Abort, &AssetBundleDownloader::Abort); }

    /// Back to the state of a new one. A run that is under way is dropped without a word.
    virtual void Reset() {
        Halt(&AssetBundleDownloader::Cancel);
        IsDone = false;
        ErrorCode = emErrorCode::None;
        CurrentState = State::None;
        CurrentStateCompleteValue = CurrentStateTotalValue = 0;
        currentUrl.clear();
    }

    bool IsFailed() const { return ErrorCode != emErrorCode::None; }

    /// For every change of state or progress.
    Event<Self&> OnUpdate;
    Event<Self&> OnDone;
    Event<Self&, emErrorCode, const std::string&> OnError;

    bool IsDone = false;
    emErrorCode ErrorCode = emErrorCode::None;
    State CurrentState = State::None;
    float CurrentStateCompleteValue = 0;
    float CurrentStateTotalValue = 0;

protected:
    struct Step {
        State state;
        Routine (Self::*run)();
        bool evenAfterError = false;
    };

    bool IsUnderWay() const { return !IsDone && CurrentState != State::None; }

    void Begin(std::vector<Step> steps) {
        // A cancelled download may still be at the files that this run is about to write.
        if (const auto earlier = std::exchange(bundles, nullptr)) earlier->Abort();
        StartRoutine(RunSteps(std::move(steps)));
    }

    // Await what these three answer: when a handler has stopped the run, its routine ends there.

    Wait UpdateState(State state) {
        // A new step starts from nothing: the values of the one before would have it begin part done.
        if (state != CurrentState) CurrentStateCompleteValue = CurrentStateTotalValue = 0;
        CurrentState = state;
        return Announce([this] { OnUpdate.Fire(AsSelf()); });
    }

    Wait UpdateCompleteValue(float current, float total) {
        CurrentStateCompleteValue = current;
        CurrentStateTotalValue = total;
        return UpdateState(CurrentState);
    }

    Wait Error(emErrorCode code, std::string_view message = "") {
        ErrorCode = code;
        logs::Error("{}{}{}", NameOf(code), message.empty() ? "" : " - ", message);
        return Announce([&] { OnError.Fire(AsSelf(), code, std::string(message)); });
    }

    /// Sets `currentUrl` to the folder that the chosen server has the pack in, or fails with `InvalidURL`.
    Routine ChooseUrl(std::function<std::string(const std::string&)> folderOn, std::string messageIfNone) {
        Urls folders;
        for (const std::string& server : urlGroup) folders.push_back(folderOn(server));
        URLVerifier verifier(folders);
        verifier.Start();
        do {
            co_await NextFrame();
        } while (!verifier.IsDone());
        currentUrl = verifier.URL();
        if (currentUrl.empty()) {
            co_await Error(emErrorCode::InvalidURL, messageIfNone);
        } else {
            co_await UpdateCompleteValue(1, 1);
        }
    }

    Routine FetchBundles(Path root, std::vector<std::string> names, std::shared_ptr<ResourcesManifest> manifest,
                         std::string messageIfFailed) {
        bundles = AssetBundleDownloader::Create(currentUrl);
        bundles->Start(root, names, manifest);
        while (!bundles->IsDone()) {
            co_await UpdateCompleteValue(bundles->CompletedSize(), bundles->TotalSize());
            co_await NextFrame();
        }
        if (bundles->IsFailed()) co_await Error(emErrorCode::DownloadAssetBundleFailed, messageIfFailed);
    }

    Urls urlGroup;
    std::string currentUrl;
    /// The single file that is being fetched, and the bundles of the latest run.
    std::shared_ptr<WebRequestDownload> file;
    std::shared_ptr<AssetBundleDownloader> bundles;

private:
    using HowToStop = void (AssetBundleDownloader::*)();

    Self& AsSelf() { return static_cast<Self&>(*this); }
    void OnDestroy() override { Halt(&AssetBundleDownloader::Abort); }

    Routine RunSteps(std::vector<Step> steps) {
        for (const Step& step : steps) {
            if (step.state != CurrentState) co_await UpdateState(step.state);
            if (step.evenAfterError || !IsFailed()) co_await std::invoke(step.run, AsSelf());
        }
        co_await UpdateState(IsFailed() ? State::Failed : State::Completed);
        Done();
    }

    void Done() {
        IsDone = true;
        OnDone.Fire(AsSelf());
    }

    void Stop(State state, HowToStop how) {
        Halt(how);
        CurrentState = state;
        OnUpdate.Fire(AsSelf());
        Done();
    }

    void Halt(HowToStop how) {
        ++halts;
        StopRoutines();
        if (const auto fetching = std::exchange(file, nullptr)) fetching->Abort();
        if (bundles) std::invoke(how, *bundles);
    }

    Wait Announce(const std::function<void()>& fire) {
        const int haltsBefore = halts;
        fire();
        return Until([goesOn = halts == haltsBefore] { return goesOn; });
    }

    int halts = 0;
};
