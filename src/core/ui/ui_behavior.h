#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/scene_object.h"

namespace Orvane {

class Button;
class Image;
class InputField;
class Label;
class RawImage;
class SkeletonGraphic;
class SkeletonRenderer;
class Slider;
class Toggle;

// Lets a form or a cell find its widgets by name. It indexes its object and all below it once, when it is created;
// of two with one name, the first in the tree keeps it. A lookup gives null when the name or the widget is missing.
class UIBehavior final : public Component {
public:
    SceneObject* FindObject(std::string_view name) const;
    SceneObject* FindTransForm(std::string_view name) const { return FindObject(name); }
    RectTransform* FindRectTransForm(std::string_view name) const;
    Image* FindImage(std::string_view name) const;
    RawImage* FindRawImage(std::string_view name) const;
    Label* FindRichText(std::string_view name) const;
    Button* FindButton(std::string_view name) const;
    Toggle* FindToggle(std::string_view name) const;
    Slider* FindSlider(std::string_view name) const;
    InputField* FindInputField(std::string_view name) const;
    template <class T = SkeletonRenderer>
    T* FindSkeletonWorld(std::string_view name) const {
        return Find<T>(name);
    }
    template <class T = SkeletonGraphic>
    T* FindSkeletonUI(std::string_view name) const {
        return Find<T>(name);
    }

    // Any other component.
    template <class T>
    T* Find(std::string_view name) const {
        const SceneObject* object = FindObject(name);
        return object ? object->Get<T>() : nullptr;
    }

private:
    void OnCreate() override;
    void OnDestroy() override { dicObject.clear(); }

    std::map<std::string, Ref<SceneObject>, std::less<>> dicObject;
};

}  // namespace Orvane
