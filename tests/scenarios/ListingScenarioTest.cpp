// The screen listing as a player reads it: each button with its own texts, its marks and a
// name to type, and the refusals of taps that cannot be carried out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/core/Objects.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ScenarioRunner.h"

using namespace tallyfold;
using namespace platform;

namespace {

// A board of quest rows with repeated claim buttons, a switch, a button pushed off the
// screen, one under a cover, one that draws nothing and one that takes the first row away.
struct Board : Behaviour {
    // The parentheses matter: vector<int>(3, 0) holds three zeros, while {3, 0} would hold two
    // numbers. There is one counter for each quest row, and the claim listeners index it
    // unchecked, so a fourth row needs a fourth counter.
    std::vector<int> claims = std::vector<int>(3, 0);
    bool music = true;
    // Counts the clicks that reach the transparent button. The state hook prints it, since the
    // listing shows nothing of that button.
    int secret = 0;
};

// Labels are not raycast targets, so a press on a caption lands on the button image beneath it.
// Positions are offsets from the parent's centre, with y growing upwards.
Text* Label(Transform& parent, const std::string& name, const std::string& text, Vector2 at) {
    Text* t = CreateUIObject<Text>(name, &parent);
    t->SetText(text);
    t->rectTransform()->SetSizeDelta({200, 60});
    t->rectTransform()->SetAnchoredPosition(at);
    t->SetRaycastTarget(false);
    return t;
}

// An empty caption creates no label at all, which leaves the listing to fall back on a nearby
// label or on the object's bare name. No listener is attached here; a button left that way can be
// tapped to no effect, as Close is.
Button* MakeButton(Transform& parent, const std::string& name, const std::string& caption,
                   Vector2 at) {
    Image* img = CreateUIObject<Image>(name, &parent);
    img->rectTransform()->SetSizeDelta({200, 100});
    img->rectTransform()->SetAnchoredPosition(at);
    Button* b = img->gameObject().AddComponent<Button>();
    if (!caption.empty()) Label(img->transform(), "Caption", caption, {0, 0});
    return b;
}

// The order of creation is part of the fixture: the expected listing names things in this order,
// and Cover has to come after Hidden to lie on top of it.
void BuildBoard() {
    Canvas* canvas = CreateUIObject<Canvas>("Canvas");
    Image* board = CreateUIObject<Image>("Board", &canvas->transform());
    board->rectTransform()->Stretch();
    // The board fills the whole canvas, so it is taken out of raycasts and cannot itself be
    // reported as what a tap hit.
    board->SetRaycastTarget(false);
    auto* state = board->gameObject().AddComponent<Board>();
    Transform& root = board->transform();
    Label(root, "Title", "Quests", {0, 800});
    MakeButton(root, "Close", "X", {400, 800});
    const char* names[] = {"Win 1 round", "Win 2 rounds", "Win 3 rounds"};
    const char* progress[] = {"1/1", "2/2", "0/3"};
    const char* rewards[] = {"x15", "x20", "x25"};
    // The loop bound has to match the three text arrays and Board's three counters. Row centres
    // fall at y = 500, 300 and 100; with a height of 150 that leaves 50 units between rows.
    for (int i = 0; i < 3; ++i) {
        // The rows share the name Row and their buttons the name Claim on purpose, so the listing
        // can only tell the buttons apart by the texts beside them.
        RectTransform* row = CreateUIObject("Row", &root);
        row->SetSizeDelta({1000, 150});
        row->SetAnchoredPosition({0, 500 - 200.0f * static_cast<float>(i)});
        Label(*row, "Name", names[i], {-300, 0});
        Label(*row, "Progress", progress[i], {-50, 0});
        Label(*row, "Reward", rewards[i], {150, 0});
        Button* claim = MakeButton(*row, "Claim", "Claim", {380, 0});
        // The listener keeps a raw pointer to the Board component. That holds because the button
        // is a descendant of the object that carries the component.
        claim->onClick.AddListener([state, i] { ++state->claims[static_cast<size_t>(i)]; });
        if (i == 2) claim->SetInteractable(false);
    }
    // This label is a sibling of the Music button, 400 units to its left at the same height, and
    // not its child. The listing still has to pair the two, which is how "Music volume" becomes a
    // name for the switch.
    Label(root, "MusicLabel", "Music volume", {-200, -200});
    Button* music = MakeButton(root, "Music", "", {200, -200});
    music->onClick.AddListener([state] { state->music = !state->music; });
    // On a screen 1080 units wide, a centre 2000 right of the middle lies at x = 2540, well past
    // the right edge.
    MakeButton(root, "Far", "Far away", {2000, -400});
    Button* secret = MakeButton(root, "Secret", "", {-400, -800});
    // Zero alpha makes the image invisible but leaves it a raycast target, so it drops out of the
    // listing while a press at its place still clicks it.
    secret->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    secret->onClick.AddListener([state] { ++state->secret; });
    Button* tidy = MakeButton(root, "Tidy", "Tidy up", {400, -800});
    // Find returns the first of the three objects named Row, the one for "Win 1 round".
    // Deactivating it takes its claim button along.
    Transform* first = root.Find("Row");
    tidy->onClick.AddListener([first] { first->gameObject().SetActive(false); });
    MakeButton(root, "Hidden", "", {0, -600});
    // Twice the size of the Hidden button and centred on it, so no part of that button can be
    // reached.
    Image* cover = CreateUIObject<Image>("Cover", &root);
    cover->rectTransform()->SetSizeDelta({400, 200});
    cover->rectTransform()->SetAnchoredPosition({0, -600});
}

// Runs as a ScenarioRunner's scene setup. The hooks look the board up on each call instead of
// holding a pointer to it, and the ones that read it cope with there being none.
void InstallBoard(Program& program) {
    program.engine().RegisterScene(0, "Board", BuildBoard);
    program.engine().LoadScene(0);
    FrontEndHooks& hooks = program.hooks();
    // The first field of a note is the mark shown after a button, such as "(on)"; the second is
    // the reason given when it is not interactable. An empty note adds nothing to the line.
    hooks.buttonNotes.push_back([](GameObject& button) {
        Board* board = FindObjectOfType<Board>();
        if (board && button.name() == "Music") return ButtonNote{board->music ? "on" : "off", ""};
        if (button.name() == "Claim" && !button.GetComponent<Button>()->interactable())
            return ButtonNote{"", "not done yet"};
        return ButtonNote{};
    });
    // The text returned for Cover ends the refusal "behind Cover in Board, a tutorial block". An
    // empty string means there is nothing to add about that blocker.
    hooks.blockerNotes.push_back([](GameObject& blocker) {
        return blocker.name() == "Cover" ? std::string("a tutorial block") : std::string();
    });
    // Points are in screen units from the bottom left, but the listing prints fractions measured
    // from the top. On 1080 by 1920, (540, 960) becomes 0.50 0.50, and (540, 384), a fifth of the
    // way up, becomes 0.50 0.80.
    hooks.tappables.push_back([] {
        return std::vector<TappableEntry>{
            {"Lid: a box; drag it down", {540, 960}, nullptr, Vector2(540, 384)}};
    });
    hooks.state.push_back([] {
        Board* board = FindObjectOfType<Board>();
        StateLines lines;
        // The board test sits in the loop condition, so without a board the hook returns no lines.
        // Counters are printed from 1 to match the quest names: claims[1] is "claims 2".
        for (size_t i = 0; board && i < board->claims.size(); ++i)
            lines.push_back({"claims " + std::to_string(i + 1), std::to_string(board->claims[i])});
        if (board) lines.push_back({"secret", std::to_string(board->secret)});
        return lines;
    });
}

// A plain ScenarioRunner plays the real game; setting scenes puts the board in its place.
struct BoardRunner : ScenarioRunner {
    BoardRunner() { scenes = InstallBoard; }
};

}  // namespace

TEST(ListingScenarioTest, EachButtonShowsItsOwnTextsMarksAndTheNameToType) {
    BoardRunner run;
    auto r = run.Run("screen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The whole text is compared, so absences count too: Secret has no line, and "Music volume"
    // stands with its button and not as a label. A claim button takes the quest's title into its
    // name, and its own caption is not repeated after the colon.
    EXPECT_EQ(r.output,
              "screen\n"
              "  dialog Board\n"
              "    label Quests\n"
              "    button Close: X\n"
              "    button Claim Win 1 round: 1/1 | x15\n"
              "    button Claim Win 2 rounds: 2/2 | x20\n"
              "    button Claim Win 3 rounds: 0/3 | x25 (not interactable: not done yet)\n"
              "    button Music: Music volume (on)\n"
              "    button Far: Far away (off screen)\n"
              "    button Tidy: Tidy up\n"
              "    button Hidden\n"
              "  tappable Lid: a box; drag it down (drag 0.50 0.50 0.50 0.80)\n");
    const auto* claim = r.lastScreen().FindButton("Claim Win 2 rounds");
    ASSERT_NE(claim, nullptr);
    // The button keeps all the texts of its row, in row order, including the title and caption
    // that the printed line leaves out or moves into the name.
    EXPECT_EQ(claim->texts, (std::vector<std::string>{"Win 2 rounds", "2/2", "x20", "Claim"}));
    // HasLabel also finds texts that belong to a button, although the listing prints no separate
    // label line for x20.
    EXPECT_TRUE(r.lastScreen().HasLabel("x20"));
}

TEST(ListingScenarioTest, RepeatedButtonsAreTappedByNamesThatHoldStill) {
    BoardRunner run;
    auto r = run.Run({"tap Claim Win 2 rounds", "tap claim win 2 rounds", "tap Claim",
                      "tap Claim Win 3 rounds", "tap Claim #2", "tap Music volume", "screen",
                      "tap Tidy", "screen", "tap Claim Win 2 rounds", "state"});
    // One refused tap is enough for exit code 3, though the rest of the script still runs. Two are
    // refused here: the third row's button and "Claim #2".
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.Printed("tapped Claim Win 2 rounds\ntapped claim win 2 rounds\ntapped Claim\n"))
        << r.output;
    EXPECT_TRUE(r.Printed("not tapped: Claim Win 3 rounds is not interactable (not done yet)\n"));
    // A number is not accepted as a name here, because the quest titles already tell the buttons
    // apart.
    EXPECT_TRUE(
        r.Printed("no such target: Claim #2 (closest: Claim Win 1 round, Claim Win 2 "
                  "rounds, Claim Win 3 rounds)\n"))
        << r.output;
    // The switch's label taps the switch, and the listing follows its state.
    EXPECT_TRUE(r.Printed("tapped Music volume\n"));
    EXPECT_TRUE(r.Printed("    button Music: Music volume (off)\n"));
    // With the first row gone the others keep their names.
    ASSERT_EQ(r.screens.size(), 2u);
    // The second listing follows the Tidy tap. Had names been numbered by position, the row for 2
    // rounds would have moved up into the first place.
    EXPECT_EQ(r.screens[1].FindButton("Claim Win 1 round"), nullptr);
    EXPECT_NE(r.screens[1].Text().find("    button Claim Win 2 rounds: 2/2 | x20\n"),
              std::string::npos)
        << r.screens[1].Text();
    // Row 1 has one claim from the bare "tap Claim", which took the first row. Row 2 has three:
    // two before the tidy-up, the second typed in lower case, and one after it. The refused tap
    // left row 3 at zero.
    EXPECT_TRUE(r.Printed("  claims 1 1\n  claims 2 3\n  claims 3 0\n")) << r.output;
}

// The press is given as fractions of the screen from its top left: (540 - 400) / 1080 = 0.1296 and
// (960 + 800) / 1920 = 0.9167. The release at the same point completes the click.
TEST(ListingScenarioTest, WhatDrawsNothingIsNotListedYetAPressReachesIt) {
    BoardRunner run;
    // The clear button stands 400 units left of and 800 below the screen's centre.
    auto r = run.Run({"screen", "press 0.1296 0.9167", "release 0.1296 0.9167", "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.lastScreen().FindButton("Secret"), nullptr);
    EXPECT_FALSE(r.Printed("Secret"));
    EXPECT_TRUE(r.Printed("  secret 1\n")) << r.output;
}

TEST(ListingScenarioTest, ATapThatChangesNothingSaysSo) {
    BoardRunner run;
    auto r = run.Run({"tap Close", "tap Music", "tap Claim Win 1 round"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Close has no listener, so its tap gets the remark. Music changes its on/off mark. The claim
    // alters no listed text, only a counter printed by the state hook, and that too is enough to
    // leave the remark out.
    EXPECT_EQ(r.output,
              "tapped Close (the screen did not change)\ntapped Music\ntapped Claim Win 1 round\n");
}

TEST(ListingScenarioTest, RefusalsSayWhyAndSuggestTheClosestNames) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The refusals differ in kind: covered, off screen, a label that is no button, misspelt with
    // close names to offer, and a name nothing comes close to, where the suggestion is left out.
    const std::vector<Case> cases = {
        {"tap Hidden", "not tapped: behind Cover in Board, a tutorial block"},
        {"tap Far", "not tapped: Far is off screen"},
        {"tap Quests", "not tapped: Quests takes no taps"},
        {"tap clam",
         "no such target: clam (closest: Claim Win 1 round, Claim Win 2 rounds, Claim Win 3 "
         "rounds)"},
        {"tap Musik", "no such target: Musik (closest: Music, Music volume)"},
        {"tap zzzzzzzz", "no such target: zzzzzzzz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new runner for each case keeps the time and counters checked below independent of the
        // other cases.
        BoardRunner run;
        auto r = run.Run(std::string(c.line) + "\nstate\n");
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.OutputLines().at(0), c.message);
        EXPECT_TRUE(r.Printed("  time 0.267\n")) << "a refused tap runs no frame";
        EXPECT_TRUE(r.Printed("  claims 1 0\n  claims 2 0\n  claims 3 0\n"));
    }
    // Case does not matter when only one fits.
    BoardRunner run;
    auto r = run.Run("tap MUSIC\ntap close\nstate\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Printed("tapped MUSIC\ntapped close (the screen did not change)\n")) << r.output;
}

// The first visit of the real game: the tutorial block is named, the store's prices stand with
// their buttons, tiles scrolled out of view are marked, and the pack shows how to drag it.
TEST(ListingScenarioTest, TheGameNamesItsBlocksAndListsPricesWithTheirButtons) {
    ScenarioRunner run;
    // The first tap on Shop is refused and names BuyPack as the button that answers. "tap Buy Rare
    // 1" is refused by the locked row's cover, while "Common 1" is accepted without its "Buy"
    // prefix.
    auto r = run.Run({"wait 3", "tap Shop", "tap buypack", "screen", "tap Buy Rare 1",
                      "tap Common 1", "wait 3", "screen"});
    EXPECT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_TRUE(
        r.Printed("not tapped: behind Block in HomeUI, the first visit's tutorial block "
                  "(BuyPack answers)\ntapped buypack\n"))
        << r.output;
    ASSERT_EQ(r.screens.size(), 2u);
    const std::string store = r.screens[0].Text();
    // Some of these fragments span two lines, so they also pin down which lines follow each other,
    // such as the Rare label and its count.
    for (const char* line :
         {"    button Buy Common special: 00 | FREE (not interactable: opens once 9 packs of "
          "its row are bought)\n",
          "    button Buy Common 1: 01 | 10 gold\n", "    button Buy Common 4: 04 (off screen)\n",
          "    label Rare\n    label 0/10\n", "    button Rare row locked: Locked\n"})
        EXPECT_NE(store.find(line), std::string::npos) << line << store;
    EXPECT_TRUE(
        r.Printed("not tapped: behind Rare row locked in CardStoreDialog, the cover of a "
                  "locked row (it opens as the collection fills)\n"))
        << r.output;
    EXPECT_NE(r.screens[1].Text().find("  tappable Pack: a card pack; drag down to tear it open "
                                       "(drag 0.50 0.62 0.50 0.92)\n"),
              std::string::npos)
        << r.screens[1].Text();
}

// Switches show their state; the eight quest rows each name their claim button, with the
// quest's title, progress and reward.
TEST(ListingScenarioTest, TheGameShowsSwitchStatesAndQuestRows) {
    ScenarioRunner run;
    {
        // A returning player, past the first visit.
        platform::StoreOptions options;
        options.dataDir = run.dataDir();
        platform::PreferenceStore store(options);
        // The inner block closes the store before the game starts on the same data directory.
        store.SetInt("OnShowBottom", 1);
    }
    auto r = run.Run({"wait 3", "tap Settings", "wait 1", "screen", "tap Music", "wait 1", "screen",
                      "tap Close", "tap Quest", "wait 1", "screen"});
    EXPECT_EQ(r.exitCode, 0) << r.errors << r.output;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_NE(r.screens[0].Text().find("    button Music (on)\n    button Sound (on)\n"),
              std::string::npos)
        << r.screens[0].Text();
    EXPECT_NE(r.screens[1].Text().find("    button Music (off)\n"), std::string::npos);
    const std::string quests = r.screens[2].Text();
    const size_t first = quests.find("    button Claim Buy 3 card packs: ");
    // This has to be an ASSERT: substr below throws if the start position is npos.
    ASSERT_NE(first, std::string::npos) << quests;
    // Cuts out just this button's line, without its newline, so that ends_with can check the
    // reason at its very end.
    const std::string line = quests.substr(first, quests.find('\n', first) - first);
    EXPECT_NE(line.find(" | x20 gold"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(" (not interactable: not done yet)")) << line;
    EXPECT_NE(quests.find("    button Claim Collect 1 Legendary card: "), std::string::npos);
    EXPECT_EQ(quests.find("    label x"), std::string::npos) << "rewards stand with their row";
}

namespace {

// A shelf of sixteen tiles, the last four below the screen; each tile is a button with a name
// and an amount beside a gold icon. Built `built` tiles deep, the rest come from a spare tile
// outside the canvas, as a list that builds tiles only for what the screen shows lists them
// (each row read once: every tap lists the screen again).
constexpr int kShelfRows = 16;

struct Shelf : Behaviour {
    int taps = 0;
    // The list object the rows belong to. The unbuilt rows are reported against it, which is how
    // they come out before the Done button.
    Ref<GameObject> content;
    Ref<GameObject> spare;
};

std::string ShelfName(int row) {
    return "Card " + std::to_string(row + 1);
}

// The child names Name and Amount are what ShowRow looks up, so they must change together. The
// listener holds a reference to the shelf, and all tiles, the spare included, add to the same
// counter.
GameObject* ShelfTile(Transform* parent, Shelf& shelf) {
    Image* tile = CreateUIObject<Image>("Tile", parent);
    tile->rectTransform()->SetSizeDelta({600, 120});
    Button* button = tile->gameObject().AddComponent<Button>();
    button->onClick.AddListener([&shelf] { ++shelf.taps; });
    Label(tile->transform(), "Name", "", {-150, 0});
    CreateUIObject<Image>("GoldIcon", &tile->transform())->rectTransform()->SetSizeDelta({40, 40});
    Label(tile->transform(), "Amount", "", {150, 0});
    return &tile->gameObject();
}

// Rows are counted from 0 and shown from 1: row 11 reads "Card 12" and "x12".
void ShowRow(GameObject& tile, int row) {
    tile.transform().Find("Name")->GetComponent<Text>()->SetText(ShelfName(row));
    tile.transform().Find("Amount")->GetComponent<Text>()->SetText("x" + std::to_string(row + 1));
}

void InstallShelf(Program& program, int built) {
    program.engine().RegisterScene(0, "Shelf", [built] {
        Canvas* canvas = CreateUIObject<Canvas>("Canvas");
        Image* back = CreateUIObject<Image>("Shelf", &canvas->transform());
        back->rectTransform()->Stretch();
        back->SetRaycastTarget(false);
        auto* shelf = back->gameObject().AddComponent<Shelf>();
        Label(back->transform(), "Title", "Cards", {0, 900});
        RectTransform* content = CreateUIObject("List", &back->transform());
        shelf->content = &content->gameObject();
        // Row r's centre lies 1760 - 150 r above the screen's bottom: rows 12 to 15 lie below.
        for (int r = 0; r < built; ++r) {
            GameObject* tile = ShelfTile(content, *shelf);
            // Row 11 is centred 110 above the bottom edge and fits whole. Row 12 is centred 40
            // below it, yet with a half height of 60 its top 20 units still show; it is expected
            // to be listed as off screen all the same.
            AsRect(*tile)->SetAnchoredPosition({0, 800 - 150.0f * static_cast<float>(r)});
            ShowRow(*tile, r);
        }
        MakeButton(back->transform(), "Done", "Done", {300, -900});
        // Without a parent the spare stands outside the canvas, so it is not listed as a tile of
        // its own.
        shelf->spare = ShelfTile(nullptr, *shelf);
    });
    program.engine().LoadScene(0);
    FrontEndHooks& hooks = program.hooks();
    hooks.unbuiltRows.push_back([built] {
        Shelf* shelf = FindObjectOfType<Shelf>();
        // With all sixteen tiles built there is nothing to report. With 12 built, four rows
        // remain, and the callbacks' rows 0 to 3 stand for shelf rows 12 to 15.
        if (!shelf || built >= kShelfRows) return std::vector<UnbuiltRows>{};
        Ref<Shelf> ref(shelf);
        return std::vector<UnbuiltRows>{{shelf->content, kShelfRows - built,
                                         [ref, built](int row) -> GameObject* {
                                             // The one spare tile is refilled on each call, so
                                             // what it shows holds only until the next row is
                                             // asked for. The second callback gives a row's name
                                             // without touching the tile.
                                             ShowRow(*ref->spare, built + row);
                                             return ref->spare.get();
                                         },
                                         [built](int row) { return ShelfName(built + row); }}};
    });
    hooks.state.push_back([] {
        Shelf* shelf = FindObjectOfType<Shelf>();
        return StateLines{{"taps", std::to_string(shelf ? shelf->taps : 0)}};
    });
}

}  // namespace

// Rows a list builds no tile for are listed, named and refused as the tiles out of view were.
TEST(ListingScenarioTest, RowsWithoutTilesListAndTapAsTilesOutOfView) {
    const std::vector<std::string> script = {
        "screen",   "tap Tile #3",   "tap Card 5",   "tap Tile #14", "tap Card 15",  "tap card 16",
        "tap Tile", "tap List/Tile", "tap Tile #17", "tap Crad 16",  "tap tile #15", "state"};
    // Plays the same script on a new runner, so the number of tiles built is the only difference
    // between the two runs.
    auto run = [&](int built) {
        ScenarioRunner runner;
        runner.scenes = [built](Program& p) { InstallShelf(p, built); };
        return runner.Run(script);
    };
    auto full = run(kShelfRows);
    auto recycled = run(12);
    EXPECT_EQ(recycled.exitCode, 3) << recycled.output;
    // The fully built shelf is the reference for the recycled one. The fragments below are still
    // needed, since equal outputs could both be wrong.
    EXPECT_EQ(recycled.output, full.output);
    // The four counted taps are "Tile #3", "Card 5", "Tile" and "List/Tile"; the refused ones
    // leave the counter alone. Number 17 does not exist on a shelf of 16, whether or not the last
    // rows have tiles.
    for (const char* line :
         {"    label Cards\n    button Tile #1: Card 1 | x1 gold\n",
          "    button Tile #12: Card 12 | x12 gold\n    button Tile #13: Card 13 | x13 gold (off "
          "screen)\n",
          "    button Tile #16: Card 16 | x16 gold (off screen)\n    button Done\n",
          "tapped Tile #3\ntapped Card 5\nnot tapped: Tile #14 is off screen\nnot tapped: Card 15 "
          "is off screen\nnot tapped: card 16 is off screen\ntapped Tile\ntapped List/Tile\n",
          "no such target: Tile #17 (closest: Tile #1, Tile #7, Tile #10)\n",
          "no such target: Crad 16 (closest: Card 16)\n", "not tapped: tile #15 is off screen\n",
          "  taps 4\n"})
        EXPECT_TRUE(recycled.Printed(line)) << line << recycled.output;
}
