/*
 * Declares the columns of the DivisionMission, NeutsSkill and Shop tables. The row types are still
 * passed to RegisterRows in rows.cpp, so they must keep compiling there.
 */
#pragma once

#include <string>
#include <vector>

#include "core/tables/data_row.h"

// The rows of three tables that no manager loads.
namespace Orvane {

struct DRDivisionMission : DataRow {
    std::string Type;
    std::string Name;
    std::string Desc;
    int Value = 0;

    ORVANE_TABLE("DivisionMission", Type, kSkip, Name, Desc, Value);
};

struct DRNeutsSkill : DataRow {
    std::string EffectType;
    std::string EffectValue;
    std::string SubValue;
    int HoldTime = 0;

    // A kSkip entry names no member: this list has seven entries, of which three are kSkip and
    // four are members.
    ORVANE_TABLE("NeutsSkill", kSkip, kSkip, EffectType, EffectValue, SubValue, kSkip, HoldTime);
};

struct DRShop : DataRow {
    std::string EnumKey;
    std::string Name;
    std::string UITitle;
    std::string Desc;
    std::string Icon;
    std::string ShopIcon;
    // The two item columns are lists of numbers, unlike the text cells around them.
    std::vector<int> ItemsId;
    std::vector<int> ItemsNum;
    std::string ProductId;
    std::string AdId;
    int BestValue = 0;
    std::string BonusShow;
    std::string ShopChineseName;

    ORVANE_TABLE("Shop", kSkip, EnumKey, Name, UITitle, Desc, Icon, ShopIcon, ItemsId, ItemsNum, ProductId, AdId,
                 BestValue, BonusShow, ShopChineseName);
};

}  // namespace Orvane
