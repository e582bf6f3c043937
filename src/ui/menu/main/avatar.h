#pragma once

namespace Orvane {

class Image;

// Shows a hero as an avatar: its portrait, on the frame of its class.
void ShowAvatar(int heroId, Image& portrait, Image& frame);

}  // namespace Orvane
