/*
 * Lets the first non-null pack alone decide whether the panel is switched off.
 */
#include "SDKTemplate/IAPGroupPanel.h"

void IAPGroupPanel::OnPackChanged(const std::any& /*packUI*/) {
    for (IAPPack* pack : DataSource()) {
        if (!pack) continue;
        if (!pack->hidePack) return;
        gameObject().SetActive(false);
    }
}
