#pragma once

#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/modules/data/data_base.h"
#include "platform/framework/data_table.h"

namespace Orvane {

// A manager's views of one kind, by id, in the order in which they were added. A view never moves.
template <class View>
class Views : public OrderedMap<int, View> {
public:
    // Throws when the id is taken.
    View& Add(int id, View view) {
        if (this->Contains(id)) throw FrameworkException("There is already a view with the id {0}.", id);
        return this->Set(id, std::move(view));
    }
    // Anew: one view of each row, made by `build(row)` or else by the view's constructor.
    template <class Row, class Build>
    void BuildFrom(const DataTable<Row>& table, Build build) {
        this->Clear();
        for (const Row* row : table.GetAllDataRows()) Add(row->Id, build(*row));
    }
    template <class Row>
    void BuildFrom(const DataTable<Row>& table) {
        BuildFrom(table, [](const Row& row) { return View(row); });
    }

    std::vector<const View*> All() const {
        std::vector<const View*> all;
        for (const auto& entry : *this) all.push_back(&entry.second);
        return all;
    }
};

// The base of a manager of these row classes' tables. It preloads them in this order, makes sure that all are there
// before BuildViews, and destroys them after ForgetViews.
//     class DataMap final : public TableManager<DRMap> {
//         void BuildViews() override { maps_.BuildFrom(Table<DRMap>()); }
//         void ForgetViews() override { maps_.Clear(); }
//         Views<MapData> maps_;
//     };
template <class... Rows>
class TableManager : public DataBase {
protected:
    virtual void BuildViews() {}
    virtual void ForgetViews() {}

    // Throws outside the time from load to unload.
    template <class Row>
    const DataTable<Row>& Table() const {
        const DataTable<Row>* table = std::get<Ref<DataTable<Row>>>(tables_).Get();
        if (!table) throw FrameworkException("Can not get data table {0}", Row::kTable);
        return *table;
    }

    // For a manager whose own OnLoad builds the views of one table before it looks for the next.
    template <class Row>
    const DataTable<Row>& TakeTable() {
        std::get<Ref<DataTable<Row>>>(tables_) = Service<DataTables>().GetDataTable<Row>();
        return Table<Row>();
    }

    void OnPreload() override { (LoadDataTable(Rows::kTable), ...); }
    void OnLoad() override {
        (TakeTable<Rows>(), ...);
        BuildViews();
    }
    void OnUnload() override {
        ForgetViews();
        (Service<DataTables>().DestroyDataTable<Rows>(), ...);
    }

private:
    std::tuple<Ref<DataTable<Rows>>...> tables_;
};

}  // namespace Orvane
