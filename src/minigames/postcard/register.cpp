/*
 * Registers the five component types of the postcard game with the engine; Hats, a plain struct,
 * is not among them.
 */
#include "minigames/postcard/register.h"

#include "minigames/postcard/postcard_controller.h"
#include "minigames/postcard/postcard_recipient.h"
#include "minigames/postcard/postcard_save.h"
#include "minigames/postcard/postcard_stamp.h"
#include "minigames/postcard/postcard_sticker.h"

void RegisterPostcard() {
    RegisterComponents<PostcardController, PostcardRecipient, PostcardSave, PostcardStamp, PostcardSticker>();
}
