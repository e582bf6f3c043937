#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orvane::Drive {

class Driver;

// Gets what a step prints, in whole lines.
using Printer = std::function<void(std::string_view)>;

// Runs one line of a script (see docs/drive.md); a blank line or a comment does nothing. A StepFailure names the step.
void RunStep(Driver& driver, std::string_view line, const Printer& print);
// Runs every line, and gives what they printed.
std::string RunScript(Driver& driver, std::string_view script);

}  // namespace Orvane::Drive
