#include "panels/register.h"

#include "panels/base_panel.h"
#include "panels/five_star_rate_script.h"
#include "panels/parent_control_script.h"
#include "panels/redeem_code_script.h"

void RegisterPanels() {
    RegisterComponents<BasePanel, FiveStarRateScript, ParentControlScript, RedeemCodeScript>();
}
