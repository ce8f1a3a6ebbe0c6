/*
 * Gives a button its caption by language and its two sounds, and passes a tap on to OnClick, which
 * the owner of the button sets. Show and Hide return the button, so calls can be chained.
 */
#include "promotion/more_game_button_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "promotion/promote_manager.h"

namespace MoreGame {

void MoreGameButtonScript::Describe(Type<MoreGameButtonScript>& type) {
    using T = MoreGameButtonScript;
    type.Field("zh", &T::zh)
        .Field("en", &T::en)
        .Field("DefaultIcon", &T::DefaultIcon)
        .Field("DefaultURL", &T::DefaultURL)
        .Field("clickSound", &T::clickSound)
        .Field("popupSound", &T::popupSound)
        .Action("Click", &T::Click);
}

void MoreGameButtonScript::OnCreate() {
    // Reuses an audio source already on the node and adds one otherwise; Show and Click stay
    // silent until this is set.
    mAudioSource = &Owner().GetOrAdd<AudioSource>();
}

MoreGameButtonScript& MoreGameButtonScript::Show(std::function<void()>) {
    const bool chinese = PromoteManager::isChinese();
    if (zh) zh->SetActive(chinese);
    if (en) en->SetActive(!chinese);
    if (popupSound && mAudioSource) mAudioSource->PlayOneShot(popupSound);
    return *this;
}

MoreGameButtonScript& MoreGameButtonScript::Hide() {
    Owner().SetActive(false);
    return *this;
}

void MoreGameButtonScript::Click() {
    if (clickSound && mAudioSource) mAudioSource->PlayOneShot(clickSound);
    if (OnClick) OnClick();
}

}  // namespace MoreGame
