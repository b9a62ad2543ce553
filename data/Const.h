#pragma once

// Constants several parts of the game inline.
struct Const {
    // Per-rarity pack amounts; nothing reads them.
    static constexpr int K_AmountItemShopPackCommon = 15;
    static constexpr int K_AmountItemShopPackRare = 29;
    static constexpr int K_AmountItemShopPackUnique = 24;
    static constexpr int K_AmountItemShopPackEpic = 18;
    static constexpr int K_AmountItemShopPackLegendary = 12;
    static constexpr int K_AmountItemShopPackUltimate = 6;

    // Layer names of the card mini-games' ray casts.
    struct Layer {
        static constexpr const char* Default = "Default";
        static constexpr const char* Layer_Card = "Card";
        static constexpr const char* Layer_Card_Holder = "CardHolder";
        static constexpr const char* Layer_Ground = "Ground";
    };

    struct GameConfig {
        // Star reward factors; nothing reads them.
        static constexpr float Reward_1_Star = 1.0f;
        static constexpr float Reward_2_Star = 1.2f;
        static constexpr float Reward_3_Star = 1.5f;

        static constexpr const char* LoginDay = "login_day";
        static constexpr const char* CurrentDay = "current_day";
        static constexpr const char* QuestComplete = "quest_complete";
    };

    // Mini-game level and tutorial keys, and the battle counters' keys.
    struct MiniGame {
        static constexpr const char* CardEvolution = "card_evolution";
        static constexpr const char* MemCardLevel = "mem_card_level";
        static constexpr const char* TutMem = "tut_mem";
        static constexpr const char* CombineCardLevel = "combine_card_level";
        static constexpr const char* TutCombine = "tut_combine";
        static constexpr const char* SortCardLevel = "sort_card_level";
        static constexpr const char* TutSort = "tut_sort";
        static constexpr const char* WinPvp = "win_pvp";
        static constexpr const char* PlayPvp = "play_pvp";
    };
};
