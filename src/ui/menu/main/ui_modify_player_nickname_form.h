#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

class InputField;

// Takes a new nickname exactly as it is typed. Its template limits the length.
class UIModifyPlayerNicknameForm final : public UIFormEx {
private:
    void OnOpen(const Parcel& userData) override;
    void OnConfirmBtnClick();

    InputField* nicknameInputField = nullptr;
};

}  // namespace Orvane
