// FinishProgress against a recording progress window, with Pause on a clock of the test's own
// (each Pause shows as one "pause" in the record and takes no real time).
#include "engine/Progress.h"
#include "platform/Pause.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "startup/StartupValues.h"

#include "FakeViews.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <string>
#include <vector>

using namespace dravik;

namespace {

using test::lineName;

// Puts one line in the log for each change or repaint, so window calls, pauses, the sound and the
// refresh can be compared as a single sequence. Queries leave no line, and neither does
// setCancelHandler, so reading the window's state never disturbs the expected record.
class RecordingView final : public ProgressView {
public:
    // The log is held by reference and belongs to the fixture, which adds its own lines between
    // those of the view.
    explicit RecordingView(std::vector<std::string>& log, int track) : m_log(log), m_track(track) {}

    // State of the window, checked when it is unloaded.
    bool flare = true, cancel = true, erasingData = true, percent = true, loaded = true;
    // Starts at a width that no case expects, so a full bar at unload proves that the width was
    // set, even for a track of 0.
    int filled = 9;
    struct AtUnload {
        bool flare, cancel, erasingData, percent;
        int filled;
    };
    // A list rather than a single snapshot, so that a second unload would show up as a second
    // entry.
    std::vector<AtUnload> unloads;

    void setCaption(const QString& c) override { add("caption " + c.toStdString()); }
    QString text(ProgressLine) override { return QString(); }
    void setText(ProgressLine line, const QString& t) override
    {
        add(std::string("text ") + lineName(line) + " '" + t.toStdString() + "'");
    }
    // Two of the lines have a tracked state; the others report themselves visible whatever
    // setVisible was told.
    bool isVisible(ProgressLine line) override
    {
        return line == ProgressLine::TotalComplete ? percent : line == ProgressLine::ErasingData ? erasingData : true;
    }
    void setVisible(ProgressLine line, bool v) override
    {
        if (line == ProgressLine::TotalComplete)
            percent = v;
        if (line == ProgressLine::ErasingData)
            erasingData = v;
        add(std::string(lineName(line)) + (v ? " shown" : " hidden"));
    }
    void repaint(ProgressLine line) override { add(std::string("repaint ") + lineName(line)); }
    int trackWidth() override { return m_track; }
    int filledWidth() override { return filled; }
    // Logged even when the width stays the same: with a track of 0, "width 0" is expected four
    // times.
    void setFilledWidth(int w) override
    {
        filled = w;
        add("width " + std::to_string(w));
    }
    bool flareVisible() override { return flare; }
    // Logged on each call, changed or not; the expected record has "Image2 shown" both before the
    // sound and again at the start of the first blink.
    void setFlareVisible(bool v) override
    {
        flare = v;
        add(v ? "Image2 shown" : "Image2 hidden");
    }
    void repaintFlare() override { add("repaint Image2"); }
    bool cancelVisible() override { return cancel; }
    void hideCancel() override
    {
        cancel = false;
        add("btnCancel hidden");
    }
    void setCancelHandler(std::function<void()>) override {}
    void unload() override
    {
        // The state is copied at the moment of closing, so later changes to the view cannot alter
        // what the test checks.
        unloads.push_back({flare, cancel, erasingData, percent, filled});
        loaded = false;
        add("unload");
    }
    bool isLoaded() const override { return loaded; }

private:
    void add(std::string s) { m_log.push_back(std::move(s)); }
    std::vector<std::string>& m_log;
    int m_track;
};

// Replaces the program folder, the sound player and the clock, all shared by the whole process,
// with the test's own for one test and puts the old ones back afterwards.
class FinishProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        m_savedFolder = AppFolder;
        m_savedPlayer = soundPlayer();
        AppFolder = folder.path().displayText();
        // A clock that jumps a second at each reading: a Pause ends at its second reading.
        m_savedClock = std::exchange(services().clock, [this] {
            // A Pause reads the clock more than once, so repeated readings collapse into one
            // entry. Two pauses with nothing logged between them would therefore also show as one.
            if (log.empty() || log.back() != "pause")
                log.push_back("pause");
            return now += 1.0;
        });
        installPlayer(1);
    }
    void TearDown() override
    {
        // The test clocks capture the fixture or locals of the test, so they must not stay
        // installed once the test is over.
        std::exchange(services().clock, m_savedClock);
        AppFolder = m_savedFolder;
        services().sound = m_savedPlayer;
    }
    // The first function plays, the second tells how many outputs there are. The log gets the bare
    // file name, which does not depend on the temporary folder; the full path goes to played.
    void installPlayer(int outputs)
    {
        services().sound = {[this](const QString& path) {
                                log.push_back("play " + QFileInfo(path).fileName().toStdString());
                                played.push_back(path);
                            },
                            [outputs] { return outputs; }};
    }
    void run(RecordingView& view)
    {
        FinishProgress(view, [this] { log.push_back("refresh"); });
    }

    test::TempFolder folder;
    std::vector<std::string> log;
    std::vector<QString> played;
    double now = 1000.0;

private:
    QString m_savedFolder;
    SoundPlayer m_savedPlayer;
    std::function<double()> m_savedClock;
};

// The widths are the track's share rounded to the nearest pixel: for a track of 281, 97% is
// 272.57, so 273, 98% is 275.38, so 275, and 99% is 278.19, so 278. At 100% the width is the track
// itself.
struct TrackCase {
    int track;
    int w97, w98, w99;
};

class FinishSequence : public FinishProgressTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(FinishSequence, PlaysTheBarOutBlinksNineTimesThenUnloadsAndRefreshes)
{
    folder.write("ClickBg.wav", "RIFF");
    const TrackCase c = GetParam();
    RecordingView view(log, c.track);
    run(view);

    // Each percentage gives three entries in a fixed order: the bar's width, the text, then the
    // repaint that makes the text appear.
    auto step = [](int width, const char* text) {
        return std::vector<std::string>{"width " + std::to_string(width),
                                        std::string("text TotalComplete '") + text + "'", "repaint TotalComplete"};
    };
    std::vector<std::string> expected{"ErasingData hidden", "btnCancel hidden"};
    auto append = [&expected](const std::vector<std::string>& more) {
        expected.insert(expected.end(), more.begin(), more.end());
    };
    append(step(c.w97, "97% Complete "));
    append({"pause"});
    append(step(c.w98, "98% Complete "));
    append({"Image2 shown", "pause"});
    append(step(c.w99, "99% Complete "));
    append({"Image2 hidden", "pause"});
    append(step(c.track, "100% Complete "));
    append({"Image2 shown", "play ClickBg.wav"});
    // Nine rounds of two pauses, with the three pauses between the percentages, make the 21 that
    // the next test counts.
    for (int k = 0; k < 9; ++k)
        append({"Image2 shown", "TotalComplete shown", "pause", "Image2 hidden", "TotalComplete hidden", "pause"});
    append({"unload", "refresh"});
    EXPECT_EQ(log, expected);

    // What the window looked like when it was closed: full bar, nothing left blinking.
    ASSERT_EQ(view.unloads.size(), 1u);
    EXPECT_FALSE(view.unloads[0].flare);
    EXPECT_FALSE(view.unloads[0].percent);
    EXPECT_FALSE(view.unloads[0].cancel);
    EXPECT_FALSE(view.unloads[0].erasingData);
    EXPECT_EQ(view.unloads[0].filled, c.track);
}

INSTANTIATE_TEST_SUITE_P(Tracks, FinishSequence,
                         ::testing::Values(TrackCase{200, 194, 196, 198}, TrackCase{281, 273, 275, 278},
                                           TrackCase{0, 0, 0, 0}));

// Three pauses of 0.1 s and nine blinks of two.  With a clock that moves 0.099 s a reading, a
// Pause of 0.1 s reads it three times (its start, 0.099 s: not yet, 0.198 s: over); a shorter
// pause would read it twice, a pause of 0.2 s or more at least four times.
TEST_F(FinishProgressTest, EachOfTheTwentyOnePausesLastsATenthOfASecond)
{
    int readings = 0;
    // Takes the place of the fixture's clock and writes no "pause" entries; TearDown restores the
    // saved one all the same.
    std::exchange(services().clock, [&] {
        ++readings;
        return now += 0.099;
    });
    RecordingView view(log, 281);
    run(view);
    // The total is 63. One pause of 0.05 s would already be over at its second reading and bring
    // the total to 62.
    EXPECT_EQ(readings, 21 * 3);
}

struct SoundCase {
    const char* name; // what lies in the program folder
    const char* kind; // "file", "folder", "none"
    int outputs;      // audio outputs reported
    bool plays;
};

class CompletionSound : public FinishProgressTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(CompletionSound, PlaysOnlyWithAnOutputAndTheFile)
{
    const SoundCase c = GetParam();
    if (std::string(c.kind) == "file")
        folder.write(c.name, "RIFF");
    else if (std::string(c.kind) == "folder")
        folder.mkdir(c.name);
    // Replaces the player from SetUp, which reports one output, with one reporting the number of
    // this case.
    installPlayer(c.outputs);
    RecordingView view(log, 281);
    run(view);

    if (c.plays) {
        ASSERT_EQ(played.size(), 1u);
        // The path must carry the name as it is spelled on the disk: for "clickbg.wav" that
        // spelling is expected, not "ClickBg.wav".
        EXPECT_EQ(played[0], NativePath(folder.file(c.name)).displayText());
    } else {
        EXPECT_TRUE(played.empty());
    }
    // With or without the sound the window is closed and the main window refreshed, once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "unload"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "refresh"), 1);
    EXPECT_EQ(log.back(), "refresh");
}

// The name matches in any mix of upper and lower case, but a leading dot makes it another name. No
// output, no file, or a folder of that name means silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionSound,
    ::testing::Values(SoundCase{"ClickBg.wav", "file", 1, true}, SoundCase{"clickbg.wav", "file", 3, true},
                      SoundCase{"CLICKBG.WAV", "file", 1, true}, SoundCase{"ClickBg.wav", "file", 0, false},
                      SoundCase{"ClickBg.wav", "none", 1, false}, SoundCase{"ClickBg.wav", "folder", 1, false},
                      SoundCase{".clickbg.wav", "file", 1, false}));

TEST_F(FinishProgressTest, NoPlayerInstalledMeansNoSound)
{
    folder.write("ClickBg.wav", "RIFF");
    // Both functions of the player are empty here, and calling an empty std::function throws, so
    // reaching the refresh shows that neither was called.
    services().sound = {};
    RecordingView view(log, 281);
    run(view);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(log.back(), "refresh");
}

TEST_F(FinishProgressTest, WithoutARefreshItStillUnloads)
{
    RecordingView view(log, 281);
    // The refresh is an empty function; the sequence must end with the unload instead of calling
    // it.
    FinishProgress(view, {});
    EXPECT_EQ(log.back(), "unload");
}

} // namespace
