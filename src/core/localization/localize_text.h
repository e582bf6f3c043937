#pragma once

#include <string>

#include "platform/engine/component.h"

namespace Orvane {

class Label;

// Shows a text of the dictionary on its object's label, anew each time the object becomes active.
class LocalizeText final : public Component {
public:
    Ref<Label> text;
    std::string dictionaryKey;

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Orvane
