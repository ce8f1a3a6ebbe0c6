#pragma once

void RegisterPromotion();
