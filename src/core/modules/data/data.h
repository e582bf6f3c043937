#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/ref.h"

namespace Orvane {

// The life cycle of a data object: the data module takes it through these steps in this order.
class IData {
public:
    virtual ~IData() = default;

    virtual std::string Name() const = 0;

    virtual void Init() = 0;
    virtual void Preload() = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Shutdown() = 0;
};

// What the data module keeps, one of each class for the whole run.
class Data : public IData, public Referable {
public:
    Data() = default;
    Data(const Data&) = delete;

    // "Orvane.Data.DataHero"
    std::string Name() const final;
};

using DataFactory = std::unique_ptr<Data> (*)();
void RegisterDataType(const std::type_info& type, DataFactory factory);
// By the full name that Name gives. Null when no such class is registered.
std::unique_ptr<Data> MakeData(std::string_view name);

// In a .cpp, lets the start scene's list name these classes:
//     [[maybe_unused]] const bool kRegistered = RegisterData<DataHero, DataSkill>();
template <class... Types>
bool RegisterData() {
    (RegisterDataType(typeid(Types), []() -> std::unique_ptr<Data> { return std::make_unique<Types>(); }), ...);
    return true;
}

}  // namespace Orvane
