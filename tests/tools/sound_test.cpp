#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_decoder.h"
#include "engine/scene/template.h"
#include "pack/pipeline.h"
#include "pack/sound/mastering.h"
#include "tools/content_folder.h"

namespace {

using namespace sound;
using testing::HasSubstr;

Channels Decode(const std::string& name) {
    const auto clip = assets::Load<AudioClip>(name);
    const std::unique_ptr<SoundDecoder> decoder = clip ? clip->Open() : nullptr;
    if (!decoder) throw std::runtime_error("cannot play " + name);
    Signal mixed(Samples(decoder->Length() + 1) * decoder->Channels());
    mixed.resize(decoder->Read(mixed));
    Channels channels(decoder->Channels());
    for (size_t i = 0; i < mixed.size(); ++i) channels[i % channels.size()].push_back(mixed[i]);
    return channels;
}

/// The last and the first `seconds` of a clip, joined as they are when it loops.
Signal Seam(const Signal& signal, double seconds) {
    const auto count = static_cast<ptrdiff_t>(std::min(Samples(seconds), signal.size()));
    Signal seam(signal.end() - count, signal.end());
    seam.insert(seam.end(), signal.begin(), signal.begin() + count);
    return seam;
}

/// How much more sharply the wave bends at the seam than anywhere near it. A click is far above 1.
double KinkAtSeam(const Signal& signal) {
    const Signal seam = Seam(signal, 0.02);
    const size_t middle = seam.size() / 2;
    double there = 0;
    double nearby = Gain(-60);
    for (size_t i = 1; i + 1 < seam.size(); ++i) {
        double& sharpest = i == middle || i == middle - 1 ? there : nearby;
        sharpest = std::max<double>(sharpest, std::abs(seam[i - 1] - 2 * seam[i] + seam[i + 1]));
    }
    return there / nearby;
}

/// The level in dB of the 50 ms from `start`, which may run over the end into the beginning, as a loop plays.
double LevelAt(const Signal& signal, size_t start) {
    const size_t length = Samples(0.05);
    double power = 0;
    for (size_t i = start; i < start + length; ++i) power += std::pow(signal[i % signal.size()], 2);
    return 10 * std::log10(std::max(power / static_cast<double>(length), 1e-12));
}

/// How far the quietest 50 ms within a third of a second of the seam lies beneath the clip's usual level.
double DipAtSeam(const Signal& signal) {
    std::vector<double> levels;
    for (size_t start = 0; start + Samples(0.05) <= signal.size(); start += Samples(0.05)) {
        levels.push_back(LevelAt(signal, start));
    }
    std::ranges::nth_element(levels, levels.begin() + static_cast<ptrdiff_t>(levels.size() / 2));
    const double usual = levels[levels.size() / 2];
    double quietest = usual;
    for (size_t start = signal.size() - Samples(0.3); start < signal.size() + Samples(0.25); start += Samples(0.01)) {
        quietest = std::min(quietest, LevelAt(signal, start));
    }
    return usual - quietest;
}

/// The cosine between the beginnings of two waves: 1 for a copy, however much louder or shorter.
double Likeness(const Signal& a, const Signal& b) {
    double product = 0;
    double powerA = 0;
    double powerB = 0;
    for (size_t i = 0; i < std::min({a.size(), b.size(), Samples(0.5)}); ++i) {
        product += a[i] * b[i];
        powerA += a[i] * a[i];
        powerB += b[i] * b[i];
    }
    return std::abs(product) / std::sqrt(powerA * powerB);
}

/// The dB that a signal loses on a speaker which has no bass.
double LossOnASmallSpeaker(const Signal& signal) {
    Filter first(450);
    Filter second(450);
    Signal heard;
    for (const float sample : signal) heard.push_back(static_cast<float>(second.Step(first.Step(sample).high).high));
    return Measure(signal).loudest - Measure(heard).loudest;
}

double StrengthAt(const Signal& signal, double hertz) {
    glm::dvec2 sum(0);
    for (size_t i = 0; i < std::min(signal.size(), Samples(0.5)); ++i) {
        const double phase = TAU * hertz * Seconds(i);
        sum += glm::dvec2(std::cos(phase), std::sin(phase)) * static_cast<double>(signal[i]);
    }
    return glm::length(sum);
}

/// The game's own clips, as they are packaged.
class GameSounds : public EngineTest {
protected:
    GameSounds() { UsePackage("package"); }

    static std::vector<std::string> Names(bool music) {
        constexpr std::string_view ENDING = ".sound";
        std::vector<std::string> names;
        for (const std::string& file : assets::BuiltIn()->Files().Names()) {
            if (!file.ends_with(ENDING) || file.starts_with("music/") != music) continue;
            names.push_back(file.substr(0, file.size() - ENDING.size()));
        }
        return names;
    }
};

TEST_F(GameSounds, EveryEffectIsLevelledAndNeitherClipsNorClicks) {
    ASSERT_GT(Names(false).size(), 79u);
    for (const std::string& name : Names(false)) {
        const Signal signal = Decode(name).at(0);
        EXPECT_NEAR(Measure(signal).loudest, -19, 2.5) << name;
        EXPECT_LT(Peak(signal), 0.9) << name;
        EXPECT_LT(LossOnASmallSpeaker(signal), 12) << name;
        // A clip that plays once begins and ends in silence, so its ends meet as smoothly as a loop's.
        EXPECT_LT(KinkAtSeam(signal), 1.5) << name;
    }
}

TEST_F(GameSounds, NoEffectIsACopyOfAnotherAndNoTwoIdsShareOne) {
    std::map<std::string, Signal> earlier;
    for (const std::string& name : Names(false)) {
        Signal signal = Decode(name).at(0);
        for (const auto& [otherName, other] : earlier) {
            EXPECT_LT(Likeness(signal, other), 0.95) << name << " and " << otherName;
        }
        earlier[name] = std::move(signal);
    }

    std::set<std::string> used;
    const Value& service = assets::Load<Template>("services/sound")->root;
    for (const Value& row : service["components"]["SoundController"]["sounds"].AsList()) {
        for (const Value& clip : row["clips"].AsList()) EXPECT_TRUE(used.insert(clip.AsText()).second) << clip.AsText();
    }
    EXPECT_GT(used.size(), 79u);
}

TEST_F(GameSounds, WhatDronesOnHasNoGapAtItsSeam) {
    for (const char* name : {"bubbles/rise", "treadmill/run", "ball_pit/dome_run", "coloring/draw", "coloring/erase",
                             "slingshot/pull", "toys/carousel"}) {
        const Signal signal = Decode(name).at(0);
        EXPECT_GT(Peak(Seam(signal, 0.03)), Peak(signal) * Gain(-18)) << name;
    }
}

TEST_F(GameSounds, EveryPieceIsLongLiesBeneathTheEffectsAndLoopsWithoutASeam) {
    ASSERT_GE(Names(true).size(), 7u);
    std::map<std::string, size_t> lengths;
    for (const std::string& name : Names(true)) {
        for (const Signal& signal : Decode(name)) {
            lengths[name] = signal.size();
            EXPECT_GE(Seconds(signal.size()), 45) << name;
            EXPECT_NEAR(Measure(signal).sustained, -24, 1.5) << name;
            EXPECT_LT(Peak(signal), 0.9) << name;
            EXPECT_LT(KinkAtSeam(signal), 1.5) << name;
            EXPECT_GT(Peak(Seam(signal, 0.1)), Peak(signal) * Gain(-18)) << name;
            // A piece that stops short of its end leaves a hole, which a child hears every time round.
            EXPECT_LT(DipAtSeam(signal), 12) << name;
        }
    }
    EXPECT_EQ(lengths.at("music/garden"), lengths.at("music/playroom"));
    EXPECT_EQ(lengths.at("music/beach"), lengths.at("music/playroom"));
}

TEST_F(GameSounds, ThePianoIsInTune) {
    const std::pair<std::string, int> keys[] = {{"c", 72}, {"d", 74}, {"e", 76}, {"f", 77},
                                                {"g", 79}, {"a", 81}, {"b", 83}, {"high_c", 84}};
    for (const auto& [name, key] : keys) {
        const Signal signal = Decode("piano/" + name).at(0);
        std::map<double, int> centsByStrength;
        for (int cents = -200; cents <= 200; cents += 4) {
            centsByStrength[StrengthAt(signal, 440 * std::exp2((key - 69 + cents / 100.0) / 12))] = cents;
        }
        EXPECT_NEAR(centsByStrength.rbegin()->second, 0, 12) << name;
    }
}

class SoundSources : public ContentFolder {
protected:
    /// The package's bytes, made with a cache of its own.
    std::string Pack(const std::string& name) {
        PackContent({content, folder.path / name, folder.path / (name + "-cache")});
        return files::Read(folder.path / name / "resources.zip").value();
    }
};

TEST_F(SoundSources, TheyAlwaysRenderToTheSameBytes) {
    Write("sounds/test.yaml", "rustle: {layers: [{noise: 900, length: 0.1, repeat: 3, every: 0.1, scatter: 0.05}]}");
    Write("music/test.yaml", R"(
tempo: 40
form: [only]
sections: {only: {chords: C | G7, tune: E5 G5 | D5 -}}
arrangements: {music/test: [{play: flute, line: tune}, {play: harp, pattern: a b c, from: G3}]})");
    const std::string first = Pack("first");
    EXPECT_TRUE(ZipReader::FromBytes(first)->Has("music/test.sound"));
    EXPECT_TRUE(Pack("second") == first);
}

TEST_F(SoundSources, AMistakeFailsTheBuildWithItsLine) {
    for (const char* layer :
         {"{tone: H5, length: 1}", "{tone: C5, lenght: 1}", "{play: kazoo, notes: C5}", "{hum: 3}"}) {
        Write("sounds/test.yaml", fmt::format("beep:\n  layers:\n    - {}\n", layer));
        EXPECT_THAT(FaultOf([&] { Pack("package"); }), HasSubstr("test.yaml:3")) << layer;
    }
}

}  // namespace
