// Screenshots of the program's own scene show what the player sees: the 3D table and its cards
// through the main camera, under the UI with its texts fitted to their boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/CardBattle.h"
#include "cards/CardFill.h"
#include "cards/CardPack.h"
#include "cards/PromoCard.h"
#include "data/AssetFiles.h"
#include "minigames/runner/Gate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/FrameImage.h"
#include "platform/render/FrameRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "shell/SettingPanel.h"
#include "support/RoundScenario.h"
#include "support/ScenarioRunner.h"

using platform::Color32;
using platform::FrameImage;
using tallyfold::Program;
using tallyfold::ScenarioRunner;

namespace {

constexpr int kWidth = 270, kHeight = 480;

FrameImage ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    FrameImage image;
    std::string error;
    EXPECT_TRUE(platform::DecodePng(bytes.str(), image, &error)) << file << ": " << error;
    return image;
}

// Pixel (x, y) from the bottom-left corner, as the engine counts screen points.
Color32 Px(const FrameImage& img, int x, int y) {
    return img.At(x, img.height - 1 - y);
}

// Saves the screen through the program's command and reads the file back.
FrameImage Shot(Program& program, const std::filesystem::path& file) {
    Execute(program, "screenshot " + file.string());
    return ReadPng(file);
}

// The colours of the picture a mesh shows: its material's texture (or, with none, the
// placeholder of the material's name) times the material's colour.
std::set<uint32_t> PictureColours(const platform::Renderer& r) {
    const platform::Material* m = r.sharedMaterial();
    std::unique_ptr<platform::Texture2D> placeholder;
    const auto* tex = m ? dynamic_cast<const platform::Texture2D*>(m->mainTexture()) : nullptr;
    if (!tex) {
        placeholder = platform::PictureLibrary::MakePlaceholder(m ? m->name : "");
        tex = placeholder.get();
    }
    platform::Color tint = m ? m->color() : platform::Color::white();
    std::set<uint32_t> out;
    for (platform::Color c : tex->GetPixels())
        out.insert(
            Color32(platform::Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, 1)).ToUint32());
    return out;
}

// Whether the renderer is what the player sees at the screen point of a point of its own (its
// centre unless given): the picture there is one of its picture's colours and changes when
// the renderer is hidden. The saved frame `shot` must show the same pixel.
::testing::AssertionResult Shows(platform::Renderer& r, const FrameImage& shot,
                                 platform::Vector3 local = platform::Vector3::zero()) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return ::testing::AssertionFailure() << "no main camera";
    platform::Vector3 p = camera->WorldToScreenPoint(r.transform().TransformPoint(local));
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const std::string what =
        r.gameObject().name() + " at " + std::to_string(x) + "," + std::to_string(y);
    if (p.z <= 0 || x < 0 || y < 0 || x >= shot.width || y >= shot.height)
        return ::testing::AssertionFailure() << what << " is off the screen";
    const Color32 seen = Px(shot, x, y);
    if (Px(platform::FrameRenderer::Render(), x, y) != seen)
        return ::testing::AssertionFailure() << what << ": the saved picture differs";
    r.SetEnabled(false);
    const Color32 hidden = Px(platform::FrameRenderer::Render(), x, y);
    r.SetEnabled(true);
    if (hidden == seen)
        return ::testing::AssertionFailure() << what << " is hidden: " << int(seen.r) << ","
                                             << int(seen.g) << "," << int(seen.b) << " either way";
    std::set<uint32_t> colours = PictureColours(r);
    if (!colours.count(Color32(seen.r, seen.g, seen.b, 255).ToUint32()))
        return ::testing::AssertionFailure()
               << what << " shows " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b)
               << ", not its picture";
    return ::testing::AssertionSuccess();
}

template <class T, class Get>
int CountShown(Get renderer, const FrameImage& shot, std::vector<std::string>& failures,
               platform::Vector3 local = platform::Vector3::zero()) {
    int shown = 0;
    for (T* item : platform::FindObjectsOfType<T>()) {
        platform::Renderer* r = renderer(*item);
        if (!r || !r->isVisible()) continue;
        ::testing::AssertionResult result = Shows(*r, shot, local);
        if (result)
            ++shown;
        else
            failures.push_back(result.message());
    }
    return shown;
}

bool Within(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// Ink of a label: the pixels that change when the label alone changes colour, counted
// inside and outside its box.
struct LabelInk {
    std::string text;
    int inside = 0, outside = 0;
};
std::vector<LabelInk> LabelsInk(const std::string& under = {}) {
    std::vector<LabelInk> out;
    for (platform::Text* text : platform::FindObjectsOfType<platform::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty() || text->visibleAlpha() < 1)
            continue;
        if (!under.empty()) {
            bool found = false;
            for (platform::Transform* t = &text->transform(); t && !found; t = t->parent())
                found = t->gameObject().name() == under;
            if (!found) continue;
        }
        platform::Rect box = text->rectTransform()->worldRect();
        if (!Within(box, {0, 0, kWidth, kHeight})) continue;  // scrolled off the screen
        bool masked = false;
        for (platform::Transform* t = text->transform().parent(); t; t = t->parent())
            if (auto* mask = t->gameObject().GetComponent<platform::Mask>();
                mask && mask->enabled())
                if (auto* rt = dynamic_cast<platform::RectTransform*>(t))
                    masked = masked || !Within(box, rt->worldRect());
        if (masked) continue;  // scrolled out of its view
        const platform::Color colour = text->color();
        text->SetColor(platform::Color(1, 0, 1, colour.a));
        const FrameImage one = platform::FrameRenderer::Render();
        text->SetColor(platform::Color(0, 1, 0, colour.a));
        const FrameImage other = platform::FrameRenderer::Render();
        text->SetColor(colour);
        LabelInk li{text->text()};
        for (int y = 0; y < one.height; ++y)
            for (int x = 0; x < one.width; ++x) {
                if (Px(one, x, y) == Px(other, x, y)) continue;
                bool in = x >= box.x - 1 && x < box.x + box.width + 1 && y >= box.y - 1 &&
                          y < box.y + box.height + 1;
                ++(in ? li.inside : li.outside);
            }
        out.push_back(li);
    }
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class ScreenPicturesScenario : public ::testing::Test {
protected:
    ScreenPicturesScenario() {
        run.args = {"--screen", std::to_string(kWidth) + "x" + std::to_string(kHeight)};
    }
    // A first start: the first visit's dimmed hint is behind the player.
    void SetUp() override { ASSERT_EQ(run.Run("wait 2\n").exitCode, 0); }
    std::filesystem::path File(const std::string& name) const {
        return run.dataDir().parent_path() / (name + ".png");
    }
    ScenarioRunner run;
};

}  // namespace

// A fresh install's first pack: the pack on the table, then the four dealt cards' faces, then
// the cards on the shelf; every label of the store stays in its box.
TEST_F(ScreenPicturesScenario, TheFirstPackIsSeenOnTheTableThenItsCardsOnTheShelf) {
    std::vector<std::string> failures;
    int packs = 0, faces = 0, slots = 0;
    std::vector<LabelInk> storeLabels;
    run.inspect = [&](Program& program) {
        Execute(program, "tap BuyPack");
        storeLabels = LabelsInk("CardStoreDialog");
        Execute(program, "tap Common 1");
        Execute(program, "wait 2");
        FrameImage pack = Shot(program, File("pack"));
        packs =
            CountShown<CardPack>([](CardPack& p) { return p.cardRenderer.get(); }, pack, failures);
        Execute(program, "drag 0.5 0.4 0.5 0.7");
        Execute(program, "wait 3");
        for (const char* card : {"tap Card 1", "tap Card 2", "tap Card 3", "tap Card 4"})
            Execute(program, card);
        Execute(program, "wait 1");
        FrameImage revealed = Shot(program, File("revealed"));
        faces = CountShown<PromoCard>([](PromoCard& c) { return c.cardMeshRenderer.get(); },
                                      revealed, failures);
        Execute(program, "tap FillAll");
        Execute(program, "wait 3");
        FrameImage shelf = Shot(program, File("shelf"));
        slots = CountShown<CardFill>([](CardFill& f) { return f.cardMeshRenderer.get(); }, shelf,
                                     failures);
    };
    auto r = run.Run("wait 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;
    EXPECT_EQ(packs, 1) << Join(failures);
    EXPECT_EQ(faces, 4) << Join(failures);
    EXPECT_EQ(slots, 4) << Join(failures);
    ASSERT_GE(storeLabels.size(), 10u);
    for (const LabelInk& label : storeLabels) {
        EXPECT_GT(label.inside, 0) << label.text;
        EXPECT_EQ(label.outside, 0) << label.text;
    }
}

// The runner round: the track ahead with its gates, seen from behind the card.
TEST_F(ScreenPicturesScenario, TheRunnerShowsTheTrackAheadWithItsGates) {
    std::vector<std::string> failures;
    int gates = 0;
    bool track = false;
    run.inspect = [&](Program& program) {
        for (const char* line :
             {"tap BuyPack", "tap Common 1", "wait 2", "drag 0.5 0.4 0.5 0.7", "wait 3",
              "tap Card 1", "tap Card 2", "tap Card 3", "tap Card 4", "wait 1", "tap FillAll",
              "wait 3", "tap MiniGame", "tap Start", "wait 2"})
            Execute(program, line);
        FrameImage running = Shot(program, File("runner"));
        // A gate stands half above the track (its local -x is up).
        gates = CountShown<Gate>([](Gate& g) { return g.forceField.get(); }, running, failures,
                                 {-1, 0, 0});
        // The track a few units before the first gate.
        const platform::Vector3 ahead =
            platform::FindObjectOfType<Gate>()->transform().position() - platform::Vector3{0, 0, 3};
        for (platform::MeshRenderer* m : platform::FindObjectsOfType<platform::MeshRenderer>())
            if (m->mesh.rfind("RunnerTrack", 0) == 0)
                track = Shows(*m, running, m->transform().InverseTransformPoint(ahead));
    };
    auto r = run.Run("wait 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    EXPECT_TRUE(track);
    EXPECT_GE(gates, 2) << Join(failures);
}

// The settings panel shows each of its texts inside its box.
TEST_F(ScreenPicturesScenario, TheSettingsPanelShowsItsTexts) {
    std::vector<LabelInk> labels;
    run.inspect = [&](Program& program) {
        Execute(program, "tap Settings");
        Execute(program, "wait 1");
        labels = LabelsInk("SettingPanel");
    };
    auto r = run.Run("wait 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    ASSERT_GE(labels.size(), 3u);
    for (const LabelInk& label : labels) {
        EXPECT_GT(label.inside, 0) << label.text;
        EXPECT_EQ(label.outside, 0) << label.text;
    }
}

namespace {

// A region of the screen in fractions from the top-left corner.
struct Region {
    float x0, y0, x1, y1;
};

// One screen of the road: the lines that reach it from the one before and where its content is.
struct Stop {
    std::string name;
    std::vector<std::string> lines;
    Region content;
};

// How a saved screen differs from a blank frame (the main camera's background alone) inside
// its content region.
struct Difference {
    std::string name;
    double share = 0;  // of the region's pixels
    int colours = 0;   // distinct colours there
};

void Walk(Program& program, const std::vector<Stop>& stops, const std::filesystem::path& folder,
          std::vector<Difference>& out) {
    for (const Stop& stop : stops) {
        for (const std::string& line : stop.lines) Execute(program, line);
        const FrameImage shot = Shot(program, folder / (stop.name + ".png"));
        platform::Camera* camera = platform::Camera::main();
        platform::Color background = camera ? camera->backgroundColor() : platform::Color::black();
        background.a = 1;
        const Color32 blank(background);
        const int x0 = static_cast<int>(stop.content.x0 * shot.width);
        const int x1 = static_cast<int>(stop.content.x1 * shot.width);
        const int y0 = static_cast<int>(stop.content.y0 * shot.height);
        const int y1 = static_cast<int>(stop.content.y1 * shot.height);
        int differ = 0, all = 0;
        std::set<uint32_t> colours;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color32 p = shot.At(x, y);  // rows from the top
                ++all;
                differ += p != blank;
                colours.insert(p.ToUint32());
            }
        out.push_back({stop.name, all ? static_cast<double>(differ) / all : 0,
                       static_cast<int>(colours.size())});
    }
}

// The player's collection as stored: the cards of the designer table with these IDs and stars.
std::string Collection(const std::vector<std::pair<std::string, int>>& idsAndStars) {
    std::ifstream in(AssetFiles::Folder() / "DataCardStats.json");
    nlohmann::json table = nlohmann::json::parse(in)["DataStatsBase"];
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [id, star] : idsAndStars)
        for (const auto& row : table)
            if (row["ID"] == id) {
                nlohmann::json card = row;
                card["Star"] = star;
                items.push_back(card);
            }
    return nlohmann::json{{"items", items}}.dump();
}

// A player with rounds behind them and a deck of strong cards, stored for the next start.
void BattleReadyPlayer(int rounds) {
    platform::PlayerPrefs::SetInt("CountPlayMiniGame", rounds);
    platform::PlayerPrefs::SetInt("CountPlayMiniGameEnd", rounds);
    platform::PlayerPrefs::SetInt("OnShowBottom", 1);
    platform::PlayerPrefs::SetInt("CountCardBought", 3);
    platform::PlayerPrefs::SetString("C_ListCardsUnlock", Collection({{"1", 1},
                                                                      {"2", 1},
                                                                      {"58", 5},
                                                                      {"59", 5},
                                                                      {"60", 5},
                                                                      {"61", 5},
                                                                      {"62", 5},
                                                                      {"63", 5}}));
}

}  // namespace

// A player on the battle-ready road: the board of the fight shows six cards.
TEST_F(ScreenPicturesScenario, TheBattleBoardShowsSixCards) {
    run.inspect = [](Program&) { BattleReadyPlayer(5); };
    ASSERT_EQ(run.Run("wait 1\n").exitCode, 0);
    std::vector<std::string> failures;
    int cards = 0;
    run.inspect = [&](Program& program) {
        for (const char* line : {"tap PVP", "wait 1", "tap Match", "wait 1", "tap Fight", "wait 9"})
            Execute(program, line);
        FrameImage board = Shot(program, File("battle"));
        cards = CountShown<CardBattle>([](CardBattle& c) { return c.cardMeshRenderer.get(); },
                                       board, failures);
    };
    auto r = run.Run("wait 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    EXPECT_GE(cards, 6) << Join(failures);
}

// Every screen of the main road, each mini-game and the battle, saved as the player sees it:
// each picture differs from a blank frame where that screen's content is, in more than a
// flat fill.
TEST_F(ScreenPicturesScenario, EveryScreenOfTheRoadShowsItsContent) {
    const Region whole{0.05f, 0.15f, 0.95f, 0.85f}, middle{0.2f, 0.3f, 0.8f, 0.8f},
        shelf{0.05f, 0.17f, 0.24f, 0.34f};
    std::vector<Difference> seen;
    const std::filesystem::path folder = run.dataDir().parent_path();
    auto walk = [&](std::vector<Stop> stops) {
        run.inspect = [&, stops](Program& program) { Walk(program, stops, folder, seen); };
        auto r = run.Run("wait 2\n");
        ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
        EXPECT_EQ(r.Count("no such target"), 0) << r.output;
    };
    walk({{"home", {}, whole},
          {"store", {"tap BuyPack"}, {0, 0.25f, 1, 0.8f}},
          {"pack", {"tap Common 1", "wait 2"}, middle},
          {"dealt", {"drag 0.5 0.4 0.5 0.7", "wait 3"}, whole},
          {"revealed", {"tap Card 1", "tap Card 2", "tap Card 3", "tap Card 4", "wait 1"}, whole},
          {"filed", {"tap FillAll", "wait 3"}, shelf},
          {"runner start", {"tap MiniGame"}, middle},
          {"runner", {"tap Start", "wait 2"}, middle}});
    run.inspect = [](Program&) { BattleReadyPlayer(11); };
    ASSERT_EQ(run.Run("wait 1\n").exitCode, 0);
    walk({{"shelf", {"tap Collection", "wait 1"}, shelf},
          {"album", {"tap LegendShelf", "wait 1"}, whole},
          {"settings",
           {"tap Back", "wait 1", "tap Home", "wait 1", "tap Settings", "wait 1"},
           middle},
          {"quests", {"tap Close", "wait 1", "tap Quests", "wait 1"}, whole},
          {"shop", {"tap Close", "wait 1", "tap Shop", "wait 1"}, whole},
          {"ranking", {"tap Close", "wait 1", "tap Ranking", "wait 1"}, whole},
          {"lobby", {"tap CloseName", "tap Back", "wait 1", "tap PVP", "wait 1"}, middle},
          {"opponents", {"tap Match", "wait 1"}, middle},
          {"battle", {"tap Fight", "wait 9"}, middle}});
    walk({{"hub", {"tap MiniGames", "wait 1"}, middle},
          {"memory",
           {"tap Next", "wait 1", "tap MatchPair", "wait 3"},
           {0.25f, 0.25f, 0.75f, 0.6f}}});
    walk({{"sort",
           {"tap MiniGames", "tap Next", "wait 1", "tap Next", "wait 1", "tap SortPuzzle",
            "wait 3.2"},
           middle}});
    walk({{"picture",
           {"tap MiniGames", "wait 1", "tap Next", "wait 1", "tap Next", "wait 1", "tap Next",
            "wait 1", "tap JigsawPuzzles", "wait 4"},
           middle}});
    ASSERT_EQ(seen.size(), 21u);
    for (const Difference& d : seen) {
        EXPECT_GT(d.share, 0.15) << d.name;
        EXPECT_GE(d.colours, 3) << d.name;
    }
}

// Two runs of one script with the same seed and clock save the same picture, byte for byte.
TEST(ScreenPicturesDeterminism, TheSameScriptSavesTheSamePngBytes) {
    std::string bytes[2];
    for (std::string& saved : bytes) {
        ScenarioRunner run;
        run.args = {"--screen", std::to_string(kWidth) + "x" + std::to_string(kHeight)};
        const std::filesystem::path file = run.dataDir().parent_path() / "revealed.png";
        std::vector<std::string> script = {
            "wait 2", "tap BuyPack", "tap Common 1", "wait 2",     "drag 0.5 0.4 0.5 0.7",
            "wait 3", "tap Card 1",  "tap Card 2",   "tap Card 3", "tap Card 4",
            "wait 1"};
        script.push_back("screenshot " + file.string());
        auto r = run.Run(script);
        ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        saved = content.str();
    }
    ASSERT_FALSE(bytes[0].empty());
    EXPECT_EQ(bytes[0], bytes[1]);
}
