/*
 * Declares the call that registers the popup components for RegisterWorld.
 */
#pragma once

void RegisterWorldPopups();
