#pragma once

namespace Orvane {

// Reserved for tutorials outside the battle controller, which runs the only one so far.
class GuideManager {};

}  // namespace Orvane
