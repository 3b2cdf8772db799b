/*
 * Builds one audio source per catalogue sound in Awake, then plays and stops them through pointers
 * kept in the catalogue. Named sounds go through Find and its cache, and kinds are first turned
 * into names. Gem sounds are picked by grade and skip the cache.
 */
#include "Scripts/Managers/SoundManager.h"

#include "Scripts/Data/EnumText.h"
#include "Scripts/Managers/SharedInstance.h"
#include "platform/core/World.h"

ll::Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
  // An instance that loses the place stops here, with catalogue_ still null and no sources.
  if (!TakeSharedInstance(Instance, *this)) return;
  // AddSource writes source pointers into the entries, so it works on the world's copy, not on the
  // authored data.
  catalogue_ = &GetWorld().LiveCopy(*SFXData);
  for (auto& sound : catalogue_->bGM) AddSource(sound, catalogue_->bgmOutput);
  for (auto& sound : catalogue_->sFX) AddSource(sound, catalogue_->sfxOutput);
  for (auto& gem : catalogue_->gemSFX) {
    AddSource(gem.shootSFX, catalogue_->sfxOutput);
    AddSource(gem.explosionSFX, catalogue_->sfxOutput);
  }
}

void SoundManager::AddSource(Sound& sound, const ll::AudioGroup* output) {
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
  // The cache is asked before the group, so a cached key returns its sound whichever group is
  // passed.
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
  // The grade is a direct index: with three gem entries, 0 to 2 play and others are ignored.
  if (grade < 0 || grade >= static_cast<int>(catalogue_->gemSFX.size())) return;
  GemSound& gem = catalogue_->gemSFX[grade];
  Sound* sound = gemSoundType == GemSoundType::Shoot       ? &gem.shootSFX
                 : gemSoundType == GemSoundType::Explosion ? &gem.explosionSFX
                                                           : nullptr;
  if (sound && sound->source) sound->source->Play();
}
