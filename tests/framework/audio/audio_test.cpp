/*
 * Places screens and sound templates on the stage and compares the clips that the music, effect
 * and voice channels start with an expected order. Where a test looks at stored settings, it
 * destroys the stage and creates it again, so that the new one has to read them from the
 * preferences. Sounds with a source of their own are counted or measured at that source.
 */
#include "engine/storage/preferences.h"
#include "engine/system/engine.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/background_music.h"
#include "framework/common/hooks.h"
#include "support/stage_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;

class AudioTest : public support::StageFixture {
protected:
    AudioTest() {
        for (const AudioPlayer* channel : {audio->musicPlayer, audio->sfxPlayer, audio->voicePlayer}) {
            // Only clips that really start are listed, so a request to a silent channel or for a
            // missing clip leaves no entry.
            channel->Source().played.Add(channel, [this](const AudioClip& clip) { played.push_back(clip.Path()); });
        }
    }

    Ref<AudioManager> audio = AudioManager::Ins();
    std::vector<std::string> played;
};

TEST_F(AudioTest, ASilentChannelKeepsItsTrackAndLeavesTheOthersAlone) {
    audio->PlayMusic(1);
    audio->musicPlayer->SetEnable(false);
    // The music channel is off, so this track does not start, and the missing effect does not stop
    // the click that follows.
    audio->PlayMusic(2);
    audio->PlaySfx("Audio/NoSuchClip");
    Place(R"(<Object use="Kit/Pressable"/>)");
    Tap({0, 0});
    EXPECT_THAT(played, ElementsAre("Audio/Bg/Music_1", "Audio/click"));

    stage->DestroyNow();
    Instantiate("Scenes/Stage");
    // Asks for the manager again, since the stage has been rebuilt; the switched-off state must
    // have been stored, for this channel alone.
    EXPECT_FALSE(AudioManager::Ins()->musicPlayer->IsEnable());
    EXPECT_TRUE(AudioManager::Ins()->sfxPlayer->IsEnable() && AudioManager::Ins()->voicePlayer->IsEnable());
}

TEST_F(AudioTest, MusicThatWasOffFromTheStartHasATrackWhenItIsSwitchedOn) {
    audio->musicPlayer->SetEnable(false);
    audio->PlayMusic(1);
    // The track was chosen while the channel was silent. Switching the channel on has to start it,
    // as nobody asks for it a second time.
    audio->musicPlayer->SetEnable(true);
    EXPECT_TRUE(audio->musicPlayer->Source().IsPlaying());
}

TEST_F(AudioTest, EffectsPlayWhenTheirTemplatesSay) {
    Object* shown =
        Place(R"(<Object><PlaySfxOnEnable clip="Audio/click"/><PlaySfxDelay clip="Audio/Reward" delay="1"/></Object>)");
    RunFor(0.9f);
    EXPECT_THAT(played, ElementsAre("Audio/click"));
    RunFor(0.2f);
    // Showing the object again repeats the sound tied to enabling, but not the delayed one, even
    // after two more seconds.
    shown->SetActive(false);
    shown->SetActive(true);
    RunFor(2);
    EXPECT_THAT(played, ElementsAre("Audio/click", "Audio/Reward", "Audio/click"));
}

TEST_F(AudioTest, ATimedSoundWaitsAndRepeatsOnlyWhenAskedTo) {
    // The number of plays in 2.2 seconds, after a wait of one.
    const std::pair<const char*, int> cases[] = {{"", 1},
                                                 {R"(playOnAwake="true")", 1},
                                                 {R"(loopCheck="true" loopWaitTime=".5")", 3},
                                                 {R"(loopCheck="true" loopWaitTime=".5" playOnAwake="true")", 4}};
    for (const auto& [settings, expected] : cases) {
        Object* object =
            Place(fmt::format(R"(<Object><AudioSource/><SoundPlayTime sound01="Audio/Talk" {}/></Object>)", settings));
        int plays = 0;
        // Counting starts once the object is placed, so a sound played during placing would not be
        // counted.
        object->Get<AudioSource>()->played.Add(object, [&](const AudioClip&) { ++plays; });
        RunFor(2.2f);
        // The listener refers to the counter of this loop step, so the object has to go before the
        // step ends.
        object->DestroyNow();
        EXPECT_EQ(plays, expected) << settings;
    }
}

TEST_F(AudioTest, TheSoundButtonTakesAHalfVolumeForOff) {
    audio->sfxPlayer->SetVol(0.5f);
    const Object* button =
        Place(R"(<Object size="100"><Button click="OnClick"/><MusicBtn openIcon="#On" closeIcon="#Off"/>
        <Object name="On"/><Object name="Off"/></Object>)");
    RunFrames();
    // A volume of 0.5 already counts as off, so the "On" icon is hidden and the tap raises the
    // volume to full instead of muting it.
    EXPECT_FALSE(button->Find("On")->IsActive());
    Tap({0, 0});
    EXPECT_EQ(audio->sfxPlayer->Vol(), 1);
    EXPECT_TRUE(button->Find("On")->IsActive());
    EXPECT_FALSE(button->Find("Off")->IsActive());
}

TEST_F(AudioTest, ScreensHandTheMusicBackWhenTheyGo) {
    // The screen that ends the morning music reaches the home music only through this hook;
    // without it there would be no Music_1 in the list.
    Hooks::Get().playHomeMusic = [this] { audio->PlayMusic(1); };
    Object* morning = Place("<Object><NewDayMusic/></Object>");
    Object* line = Place(R"(<Object><VoiceControl voicePath="Audio/Talk"/></Object>)");
    RunFrames();
    // The spoken line pauses the music while it exists. Its end resumes the same track, which is
    // not a new start, so Music_6 is listed once.
    EXPECT_TRUE(audio->musicPlayer->Source().IsPaused());
    line->DestroyNow();
    EXPECT_TRUE(audio->musicPlayer->Source().IsPlaying());
    morning->DestroyNow();
    EXPECT_THAT(played, ElementsAre("Audio/Bg/Music_6", "Audio/Talk", "Audio/Bg/Music_1"));
}

// The two switches are plain entries that saves of other builds may hold: the stage fills in only what is missing.
TEST_F(AudioTest, TheStageStoresTheSwitchesThatAreMissingAndKeepsTheOthers) {
    Preferences& prefs = Engine::Get().Prefs();
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(prefs.GetInt("music_on", -1), 1);
    EXPECT_EQ(prefs.GetInt("sound_on", -1), 1);

    // One switch is stored as off and the other removed: the rebuilt stage must leave the 0 alone
    // and write 1 for the missing one.
    prefs.SetInt("music_on", 0);
    prefs.Delete("sound_on");
    // Silencing the channel sets its own volume entry to 0 and must not be mistaken for the
    // "sound_on" switch.
    audio->sfxPlayer->SetEnable(false);
    stage->DestroyNow();
    Instantiate("Scenes/Stage");
    EXPECT_EQ(prefs.GetInt("music_on", -1), 0);
    EXPECT_EQ(prefs.GetInt("sound_on", -1), 1);
    EXPECT_EQ(prefs.GetFloat("SfxVol", -1), 0) << "the channels keep volumes of their own";
}

TEST_F(AudioTest, BackgroundMusicFadesOnlyWhileItIsSwitchedOn) {
    Object* object = Place("<Object><AudioSource/><BackgroundMusic/><InitialAudioPrefs/></Object>");
    RunFrames();
    BackgroundMusic::Ins()->FadeOut();
    RunFor(2.2f);
    EXPECT_EQ(object->Get<AudioSource>()->Volume(), 0);
    // With the music switched off, the fade-in must do nothing, so the volume is still 0 a second
    // later.
    BackgroundMusic::Ins()->SetMusicState(false);
    BackgroundMusic::Ins()->FadeIn();
    RunFor(1);
    EXPECT_EQ(object->Get<AudioSource>()->Volume(), 0);
}

}  // namespace
}  // namespace framework
