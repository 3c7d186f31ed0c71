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

// A script's view of a row: a copy of the cached row's cells, so that the scripts' writes stay in the view while the
// cached row keeps its bytes for the native readers.
class TSDataRowAdapter : public Object {
public:
    explicit TSDataRowAdapter(const DataRow& row) {
        m_rowDatas.reserve(row.DataRowDatas().size());
        for (const Cell& cell : row.DataRowDatas()) m_rowDatas.push_back(ToScriptCell(cell));
    }
    explicit TSDataRowAdapter(Value::Items rowDatas) : m_rowDatas(std::move(rowDatas)) {}

    // `RowDatas`; the scripts keep the array of their first reading.
    const Value::Items& RowDatas() const { return m_rowDatas; }

private:
    Value::Items m_rowDatas;
};

using RowViews = List<Ref<TSDataRowAdapter>>;

Ref<RowViews> ToViews(const DataRowList& rows) {
    const auto views = MakeRef<RowViews>();
    views->reserve(rows.size());
    for (const Ref<DataRow>& row : rows) views->push_back(MakeRef<TSDataRowAdapter>(*row));
    return views;
}

Ref<TSDataRowAdapter> GetDataRowByUniqueID(std::string_view table, const Value& id) {
    const Ref<DataRow> row = ConfigManager::Instance().GetDataRowByUniqueID(table, ToId(table, id));
    return row ? MakeRef<TSDataRowAdapter>(*row) : nullptr;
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
        .Constructor<Value::Items>()
        .Property("RowDatas", &TSDataRowAdapter::RowDatas)
        .Annotate(KeptByScripts{});
    types.Facade("TSConfigExtension")
        .Static("GetDataRowByUniqueID", &GetDataRowByUniqueID)
        .Static("GetDataTableAll", &GetDataTableAll)
        .Static("GetDataRowsBySqlCondition", &GetDataRowsBySqlCondition);
}

}  // namespace brannock::data
