/*
 * Builds the settings popup and fills in the references that SettingPanel and its switches work
 * with. Each of the three rows comes from Switch, which puts the button, its track image and the
 * SettingButtonStatus on one object, with the knob and icon as children.
 */
#include <string>

#include "shell/SettingPanel.h"
#include "shell/ShowbannerCtrl.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

// A labelled switch row: the track is the button, the knob slides on it.
SettingButtonStatus* Switch(const std::string& name, Transform* parent, float y) {
    // The name serves as object name, visible label and part of the sprite names: "Music" leads to
    // "icon_Music_off" and "icon_Music_on".
    Label(*parent, name + "Label", name, 44, {-200, y}, {400, 80});
    Button* button = SpriteButton(*parent, name, {220, y}, {300, 110}, "bg_switch", "");
    Image* track = button->gameObject().GetComponent<Image>();
    auto* status = button->gameObject().AddComponent<SettingButtonStatus>();
    status->_iconBG = track;
    status->buttonClick = button;
    // The knob starts at 90, the on position, beside the off icon; On or Off later brings both
    // into line.
    status->_iconClick = Picture(button->transform(), "Knob", {90, 0}, {100, 100}, "knob_switch");
    status->_icon =
        Picture(button->transform(), "Icon", {-220, 0}, {80, 80}, "icon_" + name + "_off");
    // The order matters: Slide picks index 0 for off and 1 for on.
    status->_icons = {Ref<Sprite>(NamedSprite("icon_" + name + "_off")),
                      Ref<Sprite>(NamedSprite("icon_" + name + "_on"))};
    status->_colorOn = {0.3f, 0.8f, 0.35f, 1};
    status->_colorOff = {0.55f, 0.55f, 0.55f, 1};
    return status;
}

}  // namespace

SettingPanel* BuildSettingPanel(Transform& dialogRoot) {
    RectTransform* root = Stretched(dialogRoot, "SettingPanel");
    // Deactivated before the components are added, while the panel's references are still unset;
    // Awake attaches listeners only to references that are set.
    root->gameObject().SetActive(false);
    Image* backdrop = root->gameObject().AddComponent<Image>();
    backdrop->SetColor({0, 0, 0, 0.75f});
    auto* panel = root->gameObject().AddComponent<SettingPanel>();
    // The bottom banner steps aside while the panel is open.
    root->gameObject().AddComponent<ShowbannerCtrl>();

    Image* window = Picture(*root, "Window", {0, 0}, {900, 1000}, "bg_settings", true);
    Transform* w = &window->transform();
    Label(*w, "Title", "Settings", 60, {0, 400}, {600, 100});
    panel->_btnMusic = Switch("Music", w, 200);
    panel->_btnSound = Switch("Sound", w, 50);
    panel->_btnVibrate = Switch("Vibration", w, -100);
    panel->_txtVersion = Label(*w, "Version", "", 34, {0, -300}, {600, 60});
    panel->_closeBtn = SpriteButton(*w, "Close", {360, 420}, {140, 110}, "btn_close", "Close");
    Button* resources = SpriteButton(*w, "Resources", {-380, -440}, {120, 100}, "", "");
    // Alpha 0 makes the button's image fully transparent while the button itself stays in place.
    resources->gameObject().GetComponent<Image>()->SetColor({1, 1, 1, 0});
    panel->_btnCheatRes = resources;
    return panel;
}
