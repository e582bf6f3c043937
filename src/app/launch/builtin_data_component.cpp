/*
 * Holds the few assets that the launch needs at once and turns two of them, both texts, into
 * usable data. Read connects the asset pointers, after which ProcedureLaunch calls the two Init
 * methods: one parses the build info into m_BuildInfo, the other hands the dictionary to the
 * Localization module. The form templates are only passed on, for others to instantiate.
 */
#include "app/launch/builtin_data_component.h"

#include "core/game_entry.h"
#include "platform/base/log.h"
#include "platform/engine/assets.h"
#include "platform/engine/fields.h"
#include "platform/engine/template.h"
#include "platform/framework/localization.h"
#include "platform/outside/save_value.h"

namespace Orvane {
namespace {

// A field that was never set and a text with nothing in it count as the same, so the Init methods
// may dereference the asset once this is false.
bool IsEmpty(const TextAsset* asset) { return !asset || asset->text.empty(); }

}  // namespace

ORVANE_COMPONENT(BuiltinDataComponent);

BuiltinDataComponent& GameEntry::BuiltinData() { return Get<BuiltinDataComponent>(); }

std::optional<BuildInfo> BuildInfo::FromJson(std::string_view json) {
    // Text that is valid JSON but no object, such as "[1]", gives nothing, while "{}" gives a
    // record of empty strings and a version of 0.
    const std::optional<SaveValue> record = SaveValue::FromJson(json);
    if (!record || record->kind != SaveValue::Kind::Object) return std::nullopt;
    const auto text = [&](std::string_view key) {
        const SaveValue* value = record->Find(key);
        return value ? value->text : std::string();
    };
    // Designated initializers must keep the order in which BuildInfo declares its members. An
    // internal version that does not parse as an int becomes 0, which can't be told from a real 0.
    return BuildInfo{.GameVersion = text("GameVersion"),
                     .InternalGameVersion = ParseNumber<int>(text("InternalGameVersion")).value_or(0),
                     .CheckVersionUrl = text("CheckVersionUrl"),
                     .WindowsAppUrl = text("WindowsAppUrl"),
                     .MacOSAppUrl = text("MacOSAppUrl"),
                     .IOSAppUrl = text("IOSAppUrl"),
                     .AndroidAppUrl = text("AndroidAppUrl")};
}

// The two texts may stay null, which IsEmpty covers. The two templates are required, because their
// accessors dereference the pointers without a test.
void BuiltinDataComponent::Read(Fields& fields) {
    fields.Read("buildInfo", m_BuildInfoTextAsset);
    fields.Read("defaultDictionary", m_DefaultDictionaryTextAsset);
    fields.Require("updateResourceForm", m_UpdateResourceFormTemplate);
    fields.Require("agreementForm", m_AgreementFormTemplate);
}

void BuiltinDataComponent::InitBuildInfo() {
    if (IsEmpty(m_BuildInfoTextAsset)) return Log::Info("Build info can not be found or empty.");
    // A failed parse leaves m_BuildInfo without a value, so users of buildInfo() must test it
    // first.
    m_BuildInfo = BuildInfo::FromJson(m_BuildInfoTextAsset->text);
    if (!m_BuildInfo) Log::Warning("Parse build info failure.");
}

void BuiltinDataComponent::InitDefaultDictionary() {
    if (IsEmpty(m_DefaultDictionaryTextAsset)) return Log::Info("Default dictionary can not be found or empty.");
    if (!GameEntry::Localization().ParseData(m_DefaultDictionaryTextAsset->text))
        Log::Warning("Parse default dictionary failure.");
}

}  // namespace Orvane
