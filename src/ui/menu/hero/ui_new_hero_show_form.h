#pragma once

#include "core/ui/ui_form.h"
#include "core/util/creator.h"
#include "ui/common/hero_display.h"

namespace Orvane {

class Template;

struct UINewHeroShowParam : Reference {
    int heroId = 0;

    static constexpr Creator<&UINewHeroShowParam::heroId> Create{};
};

// Presents a hero that has just been unlocked, with its troop and its skills. Closing it completes
// the tutorial's unlock step.
class UINewHeroShowForm final : public UIFormEx {
public:
    void RefreshUI();

    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;

    void RefreshHeroInfo();
    void RefreshHeroSkillCell();
    void SwitchSkeleton() { figures_.Show(*widgets_, *heroData); }
    void OnCloseBtnClick();

    const Template* heroShowSkillCellPrefab = nullptr;
    const UIBehavior* widgets_ = nullptr;
    HeroDisplay figures_;
    int heroId = 0;
    const HeroData* heroData = nullptr;
};

}  // namespace Orvane
