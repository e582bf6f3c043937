/*
 * Renders a recipe to the bytes of a WAV file. Score turns the written notes into steps,
 * RenderLayer makes their tones, and Send adds each part to the dry mix and, if asked, to the
 * hall. Play reverberates the hall once, when all the parts are in it, and then finishes the whole
 * mix.
 */
#include "cook/sound/recipe.h"

#include <map>
#include <tuple>

#include "cook/sound/mix.h"
#include "cook/sound/score.h"
#include "platform/base/format.h"
#include "platform/engine/audio/audio_clip.h"

namespace Orvane::Cook {
namespace {

constexpr float kDefaultTempo = 120, kDefaultLevel = -14, kDefaultRoom = 0.8f;
constexpr int kDefaultOctave = 4;

float ReadWithin(const DataNode& map, std::string_view name, float fallback, float least, float most) {
    const float value = map.Get(name, fallback);
    // A fallback must itself lie within the range, because the error is reported on the entry,
    // which is not there when the fallback applies.
    if (value < least || value > most) map.At(name).Fail(Format("'{0}' must be from {1} to {2}", name, least, most));
    return value;
}

// Plays one recipe into a mix.
class Performance {
public:
    // Keeps references to both nodes, so they must outlive it. At tempo 120 a beat lasts half a
    // second, which the steps of a beat divide.
    Performance(const DataNode& recipe, const DataNode& instruments)
        : recipe_(recipe),
          instruments_(instruments),
          score_(recipe),
          stepSeconds_(60.0 / kStepsPerBeat / ReadWithin(recipe, "tempo", kDefaultTempo, 20, 1000)) {
        recipe.AllowOnly({"layers", "echo", "reverb", "room", "level", "tempo", "chords", "patterns", "tracks"});
    }

    Mix Play() {
        // A recipe with layers of its own is played like an instrument given one default note,
        // without pan.
        if (const DataNode* layers = recipe_.Find("layers")) Send(PlayNotes(*layers, {Note{}}, 0), recipe_, 1);
        if (const DataNode* tracks = recipe_.Find("tracks"))
            for (const DataNode& track : tracks->List()) PlayTrack(track);

        mix_.Add(hall_.Reverberation(ReadWithin(recipe_, "room", kDefaultRoom, 0.1f, 10)), 1);
        // Has to come before Normalize, which divides by the peak.
        if (mix_.Peak() < 1e-6f) recipe_.Fail("this recipe makes no sound");
        mix_.RemoveRumble();
        // A score with a length makes a loop, so what rings on goes back to its start; any other
        // sound ends where it has faded.
        if (score_.Steps() > 0)
            mix_.FoldIntoLoop(ToFrames(score_.Steps() * stepSeconds_));
        else
            mix_.TrimTail();
        mix_.Normalize(recipe_.Get("level", kDefaultLevel));
        // Gives the mix away, so Play works once for each Performance.
        return std::move(mix_);
    }

private:
    void PlayTrack(const DataNode& track) {
        track.AllowOnly({"instrument", "notes", "octave", "gain", "pan", "echo", "reverb"});
        const DataNode& name = track.At("instrument");
        const DataNode* instrument = instruments_.Find(name.Text());
        if (!instrument) name.Fail(Format("there is no instrument '{0}'", name.Text()));
        const std::vector<Note> notes = score_.Read(track.At("notes"), track.Get("octave", kDefaultOctave));
        Send(PlayNotes(*instrument, notes, track.Get("pan", 0.f)), track, track.Get("gain", 1.f));
    }

    Mix PlayNotes(const DataNode& layers, const std::vector<Note>& notes, float pan) const {
        Mix played;
        for (const Layer& layer : layers.As<std::vector<Layer>>()) {
            // Music comes back to the same few notes, so each is synthesised once.
            std::map<std::tuple<float, int>, Samples> tones;
            for (const Note& note : notes) {
                // A tone not met before is inserted empty, which marks it as still to be rendered.
                // Strength and pan are not in the key, as they are applied on adding: soft and
                // loud notes share a tone.
                Samples& tone = tones[{note.frequency, note.steps}];
                if (tone.empty()) tone = RenderLayer(layer, note.frequency, note.steps * stepSeconds_);
                // Each start is worked out from the step number, not from the note before, so
                // rounding to frames does not add up over a long piece. The two pans may sum to
                // more than 1; Add limits them.
                played.Add(tone, ToFrames(note.step * stepSeconds_ + layer.at), note.strength, pan + layer.pan);
            }
        }
        return played;
    }

    // Adds a part to the mix, with the echo and the reverb that `effects` asks for.
    void Send(Mix part, const DataNode& effects, float gain) {
        if (const DataNode* node = effects.Find("echo")) {
            const auto echo = node->As<Vector2>();
            // The bound on feedback also limits the length: at 0.9 AddEcho makes room for 59
            // repeats, and at 1 there would be no end.
            if (echo.x <= 0 || echo.x > 2 || echo.y <= 0 || echo.y > 0.9f)
                node->Fail("an echo is [seconds up to 2, feedback up to 0.9], both above 0");
            part.AddEcho(echo.x, echo.y);
        }
        // The echo is already in the part, so the hall answers the repeats too. `part` is a copy
        // and may grow.
        mix_.Add(part, gain);
        if (const float reverb = effects.Get("reverb", 0.f); reverb > 0) hall_.Add(part, gain * reverb);
    }

    const DataNode& recipe_;
    const DataNode& instruments_;
    Score score_;
    double stepSeconds_;
    Mix mix_, hall_;
};

}  // namespace

std::string RenderRecipe(const DataNode& recipe, const DataNode& instruments, int channels) {
    return EncodeWav(Performance(recipe, instruments).Play().Interleave(channels), channels, kSampleRate);
}

}  // namespace Orvane::Cook
