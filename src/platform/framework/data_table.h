#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/parcel.h"

namespace Orvane {

// A loaded table, known by its row type and an optional name.
class DataTableBase : public Referable {
public:
    // Fills the table from the asset's bytes; false when they are not fit.
    using Parser = std::function<bool(std::string_view bytes)>;

    DataTableBase(const std::type_info& rowType, std::string_view rowClassName, std::string_view name);
    virtual ~DataTableBase() = default;

    const std::type_info& RowType() const { return rowType_; }
    const std::string& Name() const { return name_; }
    // "Orvane.DRHero", or "Orvane.DRHero.Extra" for a table with a name.
    const std::string& FullName() const { return fullName_; }

    // Loads the asset and parses it, then fires LoadDataTableSuccessEventArgs or LoadDataTableFailureEventArgs. A
    // failure is also logged as a warning and reported to the host.
    void ReadData(const std::string& assetName, int priority, const Parcel& userData, Parser parse);

private:
    const std::type_info& rowType_;
    std::string name_, fullName_;
};

// Rows by their field `Id`, in the order in which they were added. Rows never move. It needs no running game.
template <class Row>
class DataTable : public DataTableBase {
public:
    explicit DataTable(std::string_view rowClassName, std::string_view name = {})
        : DataTableBase(typeid(Row), rowClassName, name) {}

    int Count() const { return byId_.Size(); }
    bool HasDataRow(int id) const { return byId_.Contains(id); }
    // Null when there is none.
    const Row* GetDataRow(int id) const { return byId_.Find(id); }
    const std::vector<const Row*>& GetAllDataRows() const { return rows_; }

    void AddDataRow(Row row) {
        const int id = row.Id;
        if (HasDataRow(id)) throw FrameworkException("Already exist '{0}' in data table '{1}'.", id, FullName());
        rows_.push_back(&byId_.Set(id, std::move(row)));
    }

private:
    OrderedMap<int, Row> byId_;
    std::vector<const Row*> rows_;
};

// The tables of the running game.
class DataTables {
public:
    // Throws when there is one of that row type and name already.
    template <class Row>
    DataTable<Row>& CreateDataTable(std::string_view rowClassName, std::string_view name = {}) {
        return static_cast<DataTable<Row>&>(Add(std::make_unique<DataTable<Row>>(rowClassName, name)));
    }
    DataTableBase& Add(std::unique_ptr<DataTableBase> table);

    int Count() const { return static_cast<int>(tables_.size()); }
    // Null when there is none.
    template <class Row>
    DataTable<Row>* GetDataTable(std::string_view name = {}) const {
        return static_cast<DataTable<Row>*>(Find(typeid(Row), name));
    }
    template <class Row>
    bool HasDataTable(std::string_view name = {}) const {
        return Find(typeid(Row), name);
    }
    // False when there is none.
    template <class Row>
    bool DestroyDataTable(std::string_view name = {}) {
        return Destroy(Find(typeid(Row), name));
    }

private:
    DataTableBase* Find(const std::type_info& rowType, std::string_view name) const;
    bool Destroy(const DataTableBase* table);

    std::vector<std::unique_ptr<DataTableBase>> tables_;
};

}  // namespace Orvane
