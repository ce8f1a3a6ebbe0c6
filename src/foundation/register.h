#pragma once

void RegisterFoundation();
