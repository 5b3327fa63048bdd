/*
 * Builds and sends the balance events from the record of the level in play. A table gives each
 * event type its ordered parameter names; `ToDictionary` walks that list, looks each name up among
 * the values gathered from the record, the stored counts and the coin balance, and expands two
 * placeholders into runs of parameters. Failures and attempts are kept per level in `SPrefs`,
 * apart from the record, so `ReStartLevel` can clear the counters of an attempt without losing
 * them.
 */
#include "game/backend/analytics/level_balance.hpp"

#include "base/format.hpp"
#include "engine/scene/time.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

using Type = Qor_ByteBrewEventsType;

/// Stand for a run of parameters in the lists below.
constexpr std::string_view TryBlock = "<tries>", CurrencyBlock = "<currencies>";

// The order of names is the order in which the parameters are sent. Apart from the two
// placeholders, each name must be a key that `ValuesOf` supplies, because `ToDictionary` reads it
// with `at`, which throws for an unknown key.
const std::map<Type, std::vector<std::string_view>> KeysByType = {
    {Type::Levelwin, {"Levelno", "totalboosterused", "secondchanceused", "LevelStartAttempts", "secondchancecoinused",
                         "InitialMoves", "RemainingMoves", "TotalFailcount", "inapppurchased", "watchadcount", "coin",
                         "LevelComplete", TryBlock, "TimeSpent"}},
    {Type::LevelFail, {"Levelno", "totalboosterused", "IN_boosters_total", "Out_boosters_total", "LevelStartAttempts",
                          "TotalFailcount", "secondchancecoinused", "InitialMoves", "RemainingMoves", "inapppurchased",
                          "IsFailedEvenAfter3Chance", "ExtraChanceCount", "watchadcount", "Out_rocket", "Out_bomb",
                          "Out_multicolorbomb", "Play_rocket", "Play_bomb", "Play_multicolorbomb", "IN_hammer",
                          "IN_thunder", "IN_gun", "IN_magicwand", "TimeSpent"}},
    {Type::LevelMovesBalance, {"Levelno", "TotalFailcount", "InitialMoves", "RemainingMoves", "secondchanceused",
                                  "inapppurchased", TryBlock, "IsFailedEvenAfter3Chance", "watchadcount"}},
    {Type::LevelBalance,
        {"Levelno", "Leveltype", "LevelStartAttempts", "LevelComplete", "TotalFailcount", "secondchanceused",
            "watchadcount", "inapppurchased", "totalboosterused", "RemainingMoves", "InitialMoves", "TimeSpent"}},
    {Type::CurrencyBalance, {"Levelno", CurrencyBlock}},
};

std::string FailedKey(int level) {
    return Format("LevelFailed_{0}", level);
}
std::string AttemptKey(int level) {
    return Format("LevelAttempt_{0}", level);
}

// Gathers the values for every event type at once; the table then picks from them. An empty
// `Leveltype` is sent as "A", and `IsFailedEvenAfter3Chance` is 1 only when all three extra tries
// were used.
std::map<std::string, FormatArg> ValuesOf(const Qor_LevelProgressClass& level) {
    std::map<std::string, FormatArg> values = {{"Levelno", level.Levelno},
        {"Leveltype", level.Leveltype.empty() ? "A" : level.Leveltype},
        {"LevelStartAttempts", level.LevelStartAttempts}, {"secondchancecoinused", level.secondchancecoinused},
        {"InitialMoves", level.InitialMoves}, {"RemainingMoves", level.RemainingMoves}, {"TimeSpent", level.TimeSpent},
        {"LevelComplete", 1}, {"TotalFailcount", Qor_Zu_ByteBrewEvents::GetLevelFailed(level.Levelno)},
        {"coin", Qor_MyDB::GetRewardData(RewardTypes::Coin)},
        {"IsFailedEvenAfter3Chance",
            std::ranges::all_of(level.tries, &Qor_LevelProgressClass::ExtraTry::used) ? 1 : 0}};
    // Going through JSON turns the counters' field names into keys, so a counter added to the
    // record needs no line here. `emplace` keeps an existing key, so a counter must not share a
    // name with a value above.
    for (const auto& [name, count] : ParseJson<std::map<std::string, int>>(ToJson(level.counters)))
        values.emplace(name, count);
    return values;
}

void AppendTries(const Qor_LevelProgressClass& level, EventParameters& parameters) {
    // One name for each place in `tries`; making that array longer needs more names here, as the
    // index is not checked.
    constexpr const char* MovesKeys[] = {"FirstRemainingMoves", "SecondRemainingMoves", "ThirdRemainingMoves"};
    for (size_t i = 0; i < level.tries.size(); ++i) {
        if (!level.tries[i].used) continue;
        parameters.emplace_back(MovesKeys[i], ToText(level.tries[i].remainingMoves));
        // Targets without a positive value are left out, but the numbering still follows the
        // array, from 1. The second try and the first target give "TargetRemaining2Try_T1"; if
        // only the third target is set, its name ends in T3.
        for (size_t target = 0; target < level.targets.size(); ++target) {
            if (level.targets[target].value > 0)
                parameters.emplace_back(Format("TargetRemaining{0}Try_T{1}", i + 1, target + 1),
                    ToText(level.tries[i].targetRemaining[target]));
        }
    }
}

void AppendCurrencies(EventParameters& parameters) {
    for (const RewardTypes kind :
        {RewardTypes::Coin, RewardTypes::MagicWand, RewardTypes::Hint, RewardTypes::TimeFreeze}) {
        for (const CurrenyBalanceType counter : AllValues<CurrenyBalanceType>()) {
            parameters.emplace_back(
                Qor_MyDB::GetKeyName(counter, kind), ToText(Qor_MyDB::GetCurrencyKey(kind, counter)));
        }
    }
}

}  // namespace

void Qor_LevelProgressClass::ReStartLevel() {
    if (const auto events = Qor_Zu_ByteBrewEvents::instance) events->LevelTimeStart = Time::RealNow();
    // The attempt is stored before the total is read back, so `LevelStartAttempts` includes the
    // one that begins now.
    Qor_Zu_ByteBrewEvents::AddLevelAttempt(Levelno);
    LevelStartAttempts = Qor_Zu_ByteBrewEvents::GetLevelAttempt(Levelno);
    counters = {};
    tries = {};
    TimeSpent = 0;
    IsLevelEnd = false;
}

void Qor_LevelProgressClass::SetRemainingMoves(int moves) {
    if (IsLevelEnd) return;
    RemainingMoves = moves;
    // The search runs from the back. Once the second try is in use, new counts go to it, and the
    // first keeps the moves it had when the second began.
    const auto latest = std::find_if(tries.rbegin(), tries.rend(), [](const ExtraTry& extra) { return extra.used; });
    if (latest != tries.rend()) latest->remainingMoves = moves;
}

EventParameters Qor_LevelProgressClass::ToDictionary(Type type) const {
    const auto values = ValuesOf(*this);
    EventParameters parameters;
    for (const std::string_view key : KeysByType.at(type)) {
        if (key == TryBlock)
            AppendTries(*this, parameters);
        else if (key == CurrencyBlock)
            AppendCurrencies(parameters);
        else
            parameters.emplace_back(key, ToText(values.at(std::string(key))));
    }
    // Sent only when a country has been stored, so the parameter can be absent.
    if (SPrefs::HasKey(Qor_DBKeys::Country)) parameters.emplace_back("Country", SPrefs::GetString(Qor_DBKeys::Country));
    return parameters;
}

void Qor_Zu_ByteBrewEvents::Awake() {
    // The first component stays the instance; a later one removes itself and leaves `instance`
    // alone.
    if (instance) return DestroyComponent();
    instance = this;
}

float Qor_Zu_ByteBrewEvents::LevelTimeEnd() const {
    // The absolute value keeps the duration from turning negative if the clock reads earlier than
    // the start.
    return static_cast<float>(std::abs(Time::RealNow() - LevelTimeStart));
}

void Qor_Zu_ByteBrewEvents::ByteBrewEvent(Type type) const {
    // A level number of 0 is the default, so nothing is sent until the record has been given a
    // level.
    if (levelProgress.Levelno == 0) return;
    Attempt("ByteBrewEvent Error: ",
        [&] { Qor_ByteBrewEvents::CustomEvent(EventKeyString(type), levelProgress.ToDictionary(type)); });
}

std::string Qor_Zu_ByteBrewEvents::EventKeyString(Type type) {
    // `LevelBalance` goes out under its bare name, while the other four carry `LevelType` as a
    // suffix.
    return NameOf(type) + (type == Type::LevelBalance ? "" : Qor_ByteBrewEvents::LevelType);
}

int Qor_Zu_ByteBrewEvents::GetLevelFailed(int level) {
    return SPrefs::GetInt(FailedKey(level));
}
int Qor_Zu_ByteBrewEvents::GetLevelAttempt(int level) {
    return SPrefs::GetInt(AttemptKey(level));
}
void Qor_Zu_ByteBrewEvents::AddLevelFailed(int level) {
    SPrefs::SetInt(FailedKey(level), GetLevelFailed(level) + 1);
}
void Qor_Zu_ByteBrewEvents::AddLevelAttempt(int level) {
    SPrefs::SetInt(AttemptKey(level), GetLevelAttempt(level) + 1);
}

}  // namespace dm
