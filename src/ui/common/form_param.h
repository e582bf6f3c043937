#pragma once

#include "core/ui/ui_form.h"
#include "core/util/type_utility.h"
#include "platform/base/log.h"

namespace Orvane {

// For the OnOpen of a form that can show nothing without its parameter. When it was given none of that type, this is
// empty, the error is logged and the form closes again.
template <class Param>
Pooled<Param> ParamOrClose(UIFormBase& form, const Parcel& userData) {
    Pooled<Param> param = userData.Hold<Param>();
    if (param) return param;
    Log::Error("{0} needs a {1}.", TypeUtility::ClassName(typeid(form)), TypeUtility::ClassName(typeid(Param)));
    form.Close();
    return {};
}

}  // namespace Orvane
