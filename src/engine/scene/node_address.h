#pragma once

#include "engine/scene/node.h"

/// How a named message carries a node, or a component on it, to an action that takes a `Ref`. Unlike a path it tells
/// nodes of one name apart, but it is only good while no node is moved or removed. Null stays null.
Value AddressOf(const Node* node);
/// Null when there is no such node.
Node* NodeAt(const Value& address);
