/*
 * Parses YAML into skeleton data, puts it on a new scene object and keeps it for the test.
 */
#pragma once

#include "cook/kitchen.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "support/engine_test.h"

namespace Orvane::Test {

// Shows skeletons that are written in place.
class SkeletonTest : public EngineTest {
protected:
    SkeletonRenderer& Show(std::string_view yaml) {
        data_.push_back(SkeletonData::From(Cook::ParseYaml(yaml, "test.yaml")));
        SkeletonRenderer& skeleton = SceneObject::Create("skeleton").Add<SkeletonRenderer>();
        skeleton.SetData(data_.back().get());
        return skeleton;
    }

private:
    // Renderers are given bare pointers to these; each keeps its address when the vector grows.
    std::vector<std::unique_ptr<SkeletonData>> data_;
};

}  // namespace Orvane::Test
