/*
 * Looks up the hero by id and sets both sprites; an unknown id leaves the two images as they were.
 */
#include "ui/menu/main/avatar.h"

#include "core/assets/asset_caches.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/image.h"

namespace Orvane {

void ShowAvatar(int heroId, Image& portrait, Image& frame) {
    const HeroData* hero = GetData<DataHero>().GetHeroData(heroId);
    if (!hero) return;
    portrait.sprite = SpriteLoadManage::Sprite("Avatar", hero->AvatarIcon);
    // The frame follows the hero's Type, not its Quality.
    frame.sprite = DataHero::HeroSlotQualityAvatarBg(hero->Type);
}

}  // namespace Orvane
