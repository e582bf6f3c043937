/*
 * Runs drive scripts line by line. A trimmed line becomes a Step, whose first word picks an entry
 * of a table; the function there takes its arguments off the front of the same Step and acts on
 * the driver or the game, and words left over are an error. Bad input and failed expectations
 * travel as exceptions, to which the line is added on the way out. What one step leaves for a
 * later one lives outside the Step, such as the driver's notes and tally.
 */
#include "drive/script.h"

#include <malloc.h>
#include <sys/resource.h>

#include "data/player/data_player.h"
#include "data/player/user_data_json.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/object_path.h"
#include "drive/showroom.h"
#include "platform/base/clock.h"
#include "platform/base/data_node.h"
#include "platform/base/format.h"
#include "platform/engine/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/framework/settings.h"
#include "platform/outside/save_store.h"

namespace Orvane::Drive {
namespace {

// One line of a script, whose words are taken from the front.
class Step {
public:
    // The line must come trimmed, for Word would read a leading blank as an empty word. The views
    // point into the caller's text, which has to outlive the step.
    Step(Driver& driver, std::string_view line, const Printer& print) : driver(driver), print(print), rest_(line) {}

    Driver& driver;
    const Printer& print;

    bool HasMore() const { return !rest_.empty(); }
    // Leaves nothing behind, so that Run finds no words left over.
    std::string_view Rest() { return std::exchange(rest_, {}); }

    std::string_view Word() {
        if (!HasMore()) throw StepFailure("an argument is missing");
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        // Trimming here keeps the rest either empty or starting at a word, on which HasMore and
        // the next Word rely.
        rest_ = Trim(rest_.substr(word.size()));
        return word;
    }

    template <class Value = float>
    Value Number() {
        const std::string_view word = Word();
        if (const std::optional<Value> number = ParseNumber<Value>(word)) return *number;
        throw StepFailure(Format("'{0}' is not a number", word));
    }

    float Seconds() {
        constexpr float kLongest = 1e7f;
        const float seconds = Number();
        if (seconds < 0 || seconds > kLongest) throw StepFailure("the time is out of range");
        return seconds;
    }

    float Patience() { return HasMore() ? Seconds() : Driver::kUsualPatience; }
    // The braces fix the order of the two reads: x first, then y.
    Vector2 Point() { return {Number(), Number()}; }

private:
    std::string_view rest_;
};

std::string OnOneLine(std::string_view text) { return ReplaceAll(text, "\n", "\\n"); }

void Until(Step& step) {
    // Taken in a statement of its own: the arguments of one call may be evaluated in any order,
    // and the path must come off before the time.
    const std::string_view path = step.Word();
    step.driver.Until(path, step.Patience());
}

void Gone(Step& step) {
    const std::string_view path = step.Word();
    step.driver.Gone(path, step.Patience());
}

void ObeyTutorial(Step& step) {
    const int number = step.Number<int>();
    Obey(step.driver, number, step.Patience());
}

void FollowFinger(Step& step) {
    const std::string_view path = step.Word();
    Follow(step.driver, path, step.Patience());
}

void Drag(Step& step) {
    const Vector2 middle = Screen::Size() / 2, offset = step.Point();
    step.driver.Drag(middle, middle + offset, step.Seconds());
}

void Swipe(Step& step) {
    const Vector2 from = step.driver.Shown(step.Word()).Position(), offset = step.Point();
    step.driver.Drag(from, from + offset, step.Seconds());
}

void PressKey(Step& step) {
    const DataNode name = DataNode::OfText(std::string(step.Word()));
    // The choice is cast straight to Key, so the names have to keep the order of that type's
    // values.
    Input::QueueKey(static_cast<Key>(
        ParseChoice(name, {"backspace", "delete", "left", "right", "home", "end", "enter", "escape"})));
    step.driver.Frame();
}

// The expected text is the rest of the line, inner blanks included, with a line break written as
// \n. With nothing after the path, the text has to be blank.
void Expect(Step& step) {
    const std::string text = OnOneLine(step.driver.Text(step.Word()));
    if (Trim(text) != step.Rest()) throw StepFailure(Format("it reads \"{0}\"", text));
}

void Note(Step& step) {
    // Copied, as the note outlives the line that the word is a view of. Noting a path again
    // replaces its note.
    const std::string path(step.Word());
    step.driver.notes[path] = DescribeContents(step.driver.Shown(path));
}

// The note stays as it was, so several comparisons in a row are all made with the same moment.
void CompareWithNote(Step& step, bool expectSame) {
    const std::string_view path = step.Word();
    const auto note = step.driver.notes.find(path);
    if (note == step.driver.notes.end()) throw StepFailure("nothing was noted of it");
    const std::string now = DescribeContents(step.driver.Shown(path));
    if ((now == note->second) != expectSame) throw StepFailure(Format("it was {0} and is {1}", note->second, now));
}

void Tree(Step& step) {
    if (step.HasMore()) return step.print(DescribeTree(step.driver.Shown(step.Word())));
    for (const auto& top : Scene::Root().Children())
        if (top->IsActive()) step.print(DescribeTree(*top));
}

void SetPace(Step& step) {
    constexpr float kShortestStep = 0.001f;
    const float seconds = step.Seconds();
    // Seconds lets zero through, so the lower bound is checked here.
    if (seconds < kShortestStep || seconds > Engine::kLongestStep) throw StepFailure("no frame is of that length");
    step.driver.SetStep(seconds);
}

void PrintRecord(Step& step) {
    if (!FindLevel()) throw StepFailure("the record has not been loaded");
    step.print(ReplaceAll(ToSaveValue(GetData<DataPlayer>().userData).ToJson(), "\n", "") + "\n");
}

void PrintTally(Step& step) {
    if (step.driver.tally.LastBattle().empty()) throw StepFailure("no battle has been watched to its end");
    step.print(step.driver.tally.LastBattle());
}

// Prints two numbers of kilobytes: the heap in use now, mapped blocks included, and the largest
// resident size so far, which Linux already gives in kilobytes and which never falls during the
// run.
void PrintMemory(Step& step) {
    constexpr std::size_t kKilobyte = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto heap = mallinfo2();
    step.print(Format("{0} {1}\n", (heap.uordblks + heap.hblkhd) / kKilobyte, usage.ru_maxrss));
}

void Show(Step& step) {
    step.driver.KeepSceneEmpty();
    const std::string_view path = step.Word();
    ShowTemplate(path, step.HasMore() ? step.Point() : Vector2{});
    step.driver.Frame();
}

void AimCamera(Step& step) {
    step.driver.KeepSceneEmpty();
    Camera& camera = ShowroomCamera();
    camera.orthographicSize = step.Number();
    if (step.HasMore()) camera.Object().SetPosition(step.Point());
}

void Sheet(Step& step) {
    const std::string_view atlas = step.Word(), file = step.Word();
    DrawList list;
    // An empty prefix fits every name, so without one the sheet shows the whole atlas.
    DrawContactSheet(atlas, step.Rest(), list);
    step.driver.Capture(list).SavePng(std::string(file));
}

void Strip(Step& step) {
    const std::string_view skeleton = step.Word(), file = step.Word();
    // A skin can be named only after a zoom, since the word that follows the file is read as a
    // number.
    const float zoom = step.HasMore() ? step.Number() : 0.6f;
    DrawList list;
    DrawFrameStrips(skeleton, step.Rest(), zoom, list);
    step.driver.Capture(list).SavePng(std::string(file));
}

struct StepKind {
    std::string_view name;
    void (*run)(Step&);
};

constexpr StepKind kSteps[] = {
    {"wait", [](Step& step) { step.driver.Wait(step.Seconds()); }},
    {"until", Until},
    {"gone", Gone},
    {"tap", [](Step& step) { step.driver.Tap(step.Word()); }},
    {"drag", Drag},
    {"swipe", Swipe},
    {"type", [](Step& step) { step.driver.Type(step.Rest()); }},
    {"key", PressKey},
    {"text", [](Step& step) { step.print(OnOneLine(step.driver.Text(step.Word())) + "\n"); }},
    {"expect", Expect},
    {"note", Note},
    {"same", [](Step& step) { CompareWithNote(step, true); }},
    {"changed", [](Step& step) { CompareWithNote(step, false); }},
    {"tree", Tree},
    {"shot", [](Step& step) { step.driver.Capture().SavePng(std::string(step.Rest())); }},
    {"monkey", [](Step& step) { Monkey(step.driver, step.Seconds()); }},
    {"menu", [](Step& step) { ReturnToMenu(step.driver, step.Patience()); }},
    {"autoplay", [](Step& step) { Autoplay(step.driver, step.Seconds()); }},
    {"obey", ObeyTutorial},
    {"follow", FollowFinger},
    {"restart", [](Step& step) { step.driver.Restart(); }},
    {"advance", [](Step& step) { Clock::Advance(step.Number<double>()); }},
    {"pace", SetPace},
    {"drawing", [](Step& step) { step.driver.DrawEvery(step.Number<int>()); }},
    {"resize", [](Step& step) { step.driver.Resize(step.Point()); }},
    {"flush",
     [](Step&) {
         Service<SaveStore>().Flush();
         Service<Settings>().Flush();
     }},
    {"record", PrintRecord},
    {"tally", PrintTally},
    {"memory", PrintMemory},
    {"show", Show},
    {"camera", AimCamera},
    {"sheet", Sheet},
    {"strip", Strip},
};

// The check for leftover words comes after the step has run: "tap Play now" taps Play and then
// fails over "now".
void Run(Step step) {
    const std::string_view name = step.Word();
    for (const StepKind& kind : kSteps) {
        if (kind.name != name) continue;
        kind.run(step);
        if (step.HasMore()) throw StepFailure(Format("'{0}' is more than it takes", step.Rest()));
        return;
    }
    throw StepFailure("there is no such step");
}

}  // namespace

void RunStep(Driver& driver, std::string_view line, const Printer& print) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    // Whatever derives from std::exception leaves here as a StepFailure with the line in front, so
    // "wait x" ends as "wait x: 'x' is not a number".
    try {
        Run({driver, line, print});
    } catch (const std::exception& failure) {
        throw StepFailure(Format("{0}: {1}", line, failure.what()));
    }
}

// A failing step ends the script, and what earlier steps printed is lost with it, because the text
// is handed over just at the end.
std::string RunScript(Driver& driver, std::string_view script) {
    std::string printed;
    for (const std::string_view line : Split(script, '\n'))
        RunStep(driver, line, [&](std::string_view text) { printed += text; });
    return printed;
}

}  // namespace Orvane::Drive
