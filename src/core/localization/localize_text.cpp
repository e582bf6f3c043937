/*
 * Looks up the label once at creation and sets its text at each enabling; an object without a
 * label is passed over, but the key is required.
 */
#include "core/localization/localize_text.h"

#include "core/game_entry.h"
#include "platform/engine/fields.h"
#include "platform/framework/localization.h"
#include "platform/widgets/label.h"

namespace Orvane {

ORVANE_COMPONENT(LocalizeText);

void LocalizeText::Read(Fields& fields) { fields.Require("dictionaryKey", dictionaryKey); }

void LocalizeText::OnCreate() { text = Object().Get<Label>(); }

void LocalizeText::OnEnable() {
    if (text) text->SetText(GameEntry::Localization().GetString(dictionaryKey));
}

}  // namespace Orvane
