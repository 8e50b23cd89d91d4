// FinishProgress against the recording progress window, with Pause on a clock of the test's own
// (each Pause shows as one "pause" in the window's record and takes no real time).
#include "deletion/Progress.h"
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

using test::FakeProgressView;

class FinishProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        m_savedFolder = AppFolder;
        AppFolder = folder.path().displayText();
        // A clock that jumps a second at each reading: a Pause ends at its second reading.
        services().clock = [this] {
            if (log.isEmpty() || log.back() != "pause")
                log.push_back("pause");
            return now += 1.0;
        };
        installPlayer(1);
        view.loaded = true; // the window the deletion opened
    }
    void TearDown() override { AppFolder = m_savedFolder; }
    void installPlayer(int outputs)
    {
        services().sound = {[this](const QString& path) {
                                log.push_back("play " + QFileInfo(path).fileName());
                                played.push_back(path);
                            },
                            [outputs] { return outputs; }};
    }
    void run()
    {
        FinishProgress(view, [this] { log.push_back("refresh"); });
    }

    ServicesOverride servicesScope; // restored after each test
    test::TempFolder folder;
    FakeProgressView view;
    QStringList& log = view.log;
    std::vector<QString> played;
    double now = 1000.0;

private:
    QString m_savedFolder;
};

struct TrackCase {
    int track;
    int w97, w98, w99;
};

class FinishSequence : public FinishProgressTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(FinishSequence, PlaysTheBarOutBlinksNineTimesThenUnloadsAndRefreshes)
{
    folder.write("ClickBg.wav", "RIFF");
    const TrackCase c = GetParam();
    view.track = c.track;
    run();

    auto step = [](int width, const char* text) {
        return QStringList{QStringLiteral("width %1").arg(width), QStringLiteral("text TotalComplete=") + text,
                           "repaint TotalComplete"};
    };
    QStringList expected{"hide ErasingData", "hide btnCancel"};
    expected << step(c.w97, "97% Complete ") << "pause";
    expected << step(c.w98, "98% Complete ") << "show Image2"
             << "pause";
    expected << step(c.w99, "99% Complete ") << "hide Image2"
             << "pause";
    expected << step(c.track, "100% Complete ") << "show Image2"
             << "play ClickBg.wav";
    for (int k = 0; k < 9; ++k)
        expected << "show Image2"
                 << "show TotalComplete"
                 << "pause"
                 << "hide Image2"
                 << "hide TotalComplete"
                 << "pause";
    expected << "unload"
             << "refresh";
    EXPECT_EQ(log, expected);

    // What the window looked like when it was closed: full bar, nothing left blinking.
    ASSERT_EQ(view.unloads.size(), 1);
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
    services().clock = [&] {
        ++readings;
        return now += 0.099;
    };
    run();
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
    installPlayer(c.outputs);
    run();

    if (c.plays) {
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0], NativePath(folder.file(c.name)).displayText());
    } else {
        EXPECT_TRUE(played.empty());
    }
    // With or without the sound the window is closed and the main window refreshed, once.
    EXPECT_EQ(log.count("unload"), 1);
    EXPECT_EQ(log.count("refresh"), 1);
    EXPECT_EQ(log.back(), "refresh");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionSound,
    ::testing::Values(SoundCase{"ClickBg.wav", "file", 1, true}, SoundCase{"clickbg.wav", "file", 3, true},
                      SoundCase{"CLICKBG.WAV", "file", 1, true}, SoundCase{"ClickBg.wav", "file", 0, false},
                      SoundCase{"ClickBg.wav", "none", 1, false}, SoundCase{"ClickBg.wav", "folder", 1, false},
                      SoundCase{".clickbg.wav", "file", 1, false}));

TEST_F(FinishProgressTest, APlayerThatCannotCountItsOutputsPlaysNothing)
{
    folder.write("ClickBg.wav", "RIFF");
    services().sound.outputCount = nullptr; // the recorder stays: a play would show
    run();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(log.back(), "refresh");
}

TEST_F(FinishProgressTest, PlaySoundsNoKeepsTheCompletionSilent)
{
    const QString savedIni = IniPath;
    IniPath = NativePath(folder.file("DRAVIK.INI")).displayText();
    folder.write("ClickBg.wav", "RIFF");
    folder.write("DRAVIK.INI", "[General]\r\nPlay Sounds=NO\r\n");
    run();
    IniPath = savedIni;
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(log.count("unload"), 1);
    EXPECT_EQ(log.back(), "refresh");
}

TEST_F(FinishProgressTest, NoPlayerAtAllStillFinishes)
{
    folder.write("ClickBg.wav", "RIFF");
    services().sound = {};
    run();
    EXPECT_FALSE(log.contains("play ClickBg.wav"));
    EXPECT_EQ(log.back(), "refresh");
}

TEST_F(FinishProgressTest, WithoutARefreshItStillUnloads)
{
    FinishProgress(view, {});
    EXPECT_EQ(log.back(), "unload");
}

} // namespace
