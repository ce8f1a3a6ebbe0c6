/*
 * Registers the components of the game world, first those listed here by name and then each group
 * through a function of its own. A group's components are named in its function, as the popups are
 * in RegisterWorldPopups, so a new popup component is added there.
 */
#include "world/register.h"

#include "world/audio/register.h"
#include "world/camera/register.h"
#include "world/coins/register.h"
#include "world/decor/register.h"
#include "world/economy/register.h"
#include "world/games/register.h"
#include "world/gifts/giftbox.h"
#include "world/hints/hint_manager.h"
#include "world/machines/register.h"
#include "world/motion/register.h"
#include "world/popups/register.h"
#include "world/save/marrowfen.h"
#include "world/save/saveable.h"
#include "world/timers/register.h"
#include "world/title/register.h"
#include "world/touch/input_manager.h"
#include "world/trash/trash_behaviour.h"
#include "world/widgets/register.h"
#include "world/world.h"

void RegisterWorld() {
    // Marrowfen is both a namespace and the class in it, hence the doubled name.
    RegisterComponents<Giftbox, Hint, HintManager, InputManager, Marrowfen::Marrowfen, Saveable, TrashBehaviour,
                       World>();
    RegisterWorldAudio();
    RegisterWorldCamera();
    RegisterWorldCoins();
    RegisterWorldDecor();
    RegisterWorldEconomy();
    RegisterWorldGames();
    RegisterWorldMachines();
    RegisterWorldMotion();
    RegisterWorldPopups();
    RegisterWorldTimers();
    RegisterWorldTitle();
    RegisterWorldWidgets();
}
