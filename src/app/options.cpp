/*
 * Turns the command line into Options for both programs, the game and the scripted drive.
 * ReadCommandLine registers the options, sets the default folders and then parses, and the parser
 * calls back into small functions that each store one value. Those functions check numbers and
 * sizes themselves and throw CLI::ValidationError, which ReadCommandLine catches along with the
 * parser's own errors and turns into an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "platform/base/format.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

// The one status for all wrong usage, in place of the parser's various error codes.
constexpr int kUsageStatus = 2;
// The limit for each number that Pixels reads, offsets as well as sides.
constexpr int kLargestSide = 8192;

// Empty when the environment names no home.
std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over and HOME is used instead: with
    // HOME=/home/me the folder is /home/me/.local/share/orvane.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "orvane";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share/orvane" : "";
}

// Whole numbers of pixels, the last two of which are a width and a height.
std::vector<float> Pixels(const std::string& option, const std::string& text, char separator, std::size_t count) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    std::vector<float> numbers;
    for (const std::string_view piece : pieces) {
        // Offsets may be 0 but sides must be at least 1. With a count of 4, the first two pieces
        // satisfy size + 2 < 4 and have a least of 0, the last two a least of 1; with a count of
        // 2, both must be at least 1. A piece that does not parse becomes -1 and fails either way.
        const int least = numbers.size() + 2 < count ? 0 : 1, number = ParseNumber<int>(piece).value_or(-1);
        // The number of pieces is tested along with the first one, so "1280x720x2" is refused
        // before anything is stored.
        if (pieces.size() != count || number < least || number > kLargestSide)
            throw CLI::ValidationError(option, Format("'{0}' is not a usable size", text));
        numbers.push_back(number);
    }
    return numbers;
}

// The parser's own conversion would take "-1" and numbers that overflow.
template <class Number>
Number NumberOf(const std::string& option, const std::string& text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) throw CLI::ValidationError(option, Format("'{0}' is not a usable number", text));
    return *number;
}

void AddOption(CLI::App& parser, const char* name, const char* value, const char* help,
               const std::function<void(const std::string&)>& take) {
    // The function is not called here but during parse, and only if the option is given. It is
    // then that the references it captured are used, so the Options must live until parsing is
    // over.
    parser.add_option_function(name, take, help)->type_name(value);
}

void AddGameOptions(CLI::App& parser, Options& options) {
    AddOption(parser, "--data-dir", "DIR", "Where the player's files are kept (default: $XDG_DATA_HOME/orvane)",
              [&](const std::string& text) { options.dataFolder = text; });
    AddOption(parser, "--assets", "DIR", "The folder that holds Assets/ (default: found from the program's place)",
              [&](const std::string& text) { options.assetsFolder = text; });
    AddOption(parser, "--size", "WxH", "The size in pixels", [&](const std::string& text) {
        const std::vector<float> size = Pixels("--size", text, 'x', 2);
        options.size = Vector2{size[0], size[1]};
    });
    AddOption(parser, "--seed", "N", "The seed of all that is random",
              [&](const std::string& text) { options.seed = NumberOf<std::uint64_t>("--seed", text); });
}

void AddDriveOptions(CLI::App& parser, Options& options) {
    AddOption(parser, "--now", "UNIX_SECONDS", "The time at which the game starts",
              [&](const std::string& text) { options.now = NumberOf<double>("--now", text); });
    AddOption(parser, "--safe-area", "X,Y,W,H", "What no notch covers, from the lower left corner",
              [&](const std::string& text) {
                  const std::vector<float> area = Pixels("--safe-area", text, ',', 4);
                  options.safeArea = Rect{area[0], area[1], area[2], area[3]};
              });
    // A name without dashes makes this a positional argument: the script is given by its place,
    // with no option name.
    AddOption(parser, "script", "FILE", "The steps to take (default: standard input)",
              [&](const std::string& text) { options.script = text; });
}

}  // namespace

std::string DefaultAssetsFolder() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // The folder above is returned without a look inside, so the caller must still check it, as
    // main does with Game::CheckAssets. For /opt/orvane/bin/game with no Assets beside it, the
    // result is /opt/orvane.
    return fs::is_directory(folder / "Assets", ignored) ? folder : folder.parent_path();
}

std::optional<int> ReadCommandLine(Program program, int count, const char* const* arguments, Options& options) {
    CLI::App parser(program == Program::Game ? "Orvane, a game of armies."
                                             : "Plays Orvane by a script, with no window.");
    AddGameOptions(parser, options);
    if (program == Program::Drive) AddDriveOptions(parser, options);
    // The defaults must be set before parse, or they would overwrite what the player gave.
    options.dataFolder = DefaultDataFolder();
    options.assetsFolder = DefaultAssetsFolder();
    try {
        parser.parse(count, arguments);
        // Tested after parse, because --data-dir can make up for an environment without a home.
        // RequiredError is a ParseError, so the handler below reports it like any other wrong
        // usage.
        if (options.dataFolder.empty()) throw CLI::RequiredError("--data-dir");
    } catch (const CLI::ParseError& error) {
        // The parser throws for --help as well, with an exit code of 0. Its exit prints the help
        // or the error, and each code other than 0 becomes kUsageStatus.
        return parser.exit(error) == 0 ? 0 : kUsageStatus;
    }
    return std::nullopt;
}

}  // namespace Orvane
