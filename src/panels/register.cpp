#include "panels/register.h"

#include "panels/base_panel.h"
#include "panels/parent_control_script.h"

void RegisterPanels() {
    RegisterComponents<BasePanel, ParentControlScript>();
}
