#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/data_node.h"
#include "platform/engine/scene_object.h"

namespace Orvane {

// The values that a template gives one component. A field that is not given keeps its value, and one that the
// component does not read stops the cook.
//
// A field is anything with a Parse overload (assets are pointers to const: `const Sprite*`, `const Template*`), or
// another object of the same template: a SceneObject, its RectTransform or a component on it, by pointer or Ref, or a
// vector of those. An object is named by its path or name, looked for below the component's object and then outwards;
// "." is the object itself.
class Fields {
public:
    Fields(const DataNode& values, SceneObject& object) : values_(values), object_(object) {}

    template <class T>
    bool Read(std::string_view name, T& field) {
        const DataNode* node = Take(name);
        if (node) Convert(*node, field);
        return node;
    }

    template <class T>
    void Require(std::string_view name, T& field) {
        if (!Read(name, field)) values_.At(name);
    }

    // An enumeration that counts from 0, by the names of its values in order.
    template <class Enum>
    bool Read(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) {
        const DataNode* node = Take(name);
        if (node) field = static_cast<Enum>(ParseChoice(*node, names));
        return node;
    }

    // The raw value; null when it is not given, or is given as nothing (`~`).
    const DataNode* Take(std::string_view name);
    SceneObject& ResolveObject(const DataNode& name) const;
    void FailOnUnread() const;

private:
    template <class T>
    void Convert(const DataNode& node, T& field) const {
        Parse(node, field);
    }

    template <class T>
    void Convert(const DataNode& node, T*& field) const {
        if constexpr (std::is_const_v<T>) {
            Parse(node, field);
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            field = &ResolveObject(node);
        } else {
            if constexpr (std::is_same_v<T, RectTransform>)
                field = ResolveObject(node).Rectangle();
            else
                field = ResolveObject(node).template Get<T>();
            if (!field) node.Fail("'" + node.text + "' lacks the component that this field needs");
        }
    }

    template <class T>
    void Convert(const DataNode& node, Ref<T>& field) const {
        T* target = nullptr;
        Convert(node, target);
        field = target;
    }

    template <class T>
    void Convert(const DataNode& node, std::vector<T>& field) const {
        field.clear();
        for (const DataNode& item : node.List()) Convert(item, field.emplace_back());
    }

    const DataNode& values_;
    SceneObject& object_;
    std::uint64_t taken_ = 0;  // a bit for each of the values
};

}  // namespace Orvane
