/*
 * Loads the quest table, checks it, and evaluates its quests against the player's counters. Load
 * and Parse turn JSON into rows that Check must pass, and Current keeps the result in DataManager.
 * For a list, QuestDatasUnClaim copies the rows not yet claimed, then SortData computes their
 * progress and orders them. Several quest types find their rarity, mini-game or day in the quest's
 * name, so renaming a quest can change its rule. Claimed ids live in PlayerPrefs as
 * comma-separated text.
 */
#include "shell/SO_QuestData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <set>
#include <utility>

#include "data/AssetJson.h"
#include "data/Const.h"
#include "data/DataManager.h"
#include "framework/kit/save/SpacedJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Both arguments must already be in lower case. The word is also found inside a longer one.
bool Contains(const std::string& lowerName, std::string_view lowerWord) {
    return lowerName.find(lowerWord) != std::string::npos;
}

// Keeps empty parts: "3,,7" gives "3", "" and "7", and an empty text gives one empty part.
// ClaimedIds relies on this to notice a missing id.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

float Ratio(const QuestData& q) {
    // Avoids a division by zero; a quest without a target then counts as full or empty by its
    // QuestDone flag.
    if (q.TargetProgress == 0) return q.QuestDone ? 1.0f : 0.0f;
    return static_cast<float>(q.CurrentProgress) / static_cast<float>(q.TargetProgress);
}

}  // namespace

SO_QuestData::SO_QuestData(std::vector<Sprite2> iconQuests,
                           std::vector<platform::Ref<platform::Sprite>> iconRewards,
                           std::vector<QuestData> questData)
    : _iconQuests(std::move(iconQuests)),
      _iconRewards(std::move(iconRewards)),
      _questData(std::move(questData)) {}

// A claimed id as the list stores it: a decimal integer.
bool IsId(const std::string& part) {
    int id = 0;
    const char* end = part.data() + part.size();
    auto [at, ec] = std::from_chars(part.data(), end, id);
    // The number must fill the whole part: "12" passes, while "12x", " 12", "+12" and a number too
    // large for int do not.
    return !part.empty() && ec == std::errc() && at == end;
}

// Reads the claimed ids and, if the stored text is damaged, repairs it in PlayerPrefs, so this
// const method can write. From "3,x,7" it returns 3 and 7, sets the old text aside and stores
// "3,7".
std::vector<std::string> SO_QuestData::ClaimedIds() const {
    const char* key = Const::GameConfig::QuestComplete;
    // Text of another type is kept aside by the read itself and reads as absent.
    const std::string text = PlayerPrefs::GetString(key, "");
    // Empty text normally means nothing is claimed. If a value was kept aside and the key is gone,
    // though, claims were lost, so the code goes on to the repair: the single empty part counts as
    // unreadable and no id is left.
    if (text.empty() && !(PlayerPrefs::KeptAside(key) && !PlayerPrefs::HasKey(key))) return {};
    std::vector<std::string> ids;
    size_t unreadable = 0;
    for (std::string& part : Split(text, ',')) {
        if (IsId(part))
            ids.push_back(std::move(part));
        else
            ++unreadable;
    }
    if (!text.empty() && unreadable == 0) return ids;
    // Damaged: the ids that read stand. With none, every quest done now counts as claimed: a
    // claimed quest is never paid again, at the cost of the rewards of quests done but not
    // claimed.
    const bool doneNow = ids.empty();
    if (doneNow)
        for (const QuestData& quest : _questData) {
            // Works on a copy, as the table's own rows must stay unevaluated.
            QuestData q = quest;
            SetQuestData(q, q);
            if (q.QuestDone) ids.push_back(std::to_string(q.Id));
        }
    std::string repaired;
    for (const std::string& id : ids) repaired += (repaired.empty() ? "" : ",") + id;
    // Groups setting the damaged text aside with storing the repaired one, so that the two belong
    // together.
    PlayerPrefs::Transaction write;
    if (PlayerPrefs::HasKey(key))
        PlayerPrefs::KeepAside(key, "the claimed quests: " + std::to_string(unreadable) +
                                        " item(s) are not quest ids");
    platform::Debug::LogWarning("The claimed quests are read as '" + repaired + "'" +
                                (doneNow ? " (the quests done now)" : ""));
    // Stored even when no id is left: once the key exists again, the next read takes the empty
    // text as nothing claimed instead of repairing once more.
    PlayerPrefs::SetString(key, repaired);
    return ids;
}

// Returns copies in table order and also refreshes _listIDComplete. Their progress is not computed
// here; that happens in SortData.
std::vector<QuestData> SO_QuestData::QuestDatasUnClaim() {
    std::vector<QuestData> list = _questData;
    _listIDComplete = ClaimedIds();
    for (const std::string& part : _listIDComplete) {
        // Runs backwards because erasing shifts the later elements down; the indices still to be
        // visited stay valid.
        for (size_t i = list.size(); i-- > 0;)
            if (std::to_string(list[i].Id) == part)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return list;
}

// Evaluates every quest first, since the order depends on fresh progress. Finished quests (ratio
// 1) lead, then for example 3 of 4 (0.75) before 1 of 2 (0.5). The stable sort keeps quests with
// equal ratios in the order they came in.
void SO_QuestData::SortData(std::vector<QuestData>& list) const {
    for (QuestData& q : list) SetQuestData(q, q);
    std::stable_sort(list.begin(), list.end(),
                     [](const QuestData& a, const QuestData& b) { return Ratio(a) > Ratio(b); });
}

// Both arguments may be the same object, as the callers here do: target and value are read before
// anything is written. Progress is capped at the target, so 9 of 5 becomes 5 and done. QuestDone
// compares with refQuestData's own target, so two separate objects need the same one.
void SO_QuestData::SetQuestData(const QuestData& questData, QuestData& refQuestData) const {
    const int target = questData.TargetProgress;
    const int value = ProgressValue(questData);
    refQuestData.CurrentProgress = std::min(value, target);
    refQuestData.QuestDone = refQuestData.CurrentProgress == refQuestData.TargetProgress;
}

// Needs a list whose progress has been computed, because it compares the numbers and does not look
// at QuestDone. An empty list gives false.
bool SO_QuestData::HaveDoneQuest(const std::vector<QuestData>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const QuestData& q) { return q.CurrentProgress == q.TargetProgress; });
}

bool SO_QuestData::HaveDoneQuestt() {
    return HaveDoneQuest(QuestDatasUnClaim());
}

// Takes the first unfinished quest, which is the one nearest to completion only if the list went
// through SortData. If the list is empty or everything is done, the result is a default QuestData
// with an empty name and a target of 0.
QuestData SO_QuestData::GetHighestProgressQuest(const std::vector<QuestData>& list) {
    for (const QuestData& q : list)
        if (q.CurrentProgress != q.TargetProgress) return q;
    return QuestData{};
}

Sprite2 SO_QuestData::GetIconQuest(int type) const {
    // A type without an icon pair gives an empty pair instead of reading past the list.
    if (type < 0 || type >= static_cast<int>(_iconQuests.size())) return {};
    return _iconQuests[static_cast<size_t>(type)];
}

platform::Sprite* SO_QuestData::GetIconReward(int type) const {
    if (type < 0 || type >= static_cast<int>(_iconRewards.size())) return nullptr;
    return _iconRewards[static_cast<size_t>(type)].get();
}

// Gives the raw progress, which can exceed the target; SetQuestData caps it. A name that lacks the
// word its type needs yields 0.
int SO_QuestData::ProgressValue(const QuestData& q) const {
    const QuestCounters& counters = Counters();
    switch (q.TypeQuest) {
        case 0:
            return counters.PacksBought();
        case 1: {
            auto rarity = RarityInName(q.QuestName);
            return rarity ? counters.OwnedCards(*rarity) : 0;
        }
        case 2: {
            // "pvp" is looked for before a mini-game here, while type 4 does it the other way
            // round; this decides names that contain both.
            if (HasPvpInName(q.QuestName)) return counters.BattlesFinished();
            auto game = MiniGameInName(q.QuestName);
            // The counter is the level to play next, starting at 1, so level 4 means three levels
            // finished.
            return game ? counters.MiniGameLevel(*game) - 1 : 0;
        }
        case 3: {
            auto day = LastWordNumber(q.QuestName);
            // All or nothing: for a name ending in "7", login day 6 gives 0 and day 7 or later
            // gives 1.
            return day && counters.LoginDay() >= *day ? 1 : 0;
        }
        case 4: {
            if (auto game = MiniGameInName(q.QuestName)) {
                auto threshold = counters.MiniGameUnlock(*game);
                return threshold && counters.MiniGamesStarted() >= *threshold ? 1 : 0;
            }
            // The battle mode has no entry among the mini-game thresholds, so its limit is fixed
            // here: three rounds started give 0, the fourth gives 1.
            return HasPvpInName(q.QuestName) && counters.MiniGamesStarted() > 3 ? 1 : 0;
        }
        default:
            return 0;
    }
}

// Appends to the stored text: "3,7" and 12 give "3,7,12", and the first id is stored without a
// comma. Duplicates are not filtered; a repeated id just finds no second row to remove.
// _listIDComplete stays as it is until the next QuestDatasUnClaim.
void SO_QuestData::AddQuestComplete(int id) {
    std::string text = PlayerPrefs::GetString(Const::GameConfig::QuestComplete, "");
    if (!text.empty()) text += ',';
    text += std::to_string(id);
    PlayerPrefs::SetString(Const::GameConfig::QuestComplete, text);
}

// Ignores case and tries the rarities in enum order, so when a name contains several, the lowest
// value wins. Keep that in mind when adding a rarity whose name is part of another.
std::optional<ECardRarity> SO_QuestData::RarityInName(std::string_view questName) {
    const std::string name = Lower(questName);
    for (int r = 0; r < kCardRarityCount; ++r) {
        const auto rarity = static_cast<ECardRarity>(r);
        if (Contains(name, Lower(ToString(rarity)))) return rarity;
    }
    return std::nullopt;
}

// The game's name must appear unbroken, exactly as ToString spells it apart from case. As with
// rarities, the first match in enum order wins.
std::optional<EMiniGame> SO_QuestData::MiniGameInName(std::string_view questName) {
    const std::string name = Lower(questName);
    for (int g = 0; g < kMiniGameCount; ++g) {
        const auto game = static_cast<EMiniGame>(g);
        if (Contains(name, Lower(ToString(game)))) return game;
    }
    return std::nullopt;
}

bool SO_QuestData::HasPvpInName(std::string_view questName) {
    return Contains(Lower(questName), "pvp");
}

// "Log in 7" gives 7. A name without a blank is taken whole, while a trailing blank, "7th" or a
// number too large for int gives none.
std::optional<int> SO_QuestData::LastWordNumber(std::string_view questName) {
    const size_t blank = questName.rfind(' ');
    std::string_view word =
        blank == std::string_view::npos ? questName : questName.substr(blank + 1);
    // from_chars does not accept a leading plus, so it is removed by hand. The second test stops
    // "+-3" from then being read as -3.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && word.front() == '-') return std::nullopt;
    }
    if (word.empty()) return std::nullopt;
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::unique_ptr<SO_QuestData> SO_QuestData::Parse(const nlohmann::json& document,
                                                  std::string_view file) {
    std::vector<Sprite2> icons;
    const auto& iconQuests = AssetJson::Array(document, "iconQuests", file, "");
    // TypeQuest is the index into this list, so each type needs its pair at its own position.
    if (iconQuests.size() != static_cast<size_t>(kQuestTypeCount))
        AssetJson::Fail(file, "iconQuests", "needs one icon pair per quest type (5)");
    for (size_t i = 0; i < iconQuests.size(); ++i) {
        const std::string where = "iconQuests[" + std::to_string(i) + "]";
        Sprite2 pair;
        pair.Sprite_1 = platform::Sprite::Create(
            AssetJson::Text(iconQuests[i], "normal", file, where), {0, 0, 128, 128});
        pair.Sprite_2 = platform::Sprite::Create(
            AssetJson::Text(iconQuests[i], "done", file, where), {0, 0, 128, 128});
        icons.push_back(pair);
    }

    std::vector<platform::Ref<platform::Sprite>> rewards;
    const auto& iconRewards = AssetJson::Array(document, "iconRewards", file, "");
    // The position carries the meaning: TypeReward 0 picks the first icon, gold, and 1 the second,
    // gems.
    if (iconRewards.size() != 2)
        AssetJson::Fail(file, "iconRewards", "needs the gold icon and the gem icon");
    for (size_t i = 0; i < iconRewards.size(); ++i) {
        if (!iconRewards[i].is_string() || iconRewards[i].get<std::string>().empty())
            AssetJson::Fail(file, "iconRewards[" + std::to_string(i) + "]", "not a sprite name");
        rewards.emplace_back(
            platform::Sprite::Create(iconRewards[i].get<std::string>(), {0, 0, 96, 96}));
    }

    std::vector<QuestData> quests;
    const auto& rows = AssetJson::Array(document, "quests", file, "");
    if (rows.empty()) AssetJson::Fail(file, "quests", "no quests");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "quests[" + std::to_string(i) + "]";
        // CurrentProgress and QuestDone keep their defaults, since they come from the player's
        // counters and not from the table.
        QuestData q;
        q.Id = AssetJson::Int(rows[i], "Id", file, where);
        q.QuestName = AssetJson::Text(rows[i], "QuestName", file, where);
        q.TypeQuest = AssetJson::Int(rows[i], "TypeQuest", file, where);
        q.TargetProgress = AssetJson::Int(rows[i], "TargetProgress", file, where);
        q.TypeReward = AssetJson::Int(rows[i], "TypeReward", file, where);
        q.QuestReward = AssetJson::Int(rows[i], "QuestReward", file, where);
        quests.push_back(std::move(q));
    }
    // Runs after all rows are read, because a repeated Id shows only across rows.
    if (auto fault = Check(quests)) {
        const size_t i = fault->row.value_or(0);
        AssetJson::Fail(
            file, "quests[" + std::to_string(i) + "] (Id " + std::to_string(quests[i].Id) + ")",
            fault->what);
    }
    return std::make_unique<SO_QuestData>(std::move(icons), std::move(rewards), std::move(quests));
}

// Returns the first fault found, in row order, or none. Names are tested with the same functions
// ProgressValue uses, so a quest whose name would leave its progress stuck at 0 is refused here.
std::optional<TableFault> SO_QuestData::Check(const std::vector<QuestData>& quests) {
    std::set<int> ids;
    for (size_t i = 0; i < quests.size(); ++i) {
        const QuestData& q = quests[i];
        auto fault = [&](const char* field, std::string_view what) {
            return TableFault{.row = i, .field = field, .what = std::string(what)};
        };
        const auto id = std::to_string(q.Id);
        if (q.Id < 0) return fault("Id", "Id " + id + " is below 0");
        // insert reports false when the id is already in the set, so the later of two equal rows
        // is the one named.
        if (!ids.insert(q.Id).second) return fault("Id", "Id " + id + " is used twice");
        if (q.QuestName.empty()) return fault("QuestName", "QuestName is empty");
        if (q.TypeReward != 0 && q.TypeReward != 1)
            return fault("TypeReward", "TypeReward " + std::to_string(q.TypeReward) +
                                           " is neither 0 (gold) nor 1 (gems)");
        if (q.QuestReward <= 0)
            return fault("QuestReward",
                         "QuestReward " + std::to_string(q.QuestReward) + " is not above 0");
        // With a target of 0 a quest would count as done before the player did anything.
        if (q.TargetProgress < 1)
            return fault("TargetProgress",
                         "TargetProgress " + std::to_string(q.TargetProgress) + " is below 1");
        switch (q.TypeQuest) {
            case 0:
                break;
            case 1:
                if (!RarityInName(q.QuestName))
                    return fault("QuestName", "a card quest's name names no rarity");
                break;
            case 2:
                if (!HasPvpInName(q.QuestName) && !MiniGameInName(q.QuestName))
                    return fault(
                        "QuestName",
                        "a progress quest's name has neither \"pvp\" nor a mini-game name");
                break;
            case 3: {
                auto day = LastWordNumber(q.QuestName);
                if (!day || *day < 1)
                    return fault("QuestName", "a login quest's name does not end with a day count");
                break;
            }
            case 4:
                if (!HasPvpInName(q.QuestName) && !MiniGameInName(q.QuestName))
                    return fault("QuestName",
                                 "an unlock quest's name has neither \"pvp\" nor a mini-game name");
                break;
            default:
                return fault("TypeQuest",
                             "TypeQuest " + std::to_string(q.TypeQuest) + " is outside 0 to 4");
        }
        // These two types only ever reach 0 or 1, so a higher target could never be met.
        if ((q.TypeQuest == 3 || q.TypeQuest == 4) && q.TargetProgress != 1)
            return fault("TargetProgress", "TargetProgress " + std::to_string(q.TargetProgress) +
                                               ": a login or unlock quest needs 1");
    }
    return std::nullopt;
}

std::unique_ptr<SO_QuestData> SO_QuestData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}

// Returns the table DataManager already holds, or finds it once and stores it there. DataManager's
// instance must exist.
SO_QuestData* SO_QuestData::Current() {
    DataManager* data = DataManager::Instance();
    if (data->QuestData) return data->QuestData.get();
    auto* table = platform::Resources::Load<SO_QuestData>(kResourcePath);
    if (!table) {
        // The loader is registered only if the first lookup finds nothing, so an asset already
        // present under this path takes precedence over the file.
        platform::Resources::RegisterAsset<SO_QuestData>(kResourcePath, [] { return Load(); });
        table = platform::Resources::Load<SO_QuestData>(kResourcePath);
    }
    data->QuestData = table;
    return table;
}

// Writes the table file anew with the given quests but keeps the icon lists of the existing text.
// If that text is not a readable JSON object, the icon lists come out empty, and Parse asks for
// five icon pairs.
std::string SO_QuestData::TableText(std::string_view existingText,
                                    const std::vector<QuestData>& quests) {
    using Brask::Save::SpacedJson;
    // Text nested too deeply is not parsed at all. For other bad text the `false` turns exceptions
    // off, and the discarded result fails is_object() below.
    auto existing = platform::JsonTooDeep(existingText)
                        ? nlohmann::ordered_json()
                        : nlohmann::ordered_json::parse(existingText, nullptr, false);
    std::string out = "{\n  \"iconQuests\": [\n";
    const auto icons = existing.is_object()
                           ? existing.value("iconQuests", nlohmann::ordered_json::array())
                           : nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < icons.size(); ++i)
        out += "    " + SpacedJson(icons[i]) + (i + 1 < icons.size() ? ",\n" : "\n");
    out += "  ],\n  \"iconRewards\": ";
    out += SpacedJson(existing.is_object()
                          ? existing.value("iconRewards", nlohmann::ordered_json::array())
                          : nlohmann::ordered_json::array());
    out += ",\n  \"quests\": [\n";
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const QuestData& q = quests[i];
        // ordered_json keeps the fields in the order they are set here; plain json would sort them
        // by name. The computed fields are not written.
        nlohmann::ordered_json row;
        row["Id"] = q.Id;
        row["QuestName"] = q.QuestName;
        row["TypeQuest"] = q.TypeQuest;
        row["TargetProgress"] = q.TargetProgress;
        row["TypeReward"] = q.TypeReward;
        row["QuestReward"] = q.QuestReward;
        out += "    " + SpacedJson(row) + (i + 1 < quests.size() ? ",\n" : "\n");
    }
    return out + "  ]\n}\n";
}
