/*
 * Puts a component on the Stage when it is enabled and takes it off when disabled.
 */
#include "platform/visual/Visual.h"

#include "platform/core/Services.h"
#include "platform/visual/Stage.h"

void Visual::OnEnable() { Service<Stage>().Add(*this); }

void Visual::OnDisable() { Service<Stage>().Remove(*this); }
