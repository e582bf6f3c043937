/*
 * Reads written notes into a list of notes with start, length, frequency and strength, counted in
 * whole steps; turning steps into seconds is left to the caller. Read hands a Line through Append,
 * which sends each word to AppendPattern or AppendNotes, and patterns come back to Append one
 * level deeper. The Line carries the position along, which also decides the chord that a numbered
 * tone belongs to.
 */
#include "cook/sound/score.h"

#include <optional>

#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

constexpr int kOctave = 12, kDegreesInOctave = 7;
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11}, kMinorScale[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDeepestPattern = 8, kLargestCount = 1024;
constexpr float kSoftStrength = 0.5f;

// Keys count semitones from the C of octave 0.
float FrequencyOf(int key) {
    // The A of octave 4, key 57, sounds at 440 Hz; the C of that octave, key 48, comes out at
    // 261.6.
    constexpr int kConcertKey = 4 * kOctave + 9;
    return 440 * std::exp2(static_cast<float>(key - kConcertKey) / kOctave);
}

std::vector<std::string> Words(const DataNode& text) {
    const std::string oneLine = ReplaceAll(text.Text(), "\n", " ");
    std::vector<std::string> words;
    // Runs of spaces and line breaks leave empty pieces, which are skipped. The words are copied,
    // as `oneLine` ends with this call.
    for (const std::string_view word : Split(oneLine, ' '))
        if (!word.empty()) words.emplace_back(word);
    return words;
}

// Takes "C", "F#" or "Bb" off the front, as semitones above C.
std::optional<int> TakeLetter(std::string_view& word) {
    // The place in "CDEFGAB" is also the index into the major scale: "Bb" is 11 - 1 = 10, and "Cb"
    // is -1, the B below. If there is no letter, `word` stays as it was, which KeyOf needs to read
    // a bare number.
    const std::size_t degree = word.empty() ? word.npos : std::string_view("CDEFGAB").find(word[0]);
    if (degree == word.npos) return std::nullopt;
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return kMajorScale[degree] + accidental;
}

// Takes the ":4" or "*4" off the end; 1 when there is none.
int TakeCount(const DataNode& text, std::string_view& word, char mark) {
    const std::size_t place = word.find(mark);
    if (place == word.npos) return 1;
    // Text that is no number becomes 0 and fails the same test as a count out of range.
    const int count = ParseNumber<int>(word.substr(place + 1)).value_or(0);
    if (count < 1 || count > kLargestCount) text.Fail(Format("'{0}' does not end in a count", word));
    word = word.substr(0, place);
    return count;
}

}  // namespace

// Keeps a pointer into the recipe, null when it has no patterns, so the recipe must outlive the
// score.
Score::Score(const DataNode& recipe) : patterns_(recipe.Find("patterns")) {
    const DataNode* chords = recipe.Find("chords");
    if (!chords) return;
    for (const std::string& word : Words(*chords)) {
        std::string_view kind = word;
        const std::optional<int> root = TakeLetter(kind);
        if (!root || (!kind.empty() && kind != "m")) chords->Fail(Format("'{0}' is not a chord", word));
        constexpr int kHighestRoot = 4;
        // Roots above E drop an octave, which keeps all of them between -7 and 4 and neighbouring
        // chords close together: G goes from 7 to -5, E stays at 4.
        chords_.push_back({*root > kHighestRoot ? *root - kOctave : *root, kind == "m"});
    }
}

std::vector<Note> Score::Read(const DataNode& notes, int octave) const {
    Line line{octave};
    Append(notes, 0, line);
    // Notes of 16 steps fill 64 by being read four times; 24 steps, or 128, are refused. Zero
    // steps must be caught as well, since the remainder would divide by zero and the loop below
    // would not end.
    if (Steps() > 0 && (line.step == 0 || Steps() % line.step != 0))
        notes.Fail(Format("{0} steps do not fill the {1} steps of the chords evenly", line.step, Steps()));
    while (line.step < Steps()) Append(notes, 0, line);
    return line.notes;
}

void Score::Append(const DataNode& text, int depth, Line& line) const {
    for (const std::string& word : Words(text)) {
        // A bar line takes no time: it just checks that the steps so far fill whole bars.
        if (word.starts_with('$'))
            AppendPattern(text, std::string_view(word).substr(1), depth, line);
        else if (word != "|")
            AppendNotes(text, word, line);
        else if (line.step % kStepsPerBar != 0)
            text.Fail(Format("a bar line stands {0} steps into bar {1}", line.step % kStepsPerBar,
                             line.step / kStepsPerBar + 1));
    }
}

void Score::AppendPattern(const DataNode& text, std::string_view word, int depth, Line& line) const {
    const int times = TakeCount(text, word, '*');
    const DataNode* pattern = patterns_ ? patterns_->Find(word) : nullptr;
    if (!pattern) text.Fail(Format("there is no pattern '{0}'", word));
    // A pattern that contains itself would go on without end; patterns nested up to eight deep
    // pass.
    if (depth == kDeepestPattern) text.Fail(Format("the pattern '{0}' contains itself", word));
    for (int time = 0; time < times; ++time) Append(*pattern, depth + 1, line);
}

void Score::AppendNotes(const DataNode& text, std::string_view word, Line& line) const {
    // The count comes off before the soft mark, so "C4+E4':2" is two steps, soft, with the names
    // C4 and E4. These start on the same step, and a rest, ".", moves the position alone.
    const int steps = TakeCount(text, word, ':');
    const bool soft = word.ends_with('\'');
    if (soft) word.remove_suffix(1);
    if (word != ".") {
        for (const std::string_view name : Split(word, '+')) {
            const float frequency = name == "x" ? 1 : FrequencyOf(KeyOf(text, name, line));
            line.notes.push_back({line.step, steps, frequency, soft ? kSoftStrength : 1});
        }
    }
    line.step += steps;
}

int Score::KeyOf(const DataNode& text, std::string_view name, const Line& line) const {
    std::string_view digits = name;
    const std::optional<int> letter = TakeLetter(digits);
    const int number = ParseNumber<int>(digits).value_or(0);
    // After a letter the number is an octave, without one a degree of the scale, up to three
    // octaves of them. Both must be from 1 to 21, and unreadable text fails as 0.
    if (number < 1 || number > 3 * kDegreesInOctave) text.Fail(Format("'{0}' is not a note", name));
    if (letter) return number * kOctave + *letter;

    if (chords_.empty()) text.Fail(Format("'{0}' is a tone of a chord, and there are no chords", name));
    // Each bar has one chord, starting over after the last. The check above keeps the remainder
    // from dividing by zero.
    const Chord& chord = chords_[line.step / kStepsPerBar % chords_.size()];
    const int degree = number - 1;
    // Degree 10 over A minor in octave 4: the root is -3, index 9 is one octave and 2 degrees up,
    // and the key is 5 * 12 - 3 + 3 = 60, the C of octave 5.
    return (line.octave + degree / kDegreesInOctave) * kOctave + chord.root +
           (chord.minor ? kMinorScale : kMajorScale)[degree % kDegreesInOctave];
}

}  // namespace Orvane::Cook
