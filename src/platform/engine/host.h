#pragma once

#include <string>

namespace Orvane {

// What the game asks of the program that runs it. As it stands it is the host of a game without a window.
class Host {
public:
    virtual ~Host() = default;

    // Shows a page outside the game.
    virtual void OpenPage(const std::string& /*address*/) {}
    // A text field has gained or lost the focus.
    virtual void SetTextInput(bool /*wanted*/) {}
};

}  // namespace Orvane
