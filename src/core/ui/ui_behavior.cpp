/*
 * Answers widget lookups by name from a map that is filled once, on creation. The typed finders
 * all go through Find, which looks up the object and then asks it for the component.
 */
#include "core/ui/ui_behavior.h"

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"

namespace Orvane {

ORVANE_COMPONENT(UIBehavior);

void UIBehavior::OnCreate() {
    // The names are taken at this moment, so an object that is added or renamed later cannot be
    // found by its new name.
    Object().Walk([this](SceneObject& object) { dicObject.try_emplace(object.Name(), &object); });
}

SceneObject* UIBehavior::FindObject(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = dicObject.find(name);
    return found == dicObject.end() ? nullptr : found->second.Get();
}

RectTransform* UIBehavior::FindRectTransForm(std::string_view name) const {
    const SceneObject* object = FindObject(name);
    return object ? object->Rectangle() : nullptr;
}

// These are defined here because Find needs the complete widget types, which the class's header
// only declares.
Image* UIBehavior::FindImage(std::string_view name) const { return Find<Image>(name); }
RawImage* UIBehavior::FindRawImage(std::string_view name) const { return Find<RawImage>(name); }
Label* UIBehavior::FindRichText(std::string_view name) const { return Find<Label>(name); }
Button* UIBehavior::FindButton(std::string_view name) const { return Find<Button>(name); }
Toggle* UIBehavior::FindToggle(std::string_view name) const { return Find<Toggle>(name); }
Slider* UIBehavior::FindSlider(std::string_view name) const { return Find<Slider>(name); }
InputField* UIBehavior::FindInputField(std::string_view name) const { return Find<InputField>(name); }

}  // namespace Orvane
