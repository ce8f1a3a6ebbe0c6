/*
 * Packs every score and recipe among the sources as encoded audio clips. The files are first read
 * one after another to list a Job for each clip, and the jobs are then rendered in parallel, each
 * from its own reading of its file. Both kinds of source end in the same Job, so caching, encoding
 * and naming are shared.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/audio/audio_clip.h"
#include "pack/packer.h"
#include "pack/sound/encoder.h"
#include "pack/sound/recipe.h"
#include "pack/sound/score.h"
#include "pack/stages.h"

namespace {

/// Runs `work`, and reports a fault in the source by its file and line.
template <class Work>
auto Within(const SourceFile& source, Work work) {
    try {
        return work();
    } catch (const YAML::Exception& error) {
        // The YAML library counts lines from 0. Exceptions of other types pass through without a
        // place.
        throw std::runtime_error(fmt::format("{}:{}: {}", source.path.string(), error.mark.line + 1, error.msg));
    }
}

/// One clip to be rendered.
struct Job {
    SourceFile source;
    std::string clip;
    /// All the text that the clip depends on.
    std::string key;
    /// Takes its own reading of the file, because threads cannot share one.
    std::function<sound::Channels(const YAML::Node& file)> render;
};

void ListRecipes(const SourceFile& source, std::vector<Job>& jobs) {
    for (const auto& entry : YAML::LoadFile(source.path)) {
        const std::string name = entry.first.Scalar();
        const std::vector<std::string> clips = sound::ClipNames(name, entry.second);
        for (size_t variant = 0; variant < clips.size(); ++variant) {
            // Captured by value, because the job runs long after this loop has ended.
            const auto render = [name, variant](const YAML::Node& file) {
                return sound::Channels{sound::RenderRecipe(file[name], variant)};
            };
            // The text is that of the whole recipe, so a change to one variant alters the key of
            // all its clips, but not those of other recipes in the file.
            jobs.push_back({source, clips[variant], YAML::Dump(entry.second), render});
        }
    }
}

void ListArrangements(const SourceFile& source, std::vector<Job>& jobs) {
    const YAML::Node score = YAML::LoadFile(source.path);
    for (const std::string& name : sound::ArrangementNames(score)) {
        const auto render = [name](const YAML::Node& file) { return sound::RenderArrangement(file, name); };
        jobs.push_back({source, name, YAML::Dump(score), render});
    }
}

}  // namespace

void PackSounds(Packer& packer) {
    std::vector<Job> jobs;
    for (const SourceFile& source : packer.Sources("music", ".yaml")) {
        Within(source, [&] { ListArrangements(source, jobs); });
    }
    for (const SourceFile& source : packer.Sources("sounds", ".yaml")) {
        Within(source, [&] { ListRecipes(source, jobs); });
    }
    ForEachInParallel(jobs, [&](const Job& job) {
        const auto render = [&] { return sound::Encode(job.render(YAML::LoadFile(job.source.path))); };
        // Variants of one recipe share their text, so the clip's name is needed to tell their keys
        // apart.
        const std::string key = job.clip + "\n" + job.key;
        packer.Add(AudioClip::FileName(job.clip),
                   packer.Cached("sound", key, [&] { return Within(job.source, render); }));
    });
}
