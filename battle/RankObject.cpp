/*
 * Fills one leaderboard row from a DataUser and sets its look. Initialized turns the user's fields
 * into texts and pictures through the static helpers, while SetYouRank changes only the background
 * and the text colours. Parts that are not bound are skipped, so a row may lack some of them.
 */
#include "battle/RankObject.h"

#include "framework/common/Utf8.h"
#include "platform/core/Resources.h"
#include "platform/world/PictureLibrary.h"
#include "shell/PowerGroup.h"

using framework::Utf8;

std::string RankObject::Convert(int n) {
    if (n < 0) return "0";
    if (n < 10000) return std::to_string(n);
    // Further digits are dropped, not rounded: 12999 gives "12.9k", 1050 gives "1k" and 999999
    // gives "999.9k".
    if (n < 1000000) {
        int rest = n % 1000;
        return std::to_string(n / 1000) + (rest >= 100 ? "." + std::to_string(rest / 100) : "") +
               "k";
    }
    if (n < 1000000000) {
        int rest = n % 1000000;
        return std::to_string(n / 1000000) +
               (rest >= 100000 ? "." + std::to_string(rest / 100000) : "") + "m";
    }
    return std::to_string(n / 1000000000) + "." + std::to_string((n % 1000000000) / 100000000) +
           "b";
}

std::string RankObject::CutName(const std::string& name) {
    if (Utf8::Length(name) <= kNameLength) return name;
    return std::string(Utf8::Prefix(name, 9)) + "...";
}

platform::Sprite* RankObject::FlagSprite(const std::string& code) {
    if (!code.empty())
        if (auto* sprite = platform::Resources::Load<platform::Sprite>("Flags/" + code))
            return sprite;
    // The picture library is the last source, asked only when the resources lack the default flag
    // too.
    if (auto* us = platform::Resources::Load<platform::Sprite>("Flags/us")) return us;
    return platform::PictureLibrary::LoadSprite("Flags/us");
}

platform::Sprite* RankObject::AvatarSprite(const std::string& id) {
    return id.empty() ? nullptr : PowerGroup::AvatarSprite(id);
}

void RankObject::Initialized(DataUser& dataUser) {
    if (indexTxt) {
        if (dataUser.stt == -1) {
            indexTxt->SetText("?");
            indexTxt->gameObject().SetActive(true);
        } else if (dataUser.stt >= 4) {
            indexTxt->SetText(std::to_string(dataUser.stt));
            indexTxt->gameObject().SetActive(true);
        }
    }
    if (flag) flag->SetSprite(FlagSprite(dataUser.flag));
    // The shortened name is written back to the caller's row. At 12 characters it is over the
    // limit again, so the next call cuts it once more, to the same text.
    dataUser.name = CutName(dataUser.name);
    if (nameTxt) nameTxt->SetText(dataUser.name);
    if (avartar) avartar->SetSprite(AvatarSprite(dataUser.avartar));
    if (rankPointTxt) rankPointTxt->SetText(Convert(dataUser.rankPoint));
}

void RankObject::SetYouRank(platform::Sprite* bg, platform::Color clStt, platform::Color clName) {
    if (bgImg) bgImg->SetSprite(bg);
    if (indexTxt) indexTxt->SetColor(clStt);
    if (nameTxt) nameTxt->SetColor(clName);
    if (rankPointTxt) rankPointTxt->SetColor(clName);
}
