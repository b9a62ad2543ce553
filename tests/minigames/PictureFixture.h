#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_CombineCard.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/picture/CombineCardController.h"
#include "minigames/picture/SlotCombine.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Input.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldTaps.h"

// A picture-puzzle round started as the hub starts it, with the built-in difficulties (two
// cards of two classes on every level), and the player's drags through the pointer.
class PictureTest : public MiniGameTest {
protected:
    CombineCardController* round = nullptr;
    std::vector<std::string> dealt;

    PictureTest() {
        SO_LvData_CombineCard& table = *DataMiniGameManager::Instance()->LvData_CombineCard;
        table.so_Easy = SO_LvDiff_CombineCard{};
        table.so_Normal = SO_LvDiff_CombineCard{ELevelType::Level_Normal};
        table.so_Hard = SO_LvDiff_CombineCard{ELevelType::Level_Hard};
    }

    void StartRound() {
        Brask::DialogManager::Show<GameplayMiniGameDialog>(true);
        hud->InitMiniGame(60, 1.5f);
        round = GameCollectionManager::Create<CombineCardController>(
            CombineCardController::kResourcePath);
        ASSERT_NE(round, nullptr);
        dealt.clear();
        round->StartGame();
    }
    // Started, dealt, the pieces at rest on the table and the hint up.
    void StartAndDeal() {
        StartRound();
        engine.Advance(3.1);
        Spread();
    }

    CombineHolder& Board() { return *round->combineHolder; }
    SlotCombine& Slot(int i) { return *Board().slotCombines[static_cast<size_t>(i)]; }
    std::vector<CardCombine*> Pieces() {
        std::vector<CardCombine*> out;
        for (const auto& p : round->Pieces())
            if (p && p->gameObject().activeInHierarchy()) out.push_back(p.get());
        return out;
    }
    // The ids of the dealt cards, in deal order.
    std::vector<std::string> Cards() {
        std::vector<std::string> out;
        for (CardCombine* p : Pieces())
            if (std::find(out.begin(), out.end(), p->CardData().CardDataSO.ID) == out.end())
                out.push_back(p->CardData().CardDataSO.ID);
        return out;
    }
    // Quarter `quarter` of dealt card `card` (by deal order, as the deal first showed them).
    CardCombine& Piece(size_t card, int quarter) {
        if (dealt.empty()) dealt = Cards();
        const std::string id = dealt.at(card);
        for (const auto& p : round->Pieces())
            if (p && p->CardData().CardDataSO.ID == id && p->CardData().idCard == quarter)
                return *p;
        throw std::logic_error("no such piece");
    }

    // Every piece at rest on the table in rows in front of the board, apart from the others.
    void Spread() {
        std::vector<CardCombine*> pieces = Pieces();
        for (size_t i = 0; i < pieces.size(); ++i) {
            CardCombine* p = pieces[i];
            if (p->OnSlot != -1) continue;
            p->transform().SetPosition({168.75f + 3.5f * static_cast<float>(i % 4), 0.1f,
                                        -71 + 5 * static_cast<float>(i / 4)});
            p->transform().SetRotation(platform::Quaternion::identity());
            if (p->Rigidbody()) p->Rigidbody()->SetVelocity({0, 0, 0});
        }
        engine.Step();
    }

    static platform::Vector2 ScreenOf(platform::Vector3 world) {
        platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Press on the piece, move the pointer to `to` over `frames` frames and release there.
    void Drag(CardCombine& piece, platform::Vector2 to, int frames = 20) {
        platform::WorldTapAim aim = platform::AimAtWorldObject(piece.gameObject());
        ASSERT_EQ(aim.status, platform::WorldTapStatus::Ready) << aim.message;
        platform::Input::SetPointerPosition(aim.screenPoint);
        platform::Input::SetPointerDown(true);
        engine.Step();
        for (int i = 1; i <= frames; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(frames);
            platform::Input::SetPointerPosition(aim.screenPoint + (to - aim.screenPoint) * f);
            engine.Step();
        }
        platform::Input::SetPointerDown(false);
        engine.Step();
    }
    void DropOnSlot(CardCombine& piece, int slot) {
        Drag(piece, ScreenOf(Board().posSplit[static_cast<size_t>(slot)]));
    }
    // Dropped, and the combine moves and the check after the drop over.
    void PlaceOnSlot(CardCombine& piece, int slot) {
        DropOnSlot(piece, slot);
        engine.Advance(0.3);
    }

    static int Plays(const char* clip) {
        return platform::AudioRecorder::Current().PlayCount(clip);
    }
};
