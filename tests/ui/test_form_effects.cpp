// The window effects and PlaySound against a recording window and a recording sound player.
#include "platform/Services.h"
#include "platform/Sound.h"
#include "startup/StartupValues.h"
#include "ui/Form.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace dravik;

namespace {

// Drives the window effects and PlaySound against fakes and checks the exact order of what they
// do. RecordingWindow and the sound player installed by FormEffects append to one shared log, so a
// test can tell whether a sound came before or after a move. Tests set the window's plain fields
// first, run one effect, then read the log whole through names() or one property at a time through
// sets(). The program folder, the player and, for the settings tests, the ini path are globals,
// saved in SetUp and put back in TearDown.
struct Event {
    std::string what; // "Left", "Top", "Width", "Height", "Hide", or "play <file name>"
    double value = 0;
};

// Screen 19200 x 14400 twips (1280 x 960 pixels at 96 dpi).
class RecordingWindow final : public TwipsWindow {
public:
    explicit RecordingWindow(std::vector<Event>& log) : m_log(log) {}
    double left = 3000, top = 2400, width = 4500, height = 3000;
    double screenW = 19200, screenH = 14400;
    bool visible = true, open = true;
    std::function<void()> afterSet; // runs after every change, like a handler run between frames

    QString caption() const override { return QStringLiteral("Window"); }
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    // The assignment inside the argument stores the value before record() runs, so afterSet and
    // the getters already see the new position.
    void setLeft(double v) override { record("Left", left = v); }
    void setTop(double v) override { record("Top", top = v); }
    void setWidth(double v) override { record("Width", width = v); }
    void setHeight(double v) override { record("Height", height = v); }
    void Hide() override
    {
        visible = false;
        record("Hide", 0);
    }
    bool alive() const override { return open; }
    double screenWidth() const override { return screenW; }
    double screenHeight() const override { return screenH; }

private:
    void record(const char* what, double v)
    {
        m_log.push_back({what, v});
        // An empty std::function throws when called, and most tests leave afterSet unset.
        if (afterSet)
            afterSet();
    }
    std::vector<Event>& m_log;
};

class FormEffects : public ::testing::Test {
protected:
    // The old folder and player are saved before they are replaced; the other order would save the
    // test's own values and leave them in place for the next test.
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        m_savedFolder = AppFolder;
        m_savedPlayer = soundPlayer();
        AppFolder = folder.path().displayText();
        // The lambda holds this fixture's address, so the player must be taken out again before
        // the fixture is destroyed; TearDown does that. Only the file name goes into the log,
        // while the full path is kept in played.
        services().sound = {[this](const QString& path) {
                                log.push_back({"play " + QFileInfo(path).fileName().toStdString(), 0});
                                played.push_back(path);
                            },
                            [] { return 1; }};
    }
    void TearDown() override
    {
        AppFolder = m_savedFolder;
        services().sound = m_savedPlayer;
    }
    // Tests that leave this call out run with an empty program folder, which is how the cases
    // without a sound file are made.
    void addSounds()
    {
        folder.write("ClickBg.wav", "RIFF click");
        folder.write("message2.wav", "RIFF chime");
    }
    // Values set on one property, in order.
    std::vector<double> sets(const std::string& what) const
    {
        std::vector<double> out;
        for (const Event& e : log)
            if (e.what == what)
                out.push_back(e.value);
        return out;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const Event& e : log)
            out.push_back(e.what);
        return out;
    }

    test::TempFolder folder;
    // Must stay declared before window: members are built in declaration order, and window keeps a
    // reference to this vector.
    std::vector<Event> log;
    std::vector<QString> played;
    RecordingWindow window{log};

private:
    QString m_savedFolder;
    SoundPlayer m_savedPlayer;
};

// --- UnrollForm ---------------------------------------------------------------------------

// A value outside the enumeration (as a bad cast would give): no effect may take it for a direction.
const Direction NoDirection = static_cast<Direction>(99);

// The height of 3000 gives steps of 60, which doubles hold exactly, so the whole list is compared
// for equality. It has 52 entries: 0 to 3000 in 51 frames, then the target again.
TEST_F(FormEffects, UnrollDownGrowsInFiftyStepsThenSetsTheHeightAndClicks)
{
    addSounds();
    UnrollForm(window, Direction::Down);

    std::vector<double> expected;
    for (int k = 0; k <= 50; ++k)
        expected.push_back(60.0 * k);
    expected.push_back(3000); // the exact target once more
    EXPECT_EQ(sets("Height"), expected);
    EXPECT_TRUE(sets("Width").empty());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().what, "play ClickBg.wav");
    EXPECT_EQ(window.height, 3000);
}

TEST_F(FormEffects, UnrollRightUsesAThousandthOfTheWidth)
{
    addSounds();
    // Written straight to the field, so the log stays empty. A width of 3000 makes the step a
    // whole 3 twips.
    window.width = 3000;
    UnrollForm(window, Direction::Right);
    const std::vector<double> widths = sets("Width");
    ASSERT_EQ(widths.size(), 1002u); // 0, 3, ..., 3000 and the target
    // Leaves out the last entry, the target set after the loop. Frames may be off by a rounding
    // error, but that final value must be exact.
    for (size_t k = 0; k + 1 < widths.size(); ++k)
        ASSERT_NEAR(widths[k], 3.0 * k, 1e-3) << "frame " << k;
    EXPECT_EQ(widths.back(), 3000);
    EXPECT_TRUE(sets("Height").empty());
    EXPECT_EQ(log.back().what, "play ClickBg.wav");
}

class UnrollOther : public FormEffects, public ::testing::WithParamInterface<Direction> {};

TEST_P(UnrollOther, MovesNothingButStillClicks)
{
    addSounds();
    UnrollForm(window, GetParam());
    // Comparing the whole log also rules out a Hide or a size set to its present value, which a
    // look at the window's fields would not show.
    EXPECT_EQ(names(), std::vector<std::string>{"play ClickBg.wav"});
}

INSTANTIATE_TEST_SUITE_P(Directions, UnrollOther, ::testing::Values(Direction::Up, Direction::Left, NoDirection));

// The 52 heights are the same 51 frames and final target as with the sound, so a missing file must
// not cut the movement short.
TEST_F(FormEffects, UnrollWithoutTheSoundFileStillMovesAndEndsSilently)
{
    UnrollForm(window, Direction::Down);
    EXPECT_EQ(sets("Height").size(), 52u);
    EXPECT_TRUE(played.empty());
}

TEST_F(FormEffects, WindowClosedDuringTheEffectIsLeftAloneButTheSoundPlays)
{
    addSounds();
    int frames = 0;
    // Closes the window from inside its third height change, as a handler could between two frames
    // of the effect.
    window.afterSet = [&] {
        if (++frames == 3)
            window.open = false;
    };
    UnrollForm(window, Direction::Down);
    // Neither the remaining frames nor the closing set to 3000 may reach a window whose alive()
    // has turned false.
    EXPECT_EQ(sets("Height"), (std::vector<double>{0, 60, 120}));
    EXPECT_EQ(log.back().what, "play ClickBg.wav");
}

// --- SlideFormIn --------------------------------------------------------------------------

struct SlideCase {
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // letters, digits or underscores.
    const char* name;
    Direction direction;
    const char* property; // the moving property
    // The step carries the sign of the movement: negative towards the top or the left. For
    // SlideIn, end is the window's own place and is set exactly; for SlideOut it is only the limit
    // of the loop.
    double start, end, step;
    const char* presetProperty; // set before the loop, or nullptr
    double preset;
};

class SlideIn : public FormEffects, public ::testing::WithParamInterface<SlideCase> {};

// Window at Left 3000, Top 2400, 4500 x 3000; the screen 19200 x 14400; step = screen / 50.
TEST_P(SlideIn, EntersFromBeyondTheEdgeAndEndsInItsPlace)
{
    addSounds();
    const SlideCase c = GetParam();
    SlideFormIn(window, c.direction);

    std::vector<double> moves = sets(c.property);
    // The axis across the movement must not be set at all, not even to the value it already has.
    const std::string other = std::string(c.property) == "Top" ? "Left" : "Top";
    EXPECT_TRUE(sets(other).empty());
    // The preset equals the loop's first value, so the log holds it twice. Unless the first is
    // removed, the first difference would be 0 instead of the step.
    if (c.presetProperty) {
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.front(), c.preset);
        moves.erase(moves.begin());
    }
    ASSERT_GE(moves.size(), 3u);
    // Taken off before the steps are checked because the last jump is shorter: sliding Up, the
    // loop ends at 2592 and the final set goes 192 to 2400, not 288.
    const double saved = moves.back(); // the exact place, set after the loop
    moves.pop_back();
    EXPECT_EQ(saved, c.end);
    EXPECT_EQ(moves.front(), c.start);
    for (size_t k = 1; k < moves.size(); ++k)
        ASSERT_NEAR(moves[k] - moves[k - 1], c.step, 1e-2) << "frame " << k;
    // The loop runs while it has not passed the end, and stops before it would.
    const double last = moves.back();
    // Sliding Up, 41 steps of -288 from 14400 give 2592; one more would give 2304, past 2400.
    // Sliding Right, 19 steps of 384 from -4500 give 2796, and the next would be 3180, past 3000.
    EXPECT_TRUE(c.step > 0 ? last <= c.end && last + c.step > c.end : last >= c.end && last + c.step < c.end);
    EXPECT_EQ(log.back().what, "play ClickBg.wav");
    EXPECT_TRUE(window.visible);
}

// Each start lies just outside the screen: Up begins at the screen height 14400, Left at its width
// 19200, Down at minus the window's height and Right at minus its width. Only the two vertical
// rows expect a preset.
INSTANTIATE_TEST_SUITE_P(Directions, SlideIn,
                         ::testing::Values(SlideCase{"Up", Direction::Up, "Top", 14400, 2400, -288, "Top", 14400},
                                           SlideCase{"Down", Direction::Down, "Top", -3000, 2400, 288, "Top", -3000},
                                           SlideCase{"Left", Direction::Left, "Left", 19200, 3000, -384, nullptr, 0},
                                           SlideCase{"Right", Direction::Right, "Left", -4500, 3000, 384, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormEffects, SlideInWithoutADirectionStaysAndClicks)
{
    addSounds();
    SlideFormIn(window, NoDirection);
    EXPECT_EQ(names(), std::vector<std::string>{"play ClickBg.wav"});
}

// --- SlideFormOut -------------------------------------------------------------------------

class SlideOut : public FormEffects, public ::testing::WithParamInterface<SlideCase> {};

// step = screen / 25; the window hides and gets its old place back.
TEST_P(SlideOut, ChimesThenLeavesThenHidesAtItsOldPlace)
{
    addSounds();
    const SlideCase c = GetParam();
    SlideFormOut(window, c.direction);

    // Guards the n - 3 below: with fewer entries the unsigned subtraction would wrap around.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.front().what, "play message2.wav"); // before anything moves
    const size_t n = log.size();
    EXPECT_EQ(log[n - 3].what, "Hide");
    EXPECT_EQ(log[n - 2].what, "Left");
    EXPECT_EQ(log[n - 2].value, 3000);
    EXPECT_EQ(log[n - 1].what, "Top");
    EXPECT_EQ(log[n - 1].value, 2400);

    std::vector<double> moves;
    // What remains between the chime at index 0 and the last three entries must all be moves of
    // the one property; a stray event here fails the test.
    for (size_t k = 1; k < n - 3; ++k) {
        ASSERT_EQ(log[k].what, c.property);
        moves.push_back(log[k].value);
    }
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves.front(), c.start);
    for (size_t k = 1; k < moves.size(); ++k)
        ASSERT_NEAR(moves[k] - moves[k - 1], c.step, 1e-2);
    const double last = moves.back();
    // Leaving Up, 9 steps of -576 from 2400 reach -2784, and a tenth would reach -3360, past
    // -3000. No exact end value follows here, since the window hides next.
    EXPECT_TRUE(c.step > 0 ? last <= c.end && last + c.step > c.end : last >= c.end && last + c.step < c.end);
    EXPECT_FALSE(window.visible);
}

// The steps are twice those of SlideIn: 14400 / 25 = 576 and 19200 / 25 = 768. Down runs to a
// limit of 14700, 300 twips below the screen's bottom edge, while Right stops at the edge itself,
// 19200.
INSTANTIATE_TEST_SUITE_P(Directions, SlideOut,
                         ::testing::Values(SlideCase{"Up", Direction::Up, "Top", 2400, -3000, -576, nullptr, 0},
                                           SlideCase{"Down", Direction::Down, "Top", 2400, 14700, 576, nullptr, 0},
                                           SlideCase{"Left", Direction::Left, "Left", 3000, -4500, -768, nullptr, 0},
                                           SlideCase{"Right", Direction::Right, "Left", 3000, 19200, 768, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormEffects, SlideOutWithoutADirectionHidesWithoutMoving)
{
    addSounds();
    SlideFormOut(window, NoDirection);
    // Left and Top are set after Hide even though nothing moved, so the restore does not depend on
    // the direction.
    ASSERT_EQ(names(), (std::vector<std::string>{"play message2.wav", "Hide", "Left", "Top"}));
    EXPECT_EQ(window.left, 3000);
    EXPECT_EQ(window.top, 2400);
}

TEST_F(FormEffects, SlideOutWithoutTheSoundFileMovesAtOnce)
{
    SlideFormOut(window, Direction::Up);
    EXPECT_TRUE(played.empty());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().what, "Top");
    EXPECT_FALSE(window.visible);
}

// A window placed beyond 32767 twips (a wide second screen) comes back to where it stood.
TEST_F(FormEffects, SlideOutRestoresAPlaceBeyondSixteenBits)
{
    // Both values exceed 32767, and the screen is widened to 57600 so that the window still has
    // 17595 twips to travel before it is put back.
    window.left = 40005;
    window.top = 33000;
    window.screenW = 57600;
    SlideFormOut(window, Direction::Right);
    EXPECT_EQ(window.left, 40005);
    EXPECT_EQ(window.top, 33000);
}

// --- CenterForm ---------------------------------------------------------------------------

struct CenterCase {
    double width, height, left, top;
};

class Center : public FormEffects, public ::testing::WithParamInterface<CenterCase> {};

TEST_P(Center, UsesTheWholeScreen)
{
    const CenterCase c = GetParam();
    window.width = c.width;
    window.height = c.height;
    CenterForm(window);
    EXPECT_EQ(names(), (std::vector<std::string>{"Left", "Top"}));
    EXPECT_EQ(window.left, c.left);
    EXPECT_EQ(window.top, c.top);
}

// Half of the space left over: (19200 - 4500) / 2 = 7350 and (14400 - 3000) / 2 = 5700. A window
// larger than the screen gets negative values, (19200 - 30000) / 2 = -5400, and is not held at 0.
INSTANTIATE_TEST_SUITE_P(Sizes, Center,
                         ::testing::Values(CenterCase{4500, 3000, 7350, 5700}, CenterCase{30000, 20000, -5400, -2800},
                                           CenterCase{19200, 14400, 0, 0}));

// --- PlaySound ----------------------------------------------------------------------------

struct SoundCase {
    // The name on the disk, while asked is what the caller passes; they differ in the rows on
    // letter case, on a missing file and on a path.
    const char* name;
    const char* asked;
    const char* kind; // "file", "folder", "link", "none"
    bool plays;
};

class PlaySoundFile : public FormEffects, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(PlaySoundFile, PlaysOnlyANormalFileOfTheProgramFolder)
{
    const SoundCase c = GetParam();
    const QByteArray name(c.name);
    const std::string kind(c.kind);
    if (kind == "file")
        folder.write(name, "RIFF");
    else if (kind == "folder")
        folder.mkdir(name);
    else if (kind == "link") {
        // The target is an ordinary sound file, so the link itself is the only reason left for
        // silence.
        folder.write("real.wav", "RIFF");
        ASSERT_TRUE(QFile::link(NativePath(folder.file("real.wav")).displayText(),
                                NativePath(folder.file(name)).displayText()));
    }
    PlaySound(QString::fromLatin1(c.asked));
    if (c.plays) {
        ASSERT_EQ(played.size(), 1u);
        // The path must carry the name as it stands on the disk: asking for ClickBg.wav where
        // CLICKBG.WAV lies has to play CLICKBG.WAV.
        EXPECT_EQ(played.front(), NativePath(folder.file(name)).displayText());
    } else {
        EXPECT_TRUE(played.empty());
    }
}

// In the "../" row ClickBg.wav does lie in the program folder, so code that kept only the last
// part of the path would play it and fail.
INSTANTIATE_TEST_SUITE_P(Files, PlaySoundFile,
                         ::testing::Values(SoundCase{"ClickBg.wav", "ClickBg.wav", "file", true},
                                           SoundCase{"ClickBg.wav", "clickbg.wav", "file", true},
                                           SoundCase{"CLICKBG.WAV", "ClickBg.wav", "file", true},
                                           SoundCase{".hidden.wav", ".hidden.wav", "file", false},
                                           SoundCase{"ClickBg.wav", "ClickBg.wav", "folder", false},
                                           SoundCase{"ClickBg.wav", "ClickBg.wav", "link", false},
                                           SoundCase{"ClickBg.wav", "message2.wav", "file", false},
                                           SoundCase{"ClickBg.wav", "", "none", false},
                                           SoundCase{"ClickBg.wav", "../ClickBg.wav", "file", false}));

TEST_F(FormEffects, PlaySoundWithoutAPlayerIsSilentAndAPlayerPutBackIsUsed)
{
    addSounds();
    // A copy of the recording player, whose lambda still writes to this fixture's lists after
    // services().sound is emptied.
    const SoundPlayer recorder = soundPlayer();
    services().sound = {};
    PlaySound(QStringLiteral("ClickBg.wav")); // neither crashes nor reaches a player kept from before
    services().sound = recorder;
    PlaySound(QStringLiteral("message2.wav"));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(QFileInfo(played[0]).fileName(), QStringLiteral("message2.wav"));
}

// --- the Play Sounds setting ----------------------------------------------------------------

struct PlaySoundsCase {
    const char* name;
    const char* ini; // nullptr: no settings file
    bool plays;
};

// GoogleTest prints a parameter through this operator, found because it shares the struct's
// namespace; without it, messages would show raw bytes.
std::ostream& operator<<(std::ostream& os, const PlaySoundsCase& c)
{
    return os << c.name;
}

class PlaySoundsSetting : public FormEffects, public ::testing::WithParamInterface<PlaySoundsCase> {
protected:
    void SetUp() override
    {
        // The base runs first, since it checks the temporary folder that the ini path is built
        // from. TearDown undoes the two in reverse.
        FormEffects::SetUp();
        m_savedIni = IniPath;
        IniPath = NativePath(folder.file("DRAVIK.INI")).displayText();
    }
    void TearDown() override
    {
        IniPath = m_savedIni;
        FormEffects::TearDown();
    }

private:
    QString m_savedIni;
};

TEST_P(PlaySoundsSetting, DecidesWhetherTheWindowsAreHeard)
{
    const PlaySoundsCase& c = GetParam();
    addSounds();
    if (c.ini)
        folder.write("DRAVIK.INI", c.ini);
    PlaySound(QStringLiteral("ClickBg.wav"));
    UnrollForm(window, Direction::Down);
    SlideFormOut(window, Direction::Left);
    // One sound from each call: the direct click, the click ending the unroll and the chime
    // starting the slide.
    EXPECT_EQ(played.size(), c.plays ? 3u : 0u);
    // Silent or not, the effects still move the window.
    EXPECT_FALSE(sets("Height").empty());
    EXPECT_FALSE(window.visible);
}

// Only the word NO under [General] silences, with letter case ignored in section, key and value. A
// missing file, a missing key, another word such as OFF or another section leaves the sounds on.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaySoundsSetting,
    ::testing::Values(PlaySoundsCase{"WithoutASettingsFileTheyAreHeard", nullptr, true},
                      PlaySoundsCase{"WithoutTheKeyTheyAreHeard", "[General]\nShow Quick Start Information=NO\n", true},
                      PlaySoundsCase{"YesIsHeard", "[General]\nPlay Sounds=YES\n", true},
                      PlaySoundsCase{"NoIsSilent", "[General]\nPlay Sounds=NO\n", false},
                      PlaySoundsCase{"NoInAnyCaseIsSilent", "[general]\nplay sounds=no\n", false},
                      PlaySoundsCase{"AnyOtherWordIsHeard", "[General]\nPlay Sounds=OFF\n", true},
                      PlaySoundsCase{"NoInAnotherSectionIsHeard", "[Window Position]\nPlay Sounds=NO\n", true}));

} // namespace
