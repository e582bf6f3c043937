#pragma once

#include <utility>

#include "platform/framework/parcel.h"

namespace Orvane {

namespace Detail {
template <class Pointer>
struct FieldOf;
template <class Class, class Type>
struct FieldOf<Type Class::*> {
    using Record = Class;
    using Value = Type;
};
}  // namespace Detail

// The `Create` of a pooled record. It takes a value for each of the listed fields, in their order, then user data that
// may be left out and is not kept.
//     static constexpr Creator<&UIDungeonParam::DungeonType, &UIDungeonParam::IsFreeEnter> Create{};
template <auto first, auto... rest>
struct Creator {
    using Record = typename Detail::FieldOf<decltype(first)>::Record;
    template <auto field>
    using Value = typename Detail::FieldOf<decltype(field)>::Value;

    Pooled<Record> operator()(Value<first> value, Value<rest>... values, const Parcel& /*userData*/ = {}) const {
        Pooled<Record> record = ReferencePool::Acquire<Record>();
        (*record).*first = std::move(value);
        (((*record).*rest = std::move(values)), ...);
        return record;
    }
};

}  // namespace Orvane
