/*
 * Runs the game from text commands, given as a whole script or typed at a prompt. RunProgram
 * parses the options, checks the script, builds a Program, installs the scenes and starts it, then
 * hands over to RunScript or RunInteractive, which both send their commands through Execute.
 * Execute turns a command into pointer, key or service input, steps the engine and prints the
 * outcome; what cannot be done goes to Refuse, whose count decides a script's exit status. The
 * constructor registers the stores and the log sink globally and the destructor takes them back,
 * so two Programs must not live at once.
 */
#include "app/Program.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>

#include "app/DataDir.h"
#include "app/LineEditor.h"
#include "app/TapTarget.h"
#include "data/AssetFiles.h"
#include "framework/kit/utils/TakeScreenShotUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/services/Services.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/storage/TypedSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Tappable.h"
#include "platform/world/WorldTaps.h"

namespace tallyfold {

using namespace platform;

namespace {
// The cast to unsigned char matters: tolower is undefined for a negative char, which bytes above
// 127 can be.
std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

EngineConfig ConfigFor(const ProgramOptions& o) {
    EngineConfig c;
    c.screenWidth = o.screenWidth;
    c.screenHeight = o.screenHeight;
    c.seed = o.seed;
    if (o.clock) {
        // A given clock is local time in a zone without offset, so runs are reproducible.
        c.clockStartUtc = {o.clock->ticks, DateTimeKind::Utc};
        c.localOffsetMinutes = 0;
    } else {
        // Otherwise the game's clock starts at the device's time and zone, read once here.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        c.clockStartUtc = DateTime::FromUnixMilliseconds(static_cast<int64_t>(now) * 1000);
        // tm_gmtoff counts seconds east of UTC, so 19800 becomes 330 minutes.
        c.localOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    }
    c.version = ProgramVersion();
    c.dataDir = o.dataDir;
    return c;
}

// The refusal of an input while a full-screen ad shows, naming the ad.
std::string AdCoverMessage(const ShownAd& ad) {
    std::string what = std::string(ToString(ad.format)) + " ad";
    if (!ad.placement.empty()) what += " \"" + ad.placement + "\"";
    // Rounds up, so 3.2 seconds left reads as 4. The small subtraction keeps a value such as
    // 5.0000001, left over from adding up frames, at 5 instead of 6.
    const auto left = static_cast<long long>(std::ceil(ad.secondsLeft - 1e-6));
    return "not done: the " + what + " covers the game (" + std::to_string(left) +
           " s left; 'ad close' closes it)";
}

// Far more than any script; an input that never ends (/dev/zero) is refused at this size.
constexpr std::streamsize kMaxScriptBytes = 16 << 20;

bool ReadScript(const std::filesystem::path& path, std::string& text, std::string& why) {
    std::error_code ec;
    // Opening a directory as a stream can succeed and fail at the first read, so it is asked about
    // first to give the clearer reason.
    if (std::filesystem::is_directory(path, ec)) {
        why = "it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "it cannot be opened";
        return false;
    }
    std::string chunk(1 << 16, '\0');
    // A short last chunk makes read fail but leaves gcount above 0, which keeps that chunk. A file
    // of 100000 bytes comes as 65536, then 34464, and the third round with nothing read ends the
    // loop.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<size_t>(in.gcount()));
        // Checked after each chunk, so memory stays within one chunk of the limit even for endless
        // input. A script of exactly 16777216 bytes passes.
        if (static_cast<std::streamsize>(text.size()) > kMaxScriptBytes) {
            why = "it is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
            return false;
        }
    }
    // Reaching the end sets the eof and fail bits, which is the normal way out; only the bad bit
    // means a real read error.
    if (in.bad()) {
        why = "reading it failed";
        return false;
    }
    return true;
}
}  // namespace

// The order of the steps matters. The log sink comes first so that the later steps can log, the
// engine comes before the run marks because they read its clock, and the marks are written before
// the services are set up. The stores are recovered before game code can reach them.
Program::Program(ProgramOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), log_(std::make_shared<LogTarget>()) {
    if (options_.verbose) log_->err = &err_;
    if (!options_.dataDir.empty())
        log_->file = std::make_unique<LogFile>(options_.dataDir / LogFile::kFileName);
    // The sink holds its own share of the LogTarget, so a log call still running while the Program
    // goes away has a valid mutex and target. The destructor empties the target under the same
    // mutex, after which such a call writes nothing.
    logSink_ = Debug::AddSink([log = log_](const LogEntry& e) {
        std::string line = "[" + std::string(ToString(e.type)) + "] " + e.message;
        std::lock_guard lock(log->mutex);
        if (log->file) log->file->Write(line);
        if (log->err) {
            *log->err << line << "\n";
            log->err->flush();
        }
    });
    engine_ = std::make_unique<Engine>(ConfigFor(options_));
    WriteRunMarks();
    StoreOptions stores;
    stores.dataDir = options_.dataDir;
    // Taken from the game's clock and not the device's, so a run with --clock gets repeatable
    // stamps, in the form 20261226-100000.
    stores.timestamp = [] { return Clock::UtcNow().ToString("yyyyMMdd-HHmmss"); };
    prefs_ = std::make_unique<PreferenceStore>(stores);
    saves_ = std::make_unique<SaveStore>(stores);
    // Runs on both stores before either is published below, so PlayerPrefs and TypedSave are first
    // read after recovery.
    StoreTransaction::Recover(*prefs_, *saves_);
    PlayerPrefs::SetStore(prefs_.get());
    TypedSave::SetStore(saves_.get());
    // A tap, a key or a drag is one player action: what its handling writes is one commit.
    engine_->SetInputScope([](const std::function<void()>& phase) {
        StoreTransaction action;
        phase();
    });
    // A folder named in the environment wins: SetFolder is then not called with the built-in one.
    if (!std::getenv("TALLYFOLD_ASSETS")) AssetFiles::SetFolder(TALLYFOLD_ASSETS_DIR);
    hooks_.screens = DefaultScreens;
    hooks_.state.push_back(DefaultState);
    ServicesConfig services;
    services.dataDir = options_.dataDir;
    services.adFill = options_.ads == AdsMode::Fill     ? AdFillMode::Fill
                      : options_.ads == AdsMode::NoFill ? AdFillMode::NoFill
                                                        : AdFillMode::None;
    if (options_.offline) services.reachability = Reachability::None;
    Services::Setup(services);
    hooks_.notices.push_back([] { return Describe(Services::Screen()); });
    hooks_.tappables.push_back([] {
        std::vector<TappableEntry> out;
        const Engine& e = Engine::Current();
        for (auto& t : ListTappableObjects()) {
            WorldTapAim aim = AimAtWorldObject(*t.object);
            // The marker's drag is in screen fractions with y pointing down, while screen points
            // are pixels with y pointing up, hence the minus sign on y. On a 1080x1920 screen a
            // drag of (0, 0.25) from (540, 960) ends at (540, 480). An object that cannot be
            // tapped now is still listed, without dragTo.
            TappableEntry entry{t.description, aim.screenPoint, t.object};
            // A drag is shown only where it can start.
            if (auto* marker = t.object->GetComponent<Tappable>();
                marker && marker->drag != Vector2() && aim.status == WorldTapStatus::Ready)
                entry.dragTo = entry.screenPoint +
                               Vector2(marker->drag.x * static_cast<float>(e.screenWidth()),
                                       -marker->drag.y * static_cast<float>(e.screenHeight()));
            out.push_back(std::move(entry));
        }
        return out;
    });
}

// The engine goes first, while the stores and the log sink its teardown may use are still in
// place. The global store pointers are cleared next, because prefs_ and saves_ are destroyed right
// after this body.
Program::~Program() {
    engine_.reset();  // teardown hooks may still log
    PlayerPrefs::SetStore(nullptr);
    TypedSave::SetStore(nullptr);
    Debug::RemoveSink(logSink_);
    std::lock_guard lock(log_->mutex);
    log_->err = nullptr;
    log_->file.reset();
}

std::string Program::RunMarkText() const {
    return "run: seed " + std::to_string(options_.seed.value_or(0)) + ", clock " +
           Clock::Now().ToIsoString() + ", version " + ProgramVersion();
}

// Appends the same mark to each service's file, so one run can be matched across them by seed and
// clock. Without a data directory there are no files to mark. It needs the engine and the log file
// to exist already.
void Program::WriteRunMarks() {
    if (options_.dataDir.empty()) return;
    nlohmann::ordered_json mark = {{"t", 0},
                                   {"kind", "run"},
                                   {"name", "start"},
                                   {"seed", options_.seed.value_or(0)},
                                   {"clock", Clock::Now().ToIsoString()},
                                   {"version", ProgramVersion()}};
    // Before the services start, so each file's run begins with its mark.
    for (const char* name :
         {LocalAnalytics::kFileName, LocalAttribution::kFileName, LocalPurchases::kFileName})
        JsonLinesFile(options_.dataDir / name).Append(mark);
    if (log_->file) log_->file->Write(RunMarkText());
}

// Counts each refusal but keeps the text and line of the first alone, for RunScript's summary. The
// post-increment makes the test true just once.
void Program::Refuse(const std::string& message) {
    out_ << message << "\n";
    if (refusals_++ == 0) {
        firstRefusal_ = message;
        firstRefusedLine_ = line_;
    }
}

// Command fractions count y from the top and pixels from the bottom: on a 1080x1920 screen (0.25,
// 0.75) becomes (270, 480).
Vector2 Program::ToScreen(float x, float y) const {
    return {x * static_cast<float>(engine_->screenWidth()),
            (1 - y) * static_cast<float>(engine_->screenHeight())};
}

// Call this after the scenes are installed, as RunProgram does; it plays their first frame and
// lets them come to rest before any command runs.
void Program::Start() {
    engine_->Step(kFrame);
    Settle();
}

// Gives the game time to react before the result is printed or compared. This is game time too, so
// a command that settles moves the clock further than its own input needs.
void Program::Settle() {
    engine_->Advance(kSettleSeconds, kFrame);
}

// Besides printing, this resets what Follow compares with: shown_ becomes the text the user just
// saw, and the ticking status and the reprint timer start over.
void Program::PrintScreen() {
    ScreenReport r = Report();
    shown_ = r.Text();
    status_.clear();
    sincePrint_ = 0;
    out_ << shown_;
    out_.flush();
    if (onScreenPrinted) onScreenPrinted(r);
}

std::string Program::BlockedMessage(GameObject& front) {
    // A cover that is itself a button is named as such rather than by its caption.
    GameObject* shown = &front;
    if (GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&front);
        handler && handler->GetComponent<platform::Button>())
        shown = handler;
    std::string where = shown->name();
    // A blocker that is a screen's root goes by the screen's name, and one below a root is named
    // as "object in screen". The first listed screen that matches wins; without a match the
    // object's own name stands.
    if (hooks_.screens)
        for (auto& s : hooks_.screens()) {
            if (!s.root) continue;
            if (s.root.get() == shown) {
                where = s.name;
                break;
            }
            if (shown->transform().IsChildOf(s.root->transform())) {
                where = shown->name() + " in " + s.name;
                break;
            }
        }
    // The note is looked up for the named object first, then for the part actually hit, since
    // either may carry it.
    std::string note = BlockerNoteFor(hooks_, *shown);
    if (note.empty() && shown != &front) note = BlockerNoteFor(hooks_, front);
    return "not tapped: behind " + where + (note.empty() ? "" : ", " + note);
}

// Decides before any input is sent whether a press at the target's point would arrive. Each false
// has already been reported through Refuse, so callers simply return. A UI target must be, contain
// or lie inside the front-most UI hit; a world target must have no UI in front of it at all.
bool Program::Reaches(const TapTarget& t, const std::string& target) {
    float w = static_cast<float>(engine_->screenWidth()),
          h = static_cast<float>(engine_->screenHeight());
    // Points on the screen's edge count as inside. A UI target cut away by a mask, such as a row
    // scrolled out of its list, is treated as off screen even if its coordinates are on it.
    bool outside = t.offScreen || t.point.x < 0 || t.point.y < 0 || t.point.x > w || t.point.y > h;
    if (!t.world && t.object)
        if (RectTransform* rt = AsRect(*t.object))
            outside =
                outside || !InsideMasks(*rt, {t.point.x, t.point.y, rt->transform().position().z});
    if (outside) {
        Refuse("not tapped: " + Excerpt(target) + " is off screen");
        return false;
    }
    auto hits = EventSystem::current().RaycastAll(t.point);
    GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.get();
    GameObject* aim = t.object.get();
    if (!t.world) {
        // The tap reaches the target when what takes it is the target, inside it, or (for a
        // target that takes no taps itself, such as a label) one of its parents.
        bool reaches = front && aim &&
                       (front == aim || front->transform().IsChildOf(aim->transform()) ||
                        aim->transform().IsChildOf(front->transform()));
        if (front && !reaches) {
            Refuse(BlockedMessage(*front));
            return false;
        }
        // Handlers are searched from what was hit, not from the named target. A handler for click,
        // press or release is enough, so an object that reacts to the press alone still counts as
        // tappable.
        GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(front);
        if (!click && !ExecuteEvents::GetEventHandler<IPointerDownHandler>(front) &&
            !ExecuteEvents::GetEventHandler<IPointerUpHandler>(front)) {
            Refuse("not tapped: " + Excerpt(target) + " takes no taps");
            return false;
        }
        // A disabled button still has its click handler, so it passes the test above and needs
        // this one to be refused with a reason.
        if (auto* button = click ? click->GetComponent<platform::Button>() : nullptr;
            button && !button->IsInteractable()) {
            std::string why = NoteFor(hooks_, *click).whyNot;
            Refuse("not tapped: " + Excerpt(target) + " is not interactable" +
                   (why.empty() ? "" : " (" + why + ")"));
            return false;
        }
    } else if (front) {
        Refuse(BlockedMessage(*front));
        return false;
    }
    if (t.world && t.object) {
        // A clear UI is not enough for a world object: its own aim must be Ready as well, and
        // otherwise the message from that check is reported.
        WorldTapAim worldAim = AimAtWorldObject(*t.object);
        if (worldAim.status != WorldTapStatus::Ready) {
            Refuse(worldAim.message);
            return false;
        }
    }
    return true;
}

// Pressing and lifting take a frame each, so the game sees the pointer down in one and up in the
// next.
void Program::PressAndLift(Vector2 point) {
    Input::SetPointerPosition(point);
    Input::SetPointerDown(true);
    engine_->Step(kFrame);
    Input::SetPointerDown(false);
    engine_->Step(kFrame);
}

// The screen text and the state together, for Tap to compare before and after. Time, frame and
// clock are left out because they move on by themselves and would make each tap look like a
// change.
std::string Program::Fingerprint() {
    std::string print = Report().Text();
    for (const auto& [key, value] : BuildState(hooks_))
        if (key != "time" && key != "frame" && key != "clock") print += key + " " + value + "\n";
    return print;
}

void Program::Tap(const std::string& target) {
    TapLookup lookup = LookUpTapTarget(hooks_, target);
    if (!lookup.target) {
        std::string message = "no such target: " + Excerpt(target);
        // Adds the near matches as one list in parentheses: " (closest: " before the first, a
        // comma before each later one.
        for (size_t i = 0; i < lookup.closest.size(); ++i)
            message += (i == 0 ? " (closest: " : ", ") + Excerpt(lookup.closest[i]);
        if (!lookup.closest.empty()) message += ")";
        Refuse(message);
        return;
    }
    if (!Reaches(*lookup.target, target)) return;
    // Taken after Reaches and right before the press. The second one follows Settle, so a change
    // that comes later than that is not noticed, and one that would have happened without the tap
    // counts as its effect.
    const std::string before = Fingerprint();
    PressAndLift(lookup.target->point);
    Settle();
    out_ << "tapped " << Excerpt(target)
         << (Fingerprint() == before ? " (the screen did not change)" : "") << "\n";
}

void Program::Type(const std::string& line) {
    // The longest run of leading words that names a shown field is the field; without one,
    // the whole line goes to the field being typed into.
    std::vector<ShownButton> fields;
    // An unbuilt entry has no object to ask for an InputField, so its listing says whether it is a
    // field.
    for (auto& b : ShownButtons(hooks_))
        if (b.unbuilt ? b.unbuilt->listed.field : b.object->GetComponent<InputField>() != nullptr)
            fields.push_back(b);
    const ShownButton* field = nullptr;
    std::string text = line;
    // The cut moves left from space to space: "player name Ann" is tried whole, then as "player
    // name", then as "player". An exact match beats one that differs in case, and the latter
    // counts only when a single field fits. Among fields with the same exact name, the last one
    // listed is taken.
    for (size_t cut = line.size(); !field && cut != std::string::npos && cut > 0;
         cut = line.rfind(' ', cut - 1)) {
        const std::string name = line.substr(0, cut);
        const ShownButton* anyCase = nullptr;
        int anyCaseCount = 0;
        for (const auto& f : fields) {
            if (f.name == name) field = &f;
            if (LowerAscii(f.name) == LowerAscii(name)) anyCase = &f, ++anyCaseCount;
        }
        if (!field && anyCaseCount == 1) field = anyCase;
        if (field) {
            // A name with nothing after it gives an empty text, which clears the field.
            size_t from = line.find_first_not_of(' ', cut);
            text = from == std::string::npos ? "" : line.substr(from);
        }
    }
    if (!field)
        for (const auto& f : fields)
            if (f.object && f.object->GetComponent<InputField>()->isFocused()) field = &f;
    if (!field) {
        Refuse("not typed: no field named so, and no field is being typed into (type FIELD TEXT)");
        return;
    }
    // One pair of quotes around the text is dropped, which allows text with spaces at its start or
    // end. The size test keeps a lone quote as it is.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    if (field->unbuilt) {
        // There is no object to press, so Reaches is called with an off-screen target purely to
        // refuse in the same words as a tap.
        TapTarget away;
        away.offScreen = true;
        Reaches(away, field->name);
        return;
    }
    auto* input = field->object->GetComponent<InputField>();
    // A field without focus is tapped first, under the same checks as any tap. Focus is then
    // tested again, because a press that arrives need not put the field into typing.
    if (!input->isFocused()) {
        TapTarget at;
        at.object = field->object;
        if (RectTransform* rt = AsRect(*field->object)) at.point = rt->worldCenter();
        if (!Reaches(at, field->name)) return;
        PressAndLift(at.point);
        if (!input->isFocused()) {
            Refuse("not typed: " + Excerpt(field->name) + " takes no typing now");
            return;
        }
    }
    // As on the device: the old text cleared, then the new one typed under the field's rules.
    input->SetText("");
    input->Append(text);
    engine_->Step(kFrame);
    out_ << "typed into " << Excerpt(field->name) << ": \"" << Excerpt(text) << "\"";
    // The field's rules may drop or change characters, so the text it ended up with is shown
    // whenever it differs from what was typed.
    if (input->text() != text) out_ << " (it took \"" << Excerpt(input->text()) << "\")";
    out_ << "\n";
    Settle();
}

void Program::Drag(const Command& c) {
    Vector2 from = ToScreen(c.x0, c.y0), to = ToScreen(c.x1, c.y1);
    Input::SetPointerPosition(from);
    Input::SetPointerDown(true);
    engine_->Step(kFrame);
    // Rounds to the nearest whole frame, with at least one, so a drag of 0 seconds still moves.
    int frames = std::max(1, static_cast<int>(c.seconds / kFrame + 0.5));
    // Starts at 1 because the press had a frame of its own at the start point. With 4 frames the
    // pointer stands at 0.25, 0.5, 0.75 and 1 of the way, so it is on the end point before the
    // lift.
    for (int i = 1; i <= frames; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(frames);
        Input::SetPointerPosition(from + (to - from) * f);
        engine_->Step(kFrame);
    }
    Input::SetPointerDown(false);
    engine_->Step(kFrame);
    Settle();
}

// Returns false for Quit alone. A refused command returns true like a successful one, so the
// caller carries on.
bool Program::Execute(const Command& c) {
    // A full-screen ad covers the game: no input reaches it until the ad closes.
    const bool input = c.kind == CommandKind::Tap || c.kind == CommandKind::Type ||
                       c.kind == CommandKind::Press || c.kind == CommandKind::Release ||
                       c.kind == CommandKind::Drag || c.kind == CommandKind::Key;
    if (input)
        if (std::optional<ShownAd> ad = Services::Local().ads().Showing()) {
            Refuse(AdCoverMessage(*ad));
            out_.flush();
            return true;
        }
    switch (c.kind) {
        case CommandKind::Tap:
            Tap(c.target);
            break;
        case CommandKind::Type:
            Type(c.target);
            break;
        case CommandKind::Press:
            // The pointer stays down after this, through the settling and later commands, until
            // something lifts it; that is how a long press is made. Unlike Tap, no check is made
            // of what lies at the point.
            Input::SetPointerPosition(ToScreen(c.x0, c.y0));
            Input::SetPointerDown(true);
            engine_->Step(kFrame);
            Settle();
            break;
        case CommandKind::Release:
            Input::SetPointerPosition(ToScreen(c.x0, c.y0));
            Input::SetPointerDown(false);
            engine_->Step(kFrame);
            Settle();
            break;
        case CommandKind::Drag:
            Drag(c);
            break;
        case CommandKind::Key:
            Input::PressKey(c.key);
            engine_->Step(kFrame);
            Settle();
            break;
        case CommandKind::Wait:
            // No settling here, so exactly the time asked for passes.
            engine_->Advance(c.seconds, kFrame);
            break;
        case CommandKind::Pause:
            engine_->SetApplicationPaused(true);
            // The time passes between the two pause calls through PassTime instead of Advance, so
            // the game meets it as one gap when it resumes. The frame and the settling afterwards
            // let it react.
            engine_->PassTime(c.seconds);
            engine_->SetApplicationPaused(false);
            engine_->Step(kFrame);
            Settle();
            break;
        case CommandKind::CloseAd:
            if (!Services::CloseAdEarly()) Refuse("no ad on show");
            Settle();
            break;
        case CommandKind::Network:
            Services::Local().device().SetReachability(c.on ? Reachability::Wifi
                                                            : Reachability::None);
            out_ << "network " << (c.on ? "on" : "off") << "\n";
            Settle();
            break;
        case CommandKind::ConfirmPurchase:
        case CommandKind::CancelPurchase: {
            // When nothing is waiting the command counts as refused, but the game still settles,
            // as it does after a failed ad close.
            bool done = c.kind == CommandKind::ConfirmPurchase ? Services::ConfirmPurchase()
                                                               : Services::CancelPurchase();
            if (!done) Refuse("no purchase waiting");
            Settle();
            break;
        }
        case CommandKind::Screen:
            PrintScreen();
            break;
        case CommandKind::Screenshot: {
            std::string error;
            if (Brask::Utils::TakeScreenShotUtils::WriteScreenPng(c.target, error))
                out_ << "screenshot saved to " << c.target << "\n";
            else
                Refuse("screenshot not saved: " + error);
            break;
        }
        case CommandKind::State:
            out_ << StateText(BuildState(hooks_));
            break;
        case CommandKind::Help:
            out_ << CommandHelp();
            break;
        case CommandKind::Quit:
            return false;
    }
    out_.flush();
    return true;
}

int Program::RunScript(const std::vector<CheckedScript::Line>& lines) {
    // The whole script runs; a refused command makes the status 3 at the end.
    for (const auto& l : lines) {
        // Set before Execute, because Refuse stores line_ with the first refusal.
        line_ = l.number;
        if (!Execute(l.command)) break;
    }
    out_.flush();
    // Also reached after a quit in the middle of the script, so refusals up to that point still
    // give 3.
    if (refusals_ == 0) return 0;
    err_ << "tallyfold: " << refusals_ << (refusals_ == 1 ? " command was" : " commands were")
         << " refused; the first, at line " << firstRefusedLine_ << ": " << firstRefusal_ << "\n";
    return 3;
}

// Returns the text to print, or an empty string when the new screen has the same shape as the one
// shown. In that case the difference goes to status_ and shown_ keeps the printed text, so later
// changes are measured against what the user sees.
std::string Program::Follow() {
    ScreenReport r = Report();
    std::string text = r.Text();
    sincePrint_ = 0;
    if (ScreenShape(text) == ScreenShape(shown_)) {
        status_ = TickingStatus(shown_, text);
        return {};
    }
    shown_ = text;
    status_.clear();
    if (onScreenPrinted) onScreenPrinted(r);
    return text;
}

// Turns real seconds into whole frames and carries the rest over: time for two and a half frames
// makes two steps and leaves half a frame for the next call. kMaxCatchUp limits what one call
// adds, so a long gap is not played back in full. The reprint timer counts the uncapped seconds.
std::string Program::PassRealTime(double seconds) {
    realBehind_ += std::min(seconds, kMaxCatchUp);
    while (realBehind_ >= kFrame) {
        engine_->Step(kFrame);
        realBehind_ -= kFrame;
    }
    sincePrint_ += seconds;
    if (sincePrint_ < kReprintSeconds) return {};
    return Follow();
}

int Program::RunInteractive(LineEditor& editor) {
    out_ << "tallyfold " << ProgramVersion() << " (type help for the commands)\n";
    PrintScreen();
    std::string line;
    // Time passes while the prompt waits, as on a device; the screen follows what it shows.
    using RealClock = std::chrono::steady_clock;
    RealClock::time_point last = RealClock::now();
    // The editor calls this while it waits for a line and gets back any text to print. The status
    // is set after the time has passed, because Follow may have changed it.
    auto idle = [&] {
        const RealClock::time_point now = RealClock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        std::string text = PassRealTime(seconds);
        editor.SetStatus(status_);
        return text;
    };
    while (true) {
        out_.flush();
        editor.SetStatus(status_);
        last = RealClock::now();  // the time a command took is not played again
        // The end of input closes the session with 0, as quit does; refusals do not change the
        // status at a prompt.
        if (!editor.ReadLine("> ", line, idle, kFrame)) return 0;
        ParsedLine p = ParseCommandLine(line);
        if (p.status == ParsedLine::Status::Empty) continue;
        // A line that does not parse is reported and the prompt goes on, whereas in a script it
        // stops the run before the first command.
        if (p.status == ParsedLine::Status::Error) {
            out_ << "error: " << p.error << "\n";
            continue;
        }
        if (!Execute(p.command)) return 0;
        // Shows what an action changed. Other commands print their own answer or none, so the
        // screen is not repeated after them.
        if (IsAction(p.command.kind)) out_ << Follow();
    }
}

// Returns 2 for a bad command line or script or when no data directory is known, 1 when that
// directory cannot be used or an exception ends the run, and otherwise the status of the run
// itself. The terminal flag says whether standard input is one.
int RunProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool terminal, const RunHooks& run) {
    ProgramOptions options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        err << "tallyfold: " << error << "\ntry 'tallyfold --help'\n";
        return 2;
    }
    if (options.help) {
        out << UsageText();
        return 0;
    }
    if (options.version) {
        out << "tallyfold " << ProgramVersion() << "\n";
        return 0;
    }
    if (!options.seed) {
        // A seed of its own, so the run's mark in the logs tells how to play it again.
        std::random_device device;
        // One draw is shifted into the upper 32 bits and the other fills the lower ones, so the
        // seed can use the full 64-bit range.
        options.seed = (static_cast<uint64_t>(device()) << 32) | device();
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.dataDir.empty()) {
        err << "tallyfold: no data directory: give --data-dir, or set XDG_DATA_HOME or HOME\n";
        return 2;
    }
    // The script is read whole before anything is made in the data directory. Any input that
    // reads as text will do (a file, /dev/null, a pipe); an empty one runs no command.
    std::optional<std::istringstream> script;
    if (!options.script.empty()) {
        std::string text, why;
        if (!ReadScript(options.script, text, why)) {
            err << "tallyfold: cannot read script " << options.script.string() << ": " << why
                << "\n";
            return 2;
        }
        script.emplace(std::move(text));
    }
    // A script, from its file or from input that is no terminal, is read and checked whole.
    CheckedScript checked;
    // With --script the run is headless even on a terminal, and in is then not read at all.
    const bool headless = script || !terminal;
    if (headless) {
        checked = CheckScript(script ? static_cast<std::istream&>(*script) : in);
        // badLine is 0 when each line parsed. One bad line stops the run here, so a script is not
        // left half done by a typing mistake near its end.
        if (checked.badLine) {
            err << "tallyfold: line " << checked.badLine << ": " << checked.error << "\n";
            return 2;
        }
    }
    if (!EnsureDataDir(options.dataDir, error)) {
        err << "tallyfold: " << error << "\n";
        return 1;
    }
    if (std::string warning = DataDirWarning(options.dataDir); !warning.empty())
        err << "tallyfold: warning: " << warning << "\n";

    Program program(options, out, err);
    program.onScreenPrinted = run.onScreen;
    // run.scenes, when set, takes the place of the standard installer. program is declared outside
    // the try block, so it is still whole while the message is written and is torn down on return.
    try {
        (run.scenes ? run.scenes : SceneInstaller(InstallScenes))(program);
        program.Start();
    } catch (const std::exception& e) {
        // Broken designer data: the loaders name the file and the row.
        err << "tallyfold: " << e.what() << "\n";
        return 1;
    }
    int status;
    try {
        if (headless) {
            status = program.RunScript(checked.lines);
        } else {
            // The prompt works on the process's own descriptors, not on the in and out streams
            // passed to this function.
            LineEditor editor(STDIN_FILENO, STDOUT_FILENO);
            status = program.RunInteractive(editor);
        }
    } catch (const std::exception& e) {
        // Designer data loaded later in the run (the game scene, a screen opened on demand).
        out.flush();
        // The output was flushed first, so on a shared terminal the message follows the lines that
        // led up to it.
        err << "tallyfold: " << e.what() << "\n";
        return 1;
    }
    out.flush();
    // The hook gets the Program while its engine and stores are still alive. It runs only when the
    // commands ended without an exception, whatever the status.
    if (run.atEnd) run.atEnd(program);
    return status;
}

}  // namespace tallyfold
