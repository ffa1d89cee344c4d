/*
 * Shows at most one of two scene objects: one for a tile that takes the held tower, one for a tile
 * that does not.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Orvane::Valdrost {

/// The marker on the tile under a held tower.
class TowerPlacementIndicator final : public Component {
public:
    TowerPlacementIndicator(SceneObject& inValid, SceneObject& inInvalid)
        : validIndicator(inValid), inValidIndicator(inInvalid) {}

    void SetValidity(bool isValid) { Show(isValid, !isValid); }
    void Hide() { Show(false, false); }

    bool ShowsValid() const { return validIndicator.IsActiveSelf(); }
    bool ShowsInvalid() const { return inValidIndicator.IsActiveSelf(); }

private:
    // Starts with both off, whatever state the scene gave them.
    void OnStart() override { Hide(); }

    void Show(bool valid, bool invalid) {
        validIndicator.SetActive(valid);
        inValidIndicator.SetActive(invalid);
    }

    // Held by reference, so both objects must outlive this component.
    SceneObject& validIndicator;
    SceneObject& inValidIndicator;
};

}  // namespace Orvane::Valdrost
