/*
 * Plays scripts of terminal commands against a small test scene and checks what the player, a
 * calling shell and the log files get back. A script goes through Run, and the result carries the
 * exit status, the printed output, the error text, the log and a report for each screen command.
 * Status 0 means that nothing was refused, 3 that a well-formed command was refused while the
 * script went on, and 2 that a line was malformed. Runs made through one Runner share its data
 * directory, so what an earlier run left there is seen by the next.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/Options.h"
#include "platform/core/Log.h"
#include "scenarios/FrontEndTestScene.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

namespace {
// A runner on the front-end test scene.
struct Runner : ScenarioRunner {
    // The scene is set in the constructor, so a test that assigns its own scenes replaces it. Such
    // a test has to call InstallFrontEndTestScene itself, or its script finds no Home dialog and
    // no Play button.
    Runner() { scenes = tallyfold::InstallFrontEndTestScene; }
};
}  // namespace

namespace {
std::vector<std::string> Names(const std::vector<tallyfold::ScreenReport::Button>& buttons) {
    std::vector<std::string> out;
    for (auto& b : buttons) out.push_back(b.name);
    return out;
}
}  // namespace

// The whole output is compared, so the order of labels and buttons, the indentation and the echoed
// command are all part of the contract. A new label or button in the test scene has to be added
// here.
TEST(FrontEndScenarioTest, TheScreenListsDialogsLabelsAndButtons) {
    Runner run;
    auto r = run.Run("screen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 1u);
    EXPECT_EQ(r.output,
              "screen\n"
              "  dialog Home\n"
              "    label front-end test\n"
              "    label plays: 0\n"
              "    button Play\n"
              "    button Shop (not interactable)\n"
              "    button Options\n");
    const auto* home = r.lastScreen().FindDialog("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Names(home->buttons), (std::vector<std::string>{"Play", "Shop", "Options"}));
    EXPECT_FALSE(r.lastScreen().FindButton("Shop")->interactable);
    EXPECT_EQ(home->buttons[0].texts, std::vector<std::string>{"Play"});  // its caption
    // The output above has no label line for Play, yet HasLabel finds it: button captions count as
    // labels for this query.
    EXPECT_TRUE(r.lastScreen().HasLabel("Play"));
}

// A count of 1 rules out both a lost tap and a listener fired twice, for instance once on press
// and again on release.
TEST(FrontEndScenarioTest, TapOnAButtonFiresItsListenerOnce) {
    Runner run;
    auto r = run.Run("tap Play\nstate\nscreen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.Printed("tapped Play\n"));
    EXPECT_TRUE(r.Printed("  plays 1\n"));
    EXPECT_TRUE(r.lastScreen().HasLabel("plays: 1"));
}

// A path may start at the canvas, at a dialog or further down. The first two taps bring the
// counter to 2, so the label "plays: 2" exists by the time the third command names it. That tap is
// refused, which gives status 3, and the last two taps bring the count to 4.
TEST(FrontEndScenarioTest, TargetsByPathAndByLabelText) {
    Runner run;
    auto r = run.Run({"tap Home/Menu/Play", "tap Canvas/Home/Menu/Play", "tap plays: 2",
                      "tap Menu/Play", "tap Play/Caption", "state"});
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    // The trailing space matters: the refusal reads "not tapped: ", with a colon after the word,
    // so it is not counted among the four.
    EXPECT_EQ(r.Count("tapped "), 4);
    // A label that nothing under it answers is refused; a button's caption taps the button.
    EXPECT_TRUE(r.Printed("not tapped: plays: 2 takes no taps\n"));
    EXPECT_TRUE(r.Printed("  plays 4\n"));
    // A path matches whole names. "ay/Play" is a suffix of no path at a name boundary, although a
    // plain text comparison could match the end of a longer name.
    auto missing = run.Run("tap Menu/Nothing\ntap ay/Play\n");
    EXPECT_EQ(missing.Count("no such target: "), 2);
}

// Refusal must leave no trace in the scene: no "tapped" line, no time spent and no new dialog. The
// later state and screen commands still run and give the evidence.
TEST(FrontEndScenarioTest, ATapOnAButtonThatIsNotInteractableIsRefused) {
    Runner run;
    auto r = run.Run("tap Shop\nstate\nscreen\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.Printed("not tapped: Shop is not interactable\n"));
    EXPECT_FALSE(r.Printed("tapped Shop"));
    EXPECT_TRUE(r.Printed("  time 0.267\n")) << r.output;  // no frame ran for it
    EXPECT_EQ(r.lastScreen().DialogNames(), (std::vector<std::string>{"Home"}));
}

TEST(FrontEndScenarioTest, AButtonUnderTheOverlayIsNotTapped) {
    Runner run;
    // The same tap is tried twice, with the overlay open and again after Close. The first is the
    // one refusal, so the status is 3 even though the second succeeds.
    auto r =
        run.Run({"tap Options", "screen", "tap Play", "state", "tap Close", "tap Play", "state"});
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    // Dialogs are listed from the front backwards, so the overlay comes before the dialog it
    // covers.
    EXPECT_EQ(r.screens.at(0).DialogNames(), (std::vector<std::string>{"OptionsPanel", "Home"}));
    EXPECT_TRUE(r.Printed("not tapped: behind Window in OptionsPanel\n"));
    auto lines = r.OutputLines();
    // The search starts at the echo of the first state command. The second state prints "plays 1",
    // so "plays 0" can only come from the first, taken while the overlay was open.
    auto firstState = std::find(lines.begin(), lines.end(), "state");
    ASSERT_NE(firstState, lines.end());
    EXPECT_NE(std::find(firstState, lines.end(), "  plays 0"), lines.end());
    EXPECT_TRUE(r.Printed("  plays 1\n"));
}

TEST(FrontEndScenarioTest, ARefusedCommandIsReportedTheScriptGoesOnAndEndsWithStatusThree) {
    Runner run;
    auto r = run.Run("tap Nowhere\ntap Play\ntap Options\n\ntap Play\nstate\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.Printed("no such target: Nowhere\n"));
    EXPECT_TRUE(r.Printed("tapped Play\n"));
    EXPECT_TRUE(r.Printed("  plays 1\n"));
    EXPECT_EQ(
        r.errors,
        "tallyfold: 2 commands were refused; the first, at line 1: no such target: Nowhere\n");
    // A quit ends the script with the same status.
    auto quit = run.Run("tap Play\n\ntap Nowhere\nquit\ntap Play\n");
    EXPECT_EQ(quit.exitCode, 3);
    EXPECT_EQ(quit.errors,
              "tallyfold: 1 command was refused; the first, at line 3: no such target: Nowhere\n");
    auto clean = run.Run("tap Play\nstate\n");
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.errors, "");
}

TEST(FrontEndScenarioTest, AMalformedLineStopsWithStatusTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    std::vector<Case> cases = {
        {"tap Play\n\n# comment\ntapp Play\ntap Play\n",
         "tallyfold: line 4: unknown command 'tapp'"},
        {"press 0.5\n", "tallyfold: line 1: press needs X and Y"},
        {"press 0.5 1.5\n", "tallyfold: line 1: Y must be a number from 0 to 1, not '1.5'"},
        {"drag 0 0 1 1 -2\n", "tallyfold: line 1: SECONDS must be a number"},
        {"key nosuchkey\n", "tallyfold: line 1: unknown key 'nosuchkey'"},
        {"wait soon\n", "tallyfold: line 1: SECONDS must be a number"},
        {"wait nan\n", "tallyfold: line 1: SECONDS must be a number"},
        {"screen now\n", "tallyfold: line 1: screen takes no arguments"},
        {"tap\n", "tallyfold: line 1: tap needs a target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Runner run;
        auto r = run.Run(c.script);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    }
    // The script is checked whole first: with a bad last line nothing runs, and the data
    // directory is not even made.
    Runner run;
    auto r = run.Run("tap Play\ntap Play\nstate\ntapp Play\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.errors, "tallyfold: line 4: unknown command 'tapp' (type help for the commands)\n");
    EXPECT_EQ(r.output, "");
    EXPECT_FALSE(std::filesystem::exists(run.dataDir()));
    auto again = run.Run("tap Play\nstate\n");
    EXPECT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_TRUE(again.Printed("  plays 1\n")) << "the bad script changed nothing";
}

// Positions are fractions of the screen with Y growing downwards. On a canvas 1920 units high, 80
// units above the centre is 0.5 - 80/1920 = 0.4583. Only the press and release pair raises the
// count to 1.
TEST(FrontEndScenarioTest, PressReleaseDragKeyWaitPauseAndQuit) {
    Runner run;
    // The Play button's centre is 80 canvas units above the screen's centre; a press and
    // release there is a click; a drag that leaves the button is not.
    auto r =
        run.Run({"press 0.5 0.4583", "release 0.5 0.4583", "drag 0.5 0.4583 0.9 0.1 0.5",
                 "tap Options", "key escape", "wait 2", "pause 3600", "state", "quit", "tap Play"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.Printed("  plays 1\n"));
    // The clock starts at 10:00:00 and the pause adds 3600 seconds. The wait and the frames add a
    // few more, and the expected prefix leaves room for anything under ten.
    EXPECT_TRUE(r.Printed("  clock 2026-12-26T11:00:0"));  // an hour and a few seconds
    // A press and release is not reported as a tap, and the tap after quit never runs, so this
    // line must be absent.
    EXPECT_FALSE(r.Printed("tapped Play"));
}

// The script names its targets, so it holds no positions to adapt to the 3:4 screen. The overlay
// must still cover Play there, which keeps the count at 1 and gives status 3.
TEST(FrontEndScenarioTest, TabletScreenGivesTheSameScreen) {
    Runner run;
    run.args = {"--screen", "1536x2048"};
    auto r = run.Run("tap Play\ntap Options\ntap Play\nstate\n");
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_TRUE(
        r.Printed("tapped Play\ntapped Options\nnot tapped: behind Window in OptionsPanel\n"));
    EXPECT_TRUE(r.Printed("  plays 1\n"));
}

TEST(FrontEndScenarioTest, TheDataDirectoryIsForItsOwnerOnly) {
    Runner run;
    auto r = run.Run("state\n");
    ASSERT_EQ(r.exitCode, 0);
    struct stat st {};
    ASSERT_EQ(::stat(run.dataDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The hooks add to the scene's own output instead of replacing it. A tap on Shelf that alters
// nothing still counts as tapped, with a note saying so; once Options is open the same tap is
// refused, which accounts for status 3.
TEST(FrontEndScenarioTest, InstalledProvidersExtendTheScreenAndTheState) {
    Runner run;
    run.scenes = [](tallyfold::Program& p) {
        tallyfold::InstallFrontEndTestScene(p);
        p.hooks().tappables.push_back([] {
            return std::vector<tallyfold::TappableEntry>{{"Shelf", {540, 100}, nullptr}};
        });
        p.hooks().notices.push_back([] { return std::vector<std::string>{"ad shown: banner"}; });
        p.hooks().state.push_back([] { return tallyfold::StateLines{{"gold", "100"}}; });
    };
    bool inspected = false;
    // The inspector must see at least one finished frame, so it cannot have been called before the
    // engine ran.
    run.inspect = [&](tallyfold::Program& p) { inspected = p.engine().time().frameCount > 0; };
    auto r = run.Run("screen\nstate\ntap Shelf\ntap Options\ntap Shelf\n");
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_TRUE(r.Printed("  tappable Shelf\n  notice ad shown: banner\n"));
    EXPECT_TRUE(r.Printed("  gold 100\n"));
    EXPECT_TRUE(
        r.Printed("tapped Shelf (the screen did not change)\ntapped Options\nnot tapped: "
                  "behind OptionsPanel\n"))
        << r.output;
    EXPECT_TRUE(inspected);
}

// The error is logged while the scene is being installed, so the log must already be open at that
// point. Standard output stays free of log text in both runs, which keeps it usable for comparing
// screens.
TEST(FrontEndScenarioTest, TheLogGoesToItsFileAndToStandardErrorOnlyWhenVerbose) {
    Runner run;
    run.scenes = [](tallyfold::Program& p) {
        tallyfold::InstallFrontEndTestScene(p);
        platform::Debug::LogError("[PopupController] Popup does not exist");
    };
    auto r = run.Run("quit\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.output.find("Popup"), std::string::npos);
    EXPECT_NE(r.log.find("[error] [PopupController] Popup does not exist\n"), std::string::npos)
        << r.log;
    struct stat st {};
    ASSERT_EQ(::stat((run.dataDir() / "tallyfold.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    run.args = {"--verbose"};
    auto verbose = run.Run("quit\n");
    EXPECT_EQ(verbose.errors, "[error] [PopupController] Popup does not exist\n");
    EXPECT_EQ(verbose.output.find("Popup"), std::string::npos);
    EXPECT_NE(verbose.log.find("[error] [PopupController] Popup does not exist\n"),
              std::string::npos);
}

TEST(FrontEndScenarioTest, EachRunOfTheLogsBeginsWithItsMark) {
    Runner run;
    run.scenes = [](tallyfold::Program& p) {
        tallyfold::InstallFrontEndTestScene(p);
        platform::Debug::Log("a line of the run");
    };
    auto first = run.Run("quit\n");
    run.args = {"--seed", "7", "--clock", "2027-01-02T03:04:05"};
    auto second = run.Run("quit\n");
    const std::string version = tallyfold::ProgramVersion();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the log begins with the mark. A result of npos would mean that something else came first.
    EXPECT_EQ(first.log.rfind("run: seed 1, clock 2026-12-26T10:00:00, version " + version +
                                  "\n[log] a line of the run\n",
                              0),
              0u)
        << first.log;
    EXPECT_EQ(
        second.log.rfind("run: seed 7, clock 2027-01-02T03:04:05, version " + version + "\n", 0),
        0u)
        << second.log;
    for (const char* file : {"analytics.jsonl", "attribution.jsonl", "purchases.jsonl"}) {
        SCOPED_TRACE(file);
        std::ifstream in(run.dataDir() / file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // These files are appended to across runs. Two scripts that only quit leave exactly one
        // start record each, the older first.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], R"({"t":0,"kind":"run","name":"start","seed":1,)"
                            R"("clock":"2026-12-26T10:00:00","version":")" +
                                version + R"("})");
        EXPECT_EQ(lines[1], R"({"t":0,"kind":"run","name":"start","seed":7,)"
                            R"("clock":"2027-01-02T03:04:05","version":")" +
                                version + R"("})");
    }
}

// The first run creates the directory with the owner's mode, so it gives no warning, and the mode
// can only be loosened after it. The warning goes to standard error and leaves the status at 0.
TEST(FrontEndScenarioTest, ADataDirectoryOthersCanWriteToIsUsedWithAWarning) {
    Runner run;
    ASSERT_EQ(run.Run("quit\n").errors, "");
    ::chmod(run.dataDir().c_str(), 0777);
    auto r = run.Run("tap Play\nstate\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.Printed("  plays 1\n"));
    EXPECT_EQ(r.errors, "tallyfold: warning: data directory " + run.dataDir().string() +
                            " can be written by other users (mode 0777); 'chmod 700 " +
                            run.dataDir().string() + "' keeps it yours\n");
    ::chmod(run.dataDir().c_str(), 0720);
    // Write permission for the group alone is enough for the warning, and the mode shown is the
    // one found on disk.
    EXPECT_NE(run.Run("quit\n").errors.find("(mode 0720)"), std::string::npos);
    ::chmod(run.dataDir().c_str(), 0700);
}
