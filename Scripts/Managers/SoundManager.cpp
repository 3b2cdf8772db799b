#include "Scripts/Managers/SoundManager.h"

#include "Scripts/Data/EnumText.h"
#include "Scripts/Managers/SharedInstance.h"
#include "platform/core/World.h"

ll::Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
  if (!TakeSharedInstance(Instance, *this)) return;
  for (auto& sound : SFXData->bGM) AddSource(sound, SFXData->bgmOutput);
  for (auto& sound : SFXData->sFX) AddSource(sound, SFXData->sfxOutput);
  for (auto& gem : SFXData->gemSFX) {
    AddSource(gem.shootSFX, SFXData->sfxOutput);
    AddSource(gem.explosionSFX, SFXData->sfxOutput);
  }
}

void SoundManager::AddSource(Sound& sound, ll::AudioGroup* output) {
  auto& source = Object().AddComponent<ll::AudioSource>();
  source.clip = sound.clip;
  source.volume = sound.volume;
  source.pitch = sound.pitch;
  source.loop = sound.loop;
  source.group = output;
  source.label = sound.name;
  sound.output = output;
  sound.source = &source;
}

Sound* SoundManager::Find(std::vector<Sound>& group, std::string_view key) {
  if (auto it = soundDict.find(key); it != soundDict.end()) return it->second;
  for (auto& sound : group)
    if (sound.name == key) return soundDict.emplace(std::string(key), &sound).first->second;
  return nullptr;
}

void SoundManager::Play(std::vector<Sound>& group, std::string_view key) {
  if (Sound* sound = Find(group, key); sound && sound->source) sound->source->Play();
}

void SoundManager::Stop(std::vector<Sound>& group, std::string_view key) {
  if (Sound* sound = Find(group, key); sound && sound->source) sound->source->Stop();
}

// Named kinds are looked up without building a string: hits play sounds every few frames.
void SoundManager::PlaySFX(SoundType sfxType) {
  std::string_view name = EnumNameView(sfxType);
  PlaySFX(name.empty() ? std::string_view(EnumName(sfxType)) : name);
}

void SoundManager::StopSFX(SoundType sfxType) {
  std::string_view name = EnumNameView(sfxType);
  StopSFX(name.empty() ? std::string_view(EnumName(sfxType)) : name);
}

void SoundManager::PlayGemSFXByGrade(int grade, GemSoundType gemSoundType) {
  if (grade < 0 || grade >= static_cast<int>(SFXData->gemSFX.size())) return;
  GemSound& gem = SFXData->gemSFX[grade];
  Sound* sound = gemSoundType == GemSoundType::Shoot       ? &gem.shootSFX
                 : gemSoundType == GemSoundType::Explosion ? &gem.explosionSFX
                                                           : nullptr;
  if (sound && sound->source) sound->source->Play();
}
