#pragma once

#include <string_view>
#include <vector>

#include "platform/base/data_node.h"

namespace Orvane::Cook {

inline constexpr int kStepsPerBeat = 4, kStepsPerBar = 16;

struct Note {
    int step = 0, steps = 1;
    float frequency = 1;  // 1 for a drum, whose layers give their pitches in hertz
    float strength = 1;
};

// Reads the tracker notation of one recipe (docs/content/sounds.md): its chords, its patterns and its tracks' notes.
class Score {
public:
    // The recipe must outlive it.
    explicit Score(const DataNode& recipe);

    // As long as the chords last; 0 for a recipe without any.
    int Steps() const { return static_cast<int>(chords_.size()) * kStepsPerBar; }
    // The notes of a track, repeated for as long as the chords last. Chord tones lie around the C of `octave`.
    std::vector<Note> Read(const DataNode& notes, int octave) const;

private:
    struct Chord {
        int root;  // semitones from C, from the F below to the E above
        bool minor;
    };

    struct Line {
        int octave, step = 0;
        std::vector<Note> notes;
    };

    void Append(const DataNode& text, int depth, Line& line) const;
    void AppendPattern(const DataNode& text, std::string_view word, int depth, Line& line) const;
    void AppendNotes(const DataNode& text, std::string_view word, Line& line) const;
    int KeyOf(const DataNode& text, std::string_view name, const Line& line) const;

    const DataNode* patterns_;
    std::vector<Chord> chords_;
};

}  // namespace Orvane::Cook
