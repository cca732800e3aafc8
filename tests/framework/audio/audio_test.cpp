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
            channel->Source().played.Add(channel, [this](const AudioClip& clip) { played.push_back(clip.Path()); });
        }
    }

    Ref<AudioManager> audio = AudioManager::Ins();
    std::vector<std::string> played;
};

TEST_F(AudioTest, ASilentChannelKeepsItsTrackAndLeavesTheOthersAlone) {
    audio->PlayMusic(1);
    audio->musicPlayer->SetEnable(false);
    audio->PlayMusic(2);
    audio->PlaySfx("Audio/NoSuchClip");
    Place(R"(<Object use="Kit/Pressable"/>)");
    Tap({0, 0});
    EXPECT_THAT(played, ElementsAre("Audio/Bg/Music_1", "Audio/click"));

    stage->DestroyNow();
    Instantiate("Scenes/Stage");
    EXPECT_FALSE(AudioManager::Ins()->musicPlayer->IsEnable());
    EXPECT_TRUE(AudioManager::Ins()->sfxPlayer->IsEnable() && AudioManager::Ins()->voicePlayer->IsEnable());
}

TEST_F(AudioTest, TheSoundButtonTakesAHalfVolumeForOff) {
    audio->sfxPlayer->SetVol(0.5f);
    const Object* button =
        Place(R"(<Object size="100"><Button click="OnClick"/><MusicBtn openIcon="#On" closeIcon="#Off"/>
        <Object name="On"/><Object name="Off"/></Object>)");
    RunFrames();
    EXPECT_FALSE(button->Find("On")->IsActive());
    Tap({0, 0});
    EXPECT_EQ(audio->sfxPlayer->Vol(), 1);
    EXPECT_TRUE(button->Find("On")->IsActive());
    EXPECT_FALSE(button->Find("Off")->IsActive());
}

TEST_F(AudioTest, ScreensHandTheMusicBackWhenTheyGo) {
    Hooks::Get().playHomeMusic = [this] { audio->PlayMusic(1); };
    Object* morning = Place("<Object><NewDayMusic/></Object>");
    Object* line = Place(R"(<Object><VoiceControl voicePath="Audio/Talk"/></Object>)");
    RunFrames();
    EXPECT_TRUE(audio->musicPlayer->Source().IsPaused());
    line->DestroyNow();
    EXPECT_TRUE(audio->musicPlayer->Source().IsPlaying());
    morning->DestroyNow();
    EXPECT_THAT(played, ElementsAre("Audio/Bg/Music_6", "Audio/Talk", "Audio/Bg/Music_1"));
}

TEST_F(AudioTest, BackgroundMusicFadesOnlyWhileItIsSwitchedOn) {
    Object* object = Place("<Object><AudioSource/><BackgroundMusic/></Object>");
    RunFrames();
    BackgroundMusic::Ins()->FadeOut();
    RunFor(2.2f);
    EXPECT_EQ(object->Get<AudioSource>()->Volume(), 0);
    BackgroundMusic::Ins()->SetMusicState(false);
    BackgroundMusic::Ins()->FadeIn();
    RunFor(1);
    EXPECT_EQ(object->Get<AudioSource>()->Volume(), 0);
}

}  // namespace
}  // namespace framework
