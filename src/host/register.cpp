/*
 * Registers the base host screen and the interlude built on it.
 */
#include "host/register.h"

#include "host/screens/host_interlude.h"

void RegisterHost() {
    RegisterComponents<HostScreen, HostInterlude>();
}
