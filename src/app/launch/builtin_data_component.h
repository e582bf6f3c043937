#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace Orvane {

class Template;
struct TextAsset;

// What this build is, and where a newer one would be found.
struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl, WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl;

    // Nothing unless the text is a JSON object. A key that it lacks stays empty.
    static std::optional<BuildInfo> FromJson(std::string_view json);
};

// The assets that come with the start scene, because they are needed before anything has been loaded:
// GameEntry::BuiltinData().
class BuiltinDataComponent final : public Component {
public:
    // A text that is missing or broken is logged, and the game goes on without it.
    void InitBuildInfo();
    void InitDefaultDictionary();

    const std::optional<BuildInfo>& buildInfo() const { return m_BuildInfo; }
    const Template& UpdateResourceFormTemplate() const { return *m_UpdateResourceFormTemplate; }
    const Template& AgreementFormTemplate() const { return *m_AgreementFormTemplate; }

    void Read(Fields& fields) override;

private:
    const TextAsset* m_BuildInfoTextAsset = nullptr;
    const TextAsset* m_DefaultDictionaryTextAsset = nullptr;
    const Template* m_UpdateResourceFormTemplate = nullptr;
    const Template* m_AgreementFormTemplate = nullptr;
    std::optional<BuildInfo> m_BuildInfo;
};

}  // namespace Orvane
