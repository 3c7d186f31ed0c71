#include "data/config/script_tables.h"

#include "base/log.h"
#include "base/reflection/kept_by_scripts.h"
#include "base/reflection/type_registry.h"
#include "core/config/constants.h"
#include "core/resources/resource_extensions.h"
#include "core/utils/string_utils.h"
#include "data/config/config_manager.h"
#include "engine/assets/assets.h"

namespace brannock::data {
namespace {

// Integers cross whole, as 64-bit values do everywhere else.
Value ToScriptCell(const Cell& cell) {
    if (const auto* integer = std::get_if<int64_t>(&cell)) return Value::Long(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return Value::Real(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) return Value::Text(*text);
    if (const auto* bytes = std::get_if<Bytes>(&cell)) return Value::Binary(*bytes);
    return {};
}

Cell ToId(std::string_view table, const Value& id) {
    switch (id.GetKind()) {
        case Kind::Int:
        case Kind::Long: return id.AsInteger();
        case Kind::Real: return id.AsReal();
        case Kind::Text: return id.AsText();
        case Kind::Null: return {};
        case Kind::Bytes: return id.AsBytes();
        default: throw UnsupportedIdError(table, id.GetKind() == Kind::Bool ? "boolean" : "object");
    }
}

// What a row's cells hold, as a view that shares them keeps it alive.
size_t CellBytes(const DataRow& row) {
    size_t bytes = sizeof(DataRow) + row.DataRowDatas().capacity() * sizeof(Cell);
    for (const Cell& cell : row.DataRowDatas()) {
        if (const auto* text = std::get_if<std::string>(&cell)) bytes += text->capacity();
        if (const auto* blob = std::get_if<Bytes>(&cell)) bytes += blob->capacity();
    }
    return bytes;
}

// A script's view of a row. The cached rows never change, so a view shares its row's cells until something writes:
// a script writes only into the array of its first reading, which is its own copy, with its own `ArrayBuffer`s, and
// which its wrapper keeps. A copy made with each view would cost some 2 KB a view, which no script reads again.
class TSDataRowAdapter : public Object {
public:
    explicit TSDataRowAdapter(Ref<DataRow> rowDatas) : m_row(std::move(rowDatas)) {}
    // A view that a script makes of cells of its own.
    explicit TSDataRowAdapter(Value::Items rowDatas) : m_rowDatas(std::move(rowDatas)) {}

    // `RowDatas`: a copy of the cells, blobs as bytes. Scripts read it once and keep it.
    Value::Items RowDatas() const {
        if (!m_row) return m_rowDatas;
        Value::Items cells;
        cells.reserve(m_row->DataRowDatas().size());
        for (const Cell& cell : m_row->DataRowDatas()) cells.push_back(ToScriptCell(cell));
        return cells;
    }

    size_t Footprint() const { return sizeof(*this) + (m_row ? CellBytes(*m_row) : 0); }

private:
    // Shared with the cache.
    Ref<DataRow> m_row;
    Value::Items m_rowDatas;
};

using RowViews = List<Ref<TSDataRowAdapter>>;

Ref<RowViews> ToViews(const DataRowList& rows) {
    const auto views = MakeRef<RowViews>();
    views->reserve(rows.size());
    for (const Ref<DataRow>& row : rows) views->push_back(MakeRef<TSDataRowAdapter>(row));
    return views;
}

Ref<TSDataRowAdapter> GetDataRowByUniqueID(std::string_view table, const Value& id) {
    const Ref<DataRow> row = ConfigManager::Instance().GetDataRowByUniqueID(table, ToId(table, id));
    return row ? MakeRef<TSDataRowAdapter>(row) : nullptr;
}

Ref<RowViews> GetDataTableAll(std::string_view table) {
    return ToViews(*ConfigManager::Instance().GetDataTableAll(table));
}

Ref<RowViews> GetDataRowsBySqlCondition(std::string_view table, std::string_view condition) {
    return ToViews(ConfigManager::Instance().GetDataTableRowsBySqlCondition(table, condition));
}

}  // namespace

core::ILoadTemplateProvider& DataTableExtension::LoadTemplateProvider() {
    static core::BrannockLoadAsset provider;
    return provider;
}

std::string BrannockJSONDataProvider::GetTableJSONData(std::string tableName) const {
    std::string path = std::move(tableName);
    if (!core::StringUtils::StartsWithFast(path, TABLE_ROOT_PATH)) path.insert(0, TABLE_ROOT_PATH);
    if (!core::StringUtils::EndsWithFast(path, ".txt")) path += ".txt";

    const std::string text = engine::Assets::Locate(path) ? engine::Assets::Read(path) : "";
    if (text.empty()) Log::Error("找不到数据：" + path);
    return text;
}

const ITableDataProvider& DataTableExtension::TableDataProvider() {
    static const BrannockJSONDataProvider provider;
    return provider;
}

void DescribeScriptTables(TypeRegistry& types) {
    types.Class<TSDataRowAdapter>("TSDataRowAdapter")
        .Footprint<&TSDataRowAdapter::Footprint>()
        .Constructor<Value::Items>({"rowDatas"})
        .Property("RowDatas", &TSDataRowAdapter::RowDatas)
        .Annotate(KeptByScripts{});
    types.Facade("TSConfigExtension")
        .Static("GetDataRowByUniqueID", &GetDataRowByUniqueID, {"dataTableName", "uniqueID"})
        .Static("GetDataTableAll", &GetDataTableAll, {"dataTableName"})
        .Static("GetDataRowsBySqlCondition", &GetDataRowsBySqlCondition, {"dataTableName", "sqlCondition"});
}

}  // namespace brannock::data
